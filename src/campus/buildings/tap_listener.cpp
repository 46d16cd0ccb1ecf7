/*
 * Brings taps to OnClick, OnPointerDown and OnPointerUp by two routes: the delegates subscribed in
 * ListenToTaps, or the message names compared in HearTapMessage. A name that matches none of the
 * three has no effect. PressableIcon answers press and release by swapping two nodes.
 */
#include "campus/buildings/tap_listener.h"

#include "engine/scene/node.h"
#include "foundation/camera/click_area_manager.h"

namespace campus {

using foundation::ClickAreaManager;

void TapListener::ListenToTaps(engine::Object* self) {
  clickAreaManager->onClickDelegate.Add(self, [this] { OnClick(); });
  clickAreaManager->onPointDownDelegate.Add(self, [this] { OnPointerDown(); });
  clickAreaManager->onPointUpDelegate.Add(self, [this] { OnPointerUp(); });
}

void TapListener::HearTapMessage(std::string_view name) {
  if (name == ClickAreaManager::kClickMessage) OnClick();
  if (name == ClickAreaManager::kPressMessage) OnPointerDown();
  if (name == ClickAreaManager::kReleaseMessage) OnPointerUp();
}

void PressableIcon::ShowPressed(bool pressed) {
  IconBack->SetActive(!pressed);
  IconBackPressed->SetActive(pressed);
}

}  // namespace campus
