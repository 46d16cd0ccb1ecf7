// One city on the map, in one of four looks: passed, current, next or locked.
#pragma once

#include "engine/draw/look.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace campus {

class CityFactorText;

class CityPanel2Item : public engine::Component {
 public:
  void SetHasSold() { Show(Stage::Passed); }
  void SetCurrentUsing() { Show(Stage::Here); }
  void SetNextCanUnlock() { Show(Stage::Next); }
  void SetCannotUnlock() { Show(Stage::Locked); }

  engine::Handle<engine::Image> CityIcon;
  // Over the icon.
  engine::Handle<engine::Button> BigButton;
  // Its node carries a ButtonPressComponent too.
  engine::Handle<engine::Button> UnlockBtn;
  engine::Handle<engine::Label> UnlockCost;
  engine::Handle<engine::Node> FactorParent;
  engine::Handle<CityFactorText> cityFactorText;
  engine::Handle<engine::Node> Current;
  engine::Handle<engine::Node> Lock;
  engine::Handle<engine::Node> HasSoldImg;
  // The bubble that marks the player's place.
  engine::Handle<engine::Node> Pop;
  engine::Handle<engine::Label> PopText;
  engine::MaterialPtr Normal;
  engine::MaterialPtr Gray;

 private:
  enum class Stage { Passed, Here, Next, Locked };

  void Show(Stage stage);
};

}  // namespace campus
