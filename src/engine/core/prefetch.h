// Asking for memory before it is needed. The scene's objects lie all over the heap, and in a whole
// frame the drawing, which runs between two of our frames, has pushed them out of the shared cache.
// A loop over them that waits for each in turn is slow; one that asks a few places ahead is not.
#pragma once

#include <cstddef>

namespace engine {

inline constexpr std::size_t kCacheLineBytes = 64;

// Only a hint: the bytes need not be valid past the object.
inline void Prefetch(const void* object, std::size_t bytes = kCacheLineBytes) {
  const auto* first = static_cast<const char*>(object);
  for (std::size_t offset = 0; offset < bytes; offset += kCacheLineBytes) {
    __builtin_prefetch(first + offset);
  }
}

}  // namespace engine
