// Memory for the scene's nodes and components and their lists. A frame visits thousands of them.
// From the general heap they would lie among strings, buffers and textures on thousands of pages,
// each on its own cache lines with a neighbour's ends, and a frame that finds them out of the cache
// would wait for every one. Here they lie in the order in which they were made, on a few large
// pages, and each begins a cache line, so that its first fields, which every frame reads, share as
// few lines as they can.
//
// For the main thread only, like the objects themselves. Freed memory is kept for the next object
// of the same size, so a scene that is loaded again reuses what the last one had.
#pragma once

#include <cstddef>

namespace engine {

// The address sanitizer finds use after free only in memory that goes back to the general heap, so
// under it this takes everything from there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kKeepsSceneMemory = false;
#else
inline constexpr bool kKeepsSceneMemory = true;
#endif
// Larger pieces come from the general heap.
inline constexpr std::size_t kLargestSceneMemory = 1024;

// Always at the start of a cache line.
void* TakeSceneMemory(std::size_t bytes);
void GiveSceneMemory(void* memory, std::size_t bytes);

// For the containers that belong to a scene's objects.
template <class T>
struct SceneAllocator {
  using value_type = T;
  // NOLINTNEXTLINE(bugprone-sizeof-expression): the items may well be pointers.
  static constexpr std::size_t kItemBytes = sizeof(value_type);

  SceneAllocator() = default;
  template <class U>
  SceneAllocator(const SceneAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) { return static_cast<T*>(TakeSceneMemory(count * kItemBytes)); }
  void deallocate(T* memory, std::size_t count) {
    GiveSceneMemory(static_cast<void*>(memory), count * kItemBytes);
  }

  template <class U>
  friend bool operator==(const SceneAllocator&, const SceneAllocator<U>&) {
    return true;
  }
};

}  // namespace engine
