// The root of the lifetime rules. Whatever can be pointed at across frames, or can own a
// subscription, a routine or a tween, is an Object; a Handle to it reads as empty once it is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/core/prefetch.h"

namespace engine {

// Watches one Object without keeping it alive. For the main thread only.
class Life {
 public:
  Life() = default;
  Life(const Life& other) : flag_(other.flag_) {
    if (flag_) ++flag_->watchers;
  }
  Life(Life&& other) noexcept : flag_(std::exchange(other.flag_, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(flag_, other.flag_);
    return *this;
  }
  ~Life() {
    if (flag_) Release();
  }

  bool IsAlive() const { return flag_ && flag_->alive; }
  void FetchAhead() const { Prefetch(flag_); }
  friend bool operator==(const Life&, const Life&) = default;

 private:
  friend class Object;
  // Every use of a handle reads its flag. Kept together rather than each beside its object, the
  // flags of a frame's objects share a few cache lines.
  struct Flag {
    static void* operator new(std::size_t bytes);
    static void operator delete(void* flag);

    int watchers = 1;
    bool alive = true;
  };
  void Release();

  Flag* flag_ = nullptr;
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsAlive() const { return life_.IsAlive(); }
  const Life& life() const { return life_; }

 protected:
  // Empties every handle ahead of the destructor, for objects whose memory is freed later.
  void Expire() { life_.flag_->alive = false; }

 private:
  Life life_;
};

// The owner of whatever belongs to the running App as a whole, such as a static class's handlers.
Object* Process();

[[noreturn]] void ThrowEmptyHandle();

// A checked pointer. It converts to a plain one (null when empty) for tests and comparisons;
// going through an empty handle throws, which the frame loop logs and survives.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target) {
    if (target) life_ = static_cast<const Object*>(target)->life();
  }
  Handle(T& target) : Handle(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : Handle(other.Get()) {}

  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    if (!life_.IsAlive()) ThrowEmptyHandle();
    return target_;
  }
  T& operator*() const { return *operator->(); }
  // Asks for the first `bytes` of the target, and for what tells whether it is there, ahead of a
  // use. Reads neither.
  void FetchAhead(std::size_t bytes) const {
    if (!target_) return;
    Prefetch(target_, bytes);
    life_.FetchAhead();
  }

 private:
  T* target_ = nullptr;
  Life life_;
};

}  // namespace engine
