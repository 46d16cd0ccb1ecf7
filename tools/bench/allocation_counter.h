// Counts the calls of operator new, which this program replaces, for the benchmarks' figures.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// On the calling thread, since it began.
std::int64_t AllocationCount();

// Times `step`, and reports beside the time how often one step allocates.
template <class Step>
void MeasureWithAllocations(benchmark::State& state, Step step) {
  std::int64_t allocations = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const std::int64_t before = AllocationCount();
    step();
    allocations += AllocationCount() - before;
  }
  state.counters["allocations"] = {static_cast<double>(allocations),
                                   benchmark::Counter::kAvgIterations};
}

}  // namespace bench
