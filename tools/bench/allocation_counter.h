// Counts the calls of operator new, which this program replaces, for the benchmarks' figures.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// On the calling thread, since it began.
std::int64_t AllocationCount();

// Times `step`, and reports beside the time the allocations of a step and how many steps have any.
template <class Step>
void MeasureWithAllocations(benchmark::State& state, Step step) {
  std::int64_t allocations = 0;
  double allocatingSteps = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const std::int64_t before = AllocationCount();
    step();
    allocations += AllocationCount() - before;
    if (AllocationCount() > before) ++allocatingSteps;
  }
  state.counters["share_allocating"] = {allocatingSteps, benchmark::Counter::kAvgIterations};
  state.counters["allocations"] = {static_cast<double>(allocations),
                                   benchmark::Counter::kAvgIterations};
}

}  // namespace bench
