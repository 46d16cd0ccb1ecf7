/*
 * Collects debug lines in a shared buffer and shows them in a label. Log trims before it appends,
 * so the text can pass the limit by the latest line until the next call.
 */
#include "screens/debug/debug_view.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "foundation/text/placeholders.h"

namespace screens {
using namespace engine;

namespace {

std::string& Buffer() {
  struct Data {
    std::string text;
  };
  return State<Data>().text;
}

}  // namespace

void DebugView::Awake() {
  if (!AllowDebugging) {
    engine::Log::OnLine().Clear();
    SetActive(false);
  }
  Scenes::KeepAcrossLoads(node());
  RegisterInstance();
  ShowBtn->onClick.Add(this, [this] { View->SetActive(!View->ActiveSelf()); });
  ClearBtn->onClick.Add(this, &DebugView::Clear);
  Clear();
}

void DebugView::Log(std::string_view text) {
  engine::Log::Write(LogLevel::Info, text);
  ClearHalf();
  DebugText->SetText(Buffer().append("\n\n").append(text));
}

void DebugView::LogFormat(std::string_view format, const std::vector<std::string>& args) {
  Log(foundation::FillPlaceholders(format, args).value_or(std::string(format)));
}

// Counts characters, not bytes, so that a character of several bytes is not cut in two. At 10001
// characters the first 5000 go: the 5001st is the first to bring the count above 10001 / 2, and
// the erasing stops just before it.
void DebugView::ClearHalf() {
  std::string& buffer = Buffer();
  const auto characters = static_cast<std::size_t>(std::ranges::count_if(buffer, StartsCharacter));
  if (characters <= kMaxCharacters) return;
  std::size_t seen = 0;
  const auto firstKept = std::ranges::find_if(
      buffer, [&](char byte) { return StartsCharacter(byte) && ++seen > characters / 2; });
  buffer.erase(buffer.begin(), firstKept);
}

void DebugView::Clear() {
  Buffer().clear();
  DebugText->SetText("");
}

}  // namespace screens
