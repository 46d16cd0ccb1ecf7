/*
 * Stores the running App's values by slot for lookup and, in order of arrival, for destruction.
 */
#include "engine/core/state.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/errors.h"

namespace engine {

Registry::Registry() {
  if (current_) throw std::logic_error("another App is still running");
  current_ = this;
}

Registry::~Registry() {
  // Before current_ is emptied, since destructors may call State(), which throws without a
  // Registry.
  Clear();
  current_ = nullptr;
}

void Registry::Clear() {
  // A destructor may ask for state that is already gone; it is then made again and freed in turn.
  while (!owned_.empty()) {
    // Copied and removed first: the destructor may store new values and so move the list's memory.
    const Owned last = owned_.back();
    owned_.pop_back();
    if (slots_[last.slot] == last.value) slots_[last.slot] = nullptr;
    last.destroy(last.value);
  }
}

void Registry::ThrowMissing(const std::type_info& type) {
  // The demangled name comes from malloc, hence free; it is null on failure, and the raw name
  // serves.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  throw FatalError(std::string("Nothing is wired to ") + (name ? name.get() : type.name()));
}

std::size_t Registry::NextSlot() {
  // Counts for the whole process, so a type keeps its slot from one App to the next.
  static std::size_t count = 0;
  return count++;
}

void Registry::ThrowNoApp() { throw std::logic_error("no App is running"); }

void Registry::Store(std::size_t slot, void* value, void (*destroy)(void*)) {
  owned_.push_back({slot, value, destroy});
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = value;
}

}  // namespace engine
