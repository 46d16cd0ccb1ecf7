/*
 * Replaces the global operator new and delete with malloc and free, counting the calls of new per
 * thread.
 */
#include "bench/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocationCount = 0;

}  // namespace

std::int64_t bench::AllocationCount() { return allocationCount; }

// The array and non-throwing forms call these.
void* operator new(std::size_t size) {
  ++allocationCount;
  // malloc(0) may return null, which would pass for exhaustion here.
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
