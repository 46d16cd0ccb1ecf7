// Process-wide state without globals. The running App keeps one value of each type asked for, so
// destroying the App and making another is a restart.
#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// One slot per type. Values are destroyed in the reverse order of their arrival.
class Registry {
 public:
  Registry();
  ~Registry();

  static Registry& Current() {
    if (!current_) ThrowNoApp();
    return *current_;
  }
  static bool Exists() { return current_ != nullptr; }

  template <class T>
  T* Find() const {
    const std::size_t slot = SlotOf<T>();
    return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
  }
  template <class T>
  T& Put(T* owned) {
    Store(SlotOf<T>(), owned, [](void* value) { delete static_cast<T*>(value); });
    return *owned;
  }
  void Clear();
  [[noreturn]] static void ThrowMissing(const std::type_info& type);

 private:
  struct Owned {
    std::size_t slot;
    void* value;
    void (*destroy)(void*);
  };

  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }
  static std::size_t NextSlot();
  [[noreturn]] static void ThrowNoApp();
  void Store(std::size_t slot, void* value, void (*destroy)(void*));

  static inline Registry* current_ = nullptr;
  std::vector<void*> slots_;
  std::vector<Owned> owned_;
};

// The App's one T, made on first use.
template <class T>
T& State() {
  Registry& registry = Registry::Current();
  T* state = registry.Find<T>();
  return state ? *state : registry.Put(new T());
}

// Hands the App its implementation of the interface I: a platform service or a port. A later one
// takes the place of an earlier one.
template <class I, class Implementation>
Implementation& Provide(std::unique_ptr<Implementation> implementation) {
  Implementation& provided = *implementation;
  Registry::Current().Put<I>(implementation.release());
  return provided;
}

template <class I>
I* TryUse() {
  return Registry::Current().Find<I>();
}

// Throws a FatalError that names the interface when nothing was provided.
template <class I>
I& Use() {
  I* service = TryUse<I>();
  if (!service) Registry::ThrowMissing(typeid(I));
  return *service;
}

// The start-up check that a list of interfaces is wired.
template <class... I>
void Require() {
  (Use<I>(), ...);
}

// Gives an Object of which one is in use at a time its static Instance().
template <class T>
class Singleton {
 public:
  static Handle<T> Instance() { return State<Slot>().instance; }

 protected:
  void RegisterInstance() { State<Slot>().instance = static_cast<T*>(this); }

 private:
  struct Slot {
    Handle<T> instance;
  };
};

}  // namespace engine
