// Callbacks and multicast events. Each handler names its owner and ends with it, so nobody has to
// unsubscribe on the way out of a scene.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// A function that does nothing when it is empty or its owner is gone. It is made from the owner
// and a lambda, a static function or one of the owner's member functions: `{this, &Panel::Redraw}`.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class Owner, class F>
  Callback(Owner* owner, F function) : owner_(static_cast<const Object*>(owner)->life()) {
    if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>) {
      static_assert(sizeof(F) <= sizeof(identity_));
      std::memcpy(identity_.data(), static_cast<const void*>(&function), sizeof(F));
    }
    if constexpr (std::is_member_function_pointer_v<F>) {
      function_ = [owner, function](Args... args) { (owner->*function)(args...); };
    } else {
      function_ = std::move(function);
    }
  }

  explicit operator bool() const { return owner_.IsAlive() && function_; }
  void operator()(Args... args) const {
    if (*this) function_(args...);
  }

  bool BelongsTo(const Object* owner) const { return owner_ == owner->life(); }
  // Only named functions can be told apart; a lambda equals nothing.
  bool IsSameAs(const Callback& other) const {
    return identity_ != Identity{} && identity_ == other.identity_ && owner_ == other.owner_;
  }

 private:
  using Identity = std::array<char, 2 * sizeof(void*)>;

  Life owner_;
  Identity identity_{};
  std::function<void(Args...)> function_;
};

// Handlers run in the order they were added. A raise works on the list as it was when the raise
// began, so handlers may change the event; only a handler whose owner has died is skipped.
template <class... Args>
class Event {
 public:
  using Handler = Callback<Args...>;

  // The same handler added twice is called twice.
  void Add(Handler handler) {
    if (handler) Edit().push_back(std::move(handler));
  }
  template <class Owner, class F>
  void Add(Owner* owner, F function) {
    Add(Handler(owner, std::move(function)));
  }

  // Removes an earlier subscription of the same named function first.
  template <class Owner, class F>
  void AddUnique(Owner* owner, F function) {
    Remove(owner, function);
    Add(owner, function);
  }

  // Removes the last subscription of a named function, if there is one.
  void Remove(const Handler& handler) {
    if (!handlers_) return;
    List& list = Edit();
    for (auto it = list.end(); it != list.begin();) {
      if ((--it)->IsSameAs(handler)) {
        list.erase(it);
        return;
      }
    }
  }
  template <class Owner, class F>
  void Remove(Owner* owner, F function) {
    static_assert(std::is_member_function_pointer_v<F> || std::is_pointer_v<F>,
                  "a lambda cannot be found again; name the function or use RemoveAll");
    Remove(Handler(owner, function));
  }

  void RemoveAll(const Object* owner) {
    if (handlers_) std::erase_if(Edit(), [owner](const Handler& h) { return h.BelongsTo(owner); });
  }
  void Clear() { handlers_.reset(); }

  bool HasHandlers() const {
    if (!handlers_) return false;
    for (const Handler& handler : *handlers_) {
      if (handler) return true;
    }
    return false;
  }

  void operator()(Args... args) const { Call(handlers_, args...); }
  // A one-shot raise. Handlers added while it runs wait for the next one.
  void RaiseOnce(Args... args) { Call(std::exchange(handlers_, nullptr), args...); }

 private:
  using List = std::vector<Handler>;

  // By value: the copy keeps the list alive should a handler replace it or destroy the event.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  static void Call(std::shared_ptr<List> list, Args... args) {
    if (!list) return;
    for (const Handler& handler : *list) handler(args...);
  }

  List& Edit() {
    if (!handlers_) {
      handlers_ = std::make_shared<List>();
    } else if (handlers_.use_count() > 1) {
      handlers_ = std::make_shared<List>(*handlers_);
    }
    std::erase_if(*handlers_, [](const Handler& handler) { return !handler; });
    return *handlers_;
  }

  std::shared_ptr<List> handlers_;
};

}  // namespace engine
