// Asking for memory before it is needed. The scene's objects lie all over the heap, and in a whole
// frame the drawing, which runs between two of our frames, has pushed them out of the shared cache.
// A loop over them that waits for each in turn is slow; one that asks a few places ahead is not.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

inline constexpr std::size_t kCacheLineBytes = 64;

// Asks for every line that the first `bytes` of the object touch. Only a hint: the bytes need not
// be valid past the object, and the object may be missing.
inline void Prefetch(const void* object, std::size_t bytes = kCacheLineBytes) {
  if (!object) return;
  const auto* first = static_cast<const char*>(object);
  // A step from the object's first byte lands in each following line in turn.
  const std::size_t reach = reinterpret_cast<std::uintptr_t>(first) % kCacheLineBytes + bytes;
  for (std::size_t offset = 0; offset < reach; offset += kCacheLineBytes) {
    __builtin_prefetch(first + offset);
  }
}

}  // namespace engine
