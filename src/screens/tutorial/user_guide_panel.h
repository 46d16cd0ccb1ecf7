// The view of the tutorial's layer, which lies over the rest of the interface: its masks, the
// pointing hand and the headmaster's dialogue box.
#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {
class StringDisplayer;
}

namespace screens {

class UserGuidePanel : public engine::Component {
 public:
  // These two only darken: the campus during the opening, the screen around an isolated button.
  engine::Handle<engine::Node> ShadowMask, ShadowMask_ui;
  // Swallows every tap but those on its own children.
  engine::Handle<engine::Node> BlockClickMask;
  // Under that mask. It holds an isolated button, and takes the place of the button's own parent.
  engine::Handle<engine::Node> ButtonHolder;

  // Hand is the parent of the two pictures. Its own parent is laid on the isolated button.
  engine::Handle<engine::Node> Hand;
  engine::Handle<engine::Image> BottomHand, TopHand;

  engine::Handle<engine::Node> Dialog;
  // Covers the screen.
  engine::Handle<engine::Button> BigButton;
  engine::Handle<engine::Label> Title, Content;
  engine::Handle<foundation::StringDisplayer> mStringDisplayer;
};

}  // namespace screens
