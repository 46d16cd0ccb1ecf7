// The board on the island in the campus's sea. It names the next city's price and factor, and a tap
// on it opens the popup from which the ship sets out.
#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {
class ClickAreaManager;
}

namespace campus {

class IslandUnlock : public engine::Component {
 public:
  void Init();
  void OnClick();
  void ShowNormal() { ShowButton(false); }
  void ShowPress() { ShowButton(true); }

  void Start() override { Init(); }

  // The price.
  engine::Handle<engine::Label> BoardText;
  engine::Handle<engine::Label> DescText;
  engine::Handle<engine::Label> Income;
  engine::Handle<engine::Label> Factor;
  // The button's two looks, each with its caption below it.
  engine::Handle<engine::Node> ButtonNormal;
  engine::Handle<engine::Node> ButtonPress;
  engine::Handle<engine::Label> ButtonNormalText;
  engine::Handle<engine::Label> ButtonPressText;
  engine::Handle<foundation::ClickAreaManager> clickAreaManager;

 private:
  void ShowButton(bool pressed);
};

}  // namespace campus
