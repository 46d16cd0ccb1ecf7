// What happens to exceptions. One that leaves a callback is logged and remembered, and the frame
// goes on; a FatalError passes through to main, which shows its message and exits.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// The game cannot go on: an asset, a font or the display is missing, or a port is unwired.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `source` is named by its path when it is a node or a component.
void ReportEscapedError(const Object* source, const std::exception& error);

// The first errors that escaped in this App. Tests and playthroughs fail on any.
std::vector<std::string>& EscapedErrors();

template <class F>
void Guarded(const Object* source, F&& call) {
  try {
    call();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    ReportEscapedError(source, error);
  }
}

}  // namespace engine
