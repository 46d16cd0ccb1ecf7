/*
 * Hands out memory in whole cache lines, cut one after another from 2 MB chunks, and keeps what
 * comes back in one free list per line count. Take looks in the list first and cuts new memory
 * only when it is empty. Chunks are never returned to the system.
 */
#include "engine/core/scene_memory.h"

#include <array>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace engine {
namespace {

constexpr std::size_t kLineBytes = 64;
// One large page where the system has them.
constexpr std::size_t kChunkBytes = std::size_t{2} << 20;

class SceneHeap {
 public:
  void* Take(std::size_t bytes) {
    const std::size_t lines = LinesOf(bytes);
    if (Slot* slot = free_[lines]) {
      free_[lines] = slot->next;
      return slot;
    }
    const std::size_t size = lines * kLineBytes;
    if (left_ < size) AddChunk();
    void* memory = next_;
    next_ += size;
    left_ -= size;
    return memory;
  }

  void Give(void* memory, std::size_t bytes) {
    const std::size_t lines = LinesOf(bytes);
    auto* slot = static_cast<Slot*>(memory);
    // The link is written over the start of the freed memory, so the lists need no storage of
    // their own.
    slot->next = free_[lines];
    free_[lines] = slot;
  }

 private:
  struct Slot {
    Slot* next;
  };

  static std::size_t LinesOf(std::size_t bytes) {
    return (bytes == 0 ? 1 : bytes + kLineBytes - 1) / kLineBytes;
  }

  void AddChunk() {
    // The rest of the last chunk, smaller than the object, is left unused.
    next_ = static_cast<char*>(std::aligned_alloc(kChunkBytes, kChunkBytes));
    if (!next_) throw std::bad_alloc();
#ifdef __linux__
    // Only advice: if the system declines, the chunk works on ordinary pages.
    madvise(next_, kChunkBytes, MADV_HUGEPAGE);
#endif
    left_ = kChunkBytes;
  }

  // Indexed by line count: 65 bytes use list 2, and the largest piece, 1024 bytes, uses list 16.
  std::array<Slot*, kLargestSceneMemory / kLineBytes + 1> free_{};
  char* next_ = nullptr;
  std::size_t left_ = 0;
};

// Never destroyed: objects in static storage may outlive any heap that is.
SceneHeap& Heap() {
  static auto* heap = new SceneHeap;
  return *heap;
}

}  // namespace

void* TakeSceneMemory(std::size_t bytes) {
  if (!kKeepsSceneMemory || bytes > kLargestSceneMemory) {
    return ::operator new (bytes, std::align_val_t{kLineBytes});
  }
  return Heap().Take(bytes);
}

void GiveSceneMemory(void* memory, std::size_t bytes) {
  if (!memory) return;
  // The same test as when taking, so `bytes` must be the size first asked for, or the piece goes
  // to the wrong heap or list.
  if (!kKeepsSceneMemory || bytes > kLargestSceneMemory) {
    return ::operator delete (memory, bytes, std::align_val_t{kLineBytes});
  }
  Heap().Give(memory, bytes);
}

}  // namespace engine
