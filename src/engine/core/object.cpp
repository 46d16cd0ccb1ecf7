#include "engine/core/object.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/state.h"

namespace engine {

namespace {

// Flags are handed out from blocks that last as long as the process, and used again once free.
class FlagPool {
 public:
  void* Take() {
    if (!free_) AddBlock();
    Slot* slot = std::exchange(free_, free_->next);
    return slot;
  }
  void Give(void* flag) {
    Slot* slot = static_cast<Slot*>(flag);
    slot->next = std::exchange(free_, slot);
  }

 private:
  union Slot {
    std::byte flag[8];
    Slot* next;
  };
  // 32 kB, a few thousand objects.
  static constexpr std::size_t kSlotsPerBlock = 4096;

  void AddBlock() {
    auto& block = blocks_.emplace_back(std::make_unique<Slot[]>(kSlotsPerBlock));
    // In address order, so that objects made one after another get neighbouring flags.
    for (std::size_t i = kSlotsPerBlock; i-- > 0;) Give(&block[i]);
  }

  std::vector<std::unique_ptr<Slot[]>> blocks_;
  Slot* free_ = nullptr;
};

// Never destroyed: objects in static storage may outlive any pool that is.
FlagPool& Flags() {
  static auto* pool = new FlagPool;
  return *pool;
}

}  // namespace

void* Life::Flag::operator new(std::size_t bytes) {
  static_assert(sizeof(Flag) <= 8);
  (void)bytes;
  return Flags().Take();
}

void Life::Flag::operator delete(void* flag) { Flags().Give(flag); }

void Life::Release() {
  if (--flag_->watchers == 0) delete flag_;
}

Object::Object() { life_.flag_ = new Life::Flag; }

Object::~Object() { Expire(); }

Object* Process() {
  struct ProcessOwner : Object {};
  return &State<ProcessOwner>();
}

void ThrowEmptyHandle() { throw std::logic_error("used an object that is missing or destroyed"); }

}  // namespace engine
