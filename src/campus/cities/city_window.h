// What the two popups about a city share: its name, picture, description and income factor, and
// the way they open and close. The tutorial hears of both.
#pragma once

#include <string_view>

#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace campus {

class CityWindow : public engine::Component {
 public:
  virtual void InitUI();
  void ShowPanelAnim();
  void HidePanelAnim();
  virtual void HidePanelWithoutAnim();
  bool IsPanelOpening() const;

  engine::Handle<engine::Button> CloseBtn;
  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Label> Desc;
  engine::Handle<engine::Label> Factor;
  // What the factor does, and what a move costs the player.
  engine::Handle<engine::Label> Alert1;
  engine::Handle<engine::Label> Alert2;
  engine::Handle<engine::Image> CityIcon;

 protected:
  void Fill(std::string_view name, std::string_view desc, engine::Sprite icon,
            std::string_view factor);
};

}  // namespace campus
