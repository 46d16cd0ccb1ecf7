#include "engine/core/object.h"

#include <stdexcept>

#include "engine/core/state.h"

namespace engine {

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
