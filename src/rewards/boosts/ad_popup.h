// The views of the boost offers: the side bar with a button for each, and the window that a button
// opens.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace rewards {

// Empties a bar over a span of time.
class CountdownBar : public engine::Component {
 public:
  // Ignored while it is still running.
  void PlayScrollBarAnim(float duration);
  void Update() override;

  engine::Handle<engine::Bar> Scrollbar;

 private:
  bool isPlaying_ = false;
  float times_ = 0;
  float duration_ = 0;
};

class ADPopup : public engine::Component {
 public:
  struct Offer {
    engine::Handle<engine::Button> Btn;
    // On the button's node. It hides the button while that waits off the screen.
    engine::Handle<engine::Canvas> canvas;
    // The timer's phase and seconds, for developers.
    engine::Handle<engine::Node> LeftTimeObj;
    engine::Handle<engine::Label> LeftTimeName, LeftTimeValue, Status;
    // These are empty for an offer that has none.
    engine::Handle<CountdownBar> countdown;
    engine::Handle<engine::Node> EffectObj;
    engine::Handle<engine::Label> EffectLeftTime;
  };

  Offer Bus, Shops, Checkouts;
};

class ADPopupWindow2 : public engine::Component {
 public:
  void SetShipImg();
  void SetTeacherImg();

  engine::Handle<engine::Label> Title, Desc, Value, CloseBtnTitle, PlayBtnTitle;
  engine::Handle<engine::Button> CloseBtn, PlayBtn;
  engine::Handle<engine::Image> MainImage;
  engine::Sprite ShipSprite, TeacherSprite;
};

}  // namespace rewards
