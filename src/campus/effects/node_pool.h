// Spare copies of a template, kept inactive. It grows on demand and never shrinks.
#pragma once

#include <deque>

#include "engine/scene/node.h"

namespace campus {

enum class Reuse { OldestFirst, NewestFirst };

template <class T, Reuse kReuse>
class NodePool {
 public:
  // A spare one, or a new child of `parent`, which is named `namePrefix` and its number.
  T& Take(engine::Node& parent, const engine::Template& fill, const char* namePrefix) {
    if (spares_.empty()) {
      engine::Node& node = parent.Instantiate(fill, namePrefix + std::to_string(madeCount_++));
      return *engine::Handle<T>(node.Get<T>());
    }
    T& member = kReuse == Reuse::OldestFirst ? *spares_.front() : *spares_.back();
    kReuse == Reuse::OldestFirst ? spares_.pop_front() : spares_.pop_back();
    member.SetActive(true);
    return member;
  }

  void Return(T& member) {
    spares_.emplace_back(member);
    member.SetActive(false);
  }

  int MadeCount() const { return madeCount_; }

 private:
  std::deque<engine::Handle<T>> spares_;
  int madeCount_ = 0;
};

}  // namespace campus
