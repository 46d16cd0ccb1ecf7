/*
 * Turns an escaped exception into one line that names its source, then remembers and logs it. Once
 * 32 lines are held, later errors are only logged, so the earliest ones stay. A null source reads
 * as "the app".
 */
#include "engine/core/errors.h"

#include "engine/core/log.h"
#include "engine/core/state.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// An update that throws does so every frame, for hours.
constexpr std::size_t kMaxRemembered = 32;

std::string PathOf(const Object* source) {
  if (const auto* component = dynamic_cast<const Component*>(source)) source = &component->node();
  const auto* node = dynamic_cast<const Node*>(source);
  return node ? node->Path() : "the app";
}

}  // namespace

void ReportEscapedError(const Object* source, const std::exception& error) {
  const std::string line = fmt::format("Exception in {}: {}", PathOf(source), error.what());
  // Remembered before it is logged, since a log handler may itself throw.
  if (EscapedErrors().size() < kMaxRemembered) EscapedErrors().push_back(line);
  Log::Write(LogLevel::Error, line);
}

std::vector<std::string>& EscapedErrors() {
  struct Data {
    std::vector<std::string> lines;
  };
  return State<Data>().lines;
}

}  // namespace engine
