// Buttons. Each is one node that carries the face (an Image) and the Button, with its labels and
// icons below it. A `key` is translated; an empty one leaves the label for the controller to write.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "scenes/kit/box.h"
#include "scenes/kit/theme.h"

namespace foundation {
class ButtonPressComponent;
}

namespace scenes {

engine::Sprite ButtonFace(Hue hue);

// Only the face, to be filled by the caller.
engine::Button& AddBlankButton(engine::Node& parent, std::string name, const Box& box, Hue hue);
// Nothing to see: an area that takes taps.
engine::Button& AddTapArea(engine::Node& parent, std::string name, const Box& box = Inset());

// Can be assigned straight to a view's button field.
struct TextButton {
  operator engine::Handle<engine::Button>() const { return button; }

  engine::Button& button;
  engine::Label& label;
};
TextButton AddButton(engine::Node& parent, std::string name, const Box& box, Hue hue,
                     std::string_view key = {});
// Gold, with the film before its label.
TextButton AddAdButton(engine::Node& parent, std::string name, const Box& box,
                       std::string_view key = {});

// A tile with a picture, named "Icon", as on the main screen. AddRedDot gives it a dot.
engine::Button& AddIconButton(engine::Node& parent, std::string name, const Box& box,
                              std::string_view icon, Hue hue = Hue::Cream);
engine::Button& AddCloseButton(engine::Node& parent, std::string name, const Box& box);

struct PriceOptions {
  std::string_view titleKey = {};
  std::string_view icon = "ui/icons/coin";
  // False gives the whole face to the price.
  bool titled = true;
  Hue hue = Hue::Green;
};

// A title over an icon and a price, at best 214 x 100. Grey while the Button is not interactable.
struct PriceButton {
  engine::Button& button;
  engine::Label& title;
  engine::Label& price;
  engine::Image& icon;
};
PriceButton AddPriceButton(engine::Node& parent, std::string name, const Box& box,
                           const PriceOptions& options = {});

// A price button to tap or to hold. It is grey while `press` is not interactable, and `topLevel`
// is an inactive plaque in the same place, to be shown instead when nothing is left to buy.
struct HoldButton : PriceButton {
  foundation::ButtonPressComponent& press;
  engine::Node& topLevel;
};
HoldButton AddHoldButton(engine::Node& parent, const std::string& name, const Box& box,
                         const PriceOptions& options = {});
// That plaque alone, inactive.
engine::Node& AddTopLevelPlaque(engine::Node& parent, std::string name, const Box& box);

// A switch, at best 150 x 84, with a node for either look. It starts with `on` active.
struct ToggleButton {
  engine::Button& button;
  engine::Node& on;
  engine::Node& off;
};
ToggleButton AddToggle(engine::Node& parent, std::string name, const Box& box);

}  // namespace scenes
