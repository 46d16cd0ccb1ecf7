/*
 * Remembers where and when the last press happened and measures the release against it to decide
 * whether a tap is reported after the release.
 */
#include "foundation/camera/click_area_manager.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace foundation {
namespace {

constexpr float kTapWithinPixels = 10;
constexpr double kTapBelowSeconds = 1;

}  // namespace

void ClickAreaManager::OnPointerDown(const engine::PointerEvent& event) {
  Notify(onPointDownDelegate, kPressMessage);
  downPosition_ = event.position;
  downTime_ = engine::Time::Now();
}

void ClickAreaManager::OnPointerUp(const engine::PointerEvent& event) {
  Notify(onPointUpDelegate, kReleaseMessage);
  // A release exactly 10 pixels away still counts, while one exactly a second later does not.
  if (event.cancelled || engine::Distance(downPosition_, event.position) > kTapWithinPixels) return;
  if (engine::Time::Now() - downTime_ < kTapBelowSeconds) Notify(onClickDelegate, kClickMessage);
}

void ClickAreaManager::Notify(const engine::Event<>& event, std::string_view message) {
  if (event.HasHandlers()) {
    event();
  } else {
    node().SendMessage(message);
  }
}

}  // namespace foundation
