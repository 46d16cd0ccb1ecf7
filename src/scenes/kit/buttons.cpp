/*
 * Builds buttons by layering: AddBlankButton makes the node with its face, and the text, icon and
 * price buttons put their children on that. Sizes of text and icons are derived from the height or
 * the shorter side of the face, so the node has to be in its box, under a parent that already has
 * its size, before they are worked out. The results hold references to the parts, which stay valid
 * only while the nodes live. Optional parts are built all the same and set inactive, so that a
 * caller can always reach them.
 */
#include "scenes/kit/buttons.h"

#include <algorithm>
#include <array>

#include "engine/ui/image.h"
#include "foundation/widgets/button_press_component.h"
#include "scenes/kit/frames.h"
#include "scenes/kit/labels.h"

namespace scenes {
using namespace engine;

namespace {

// In the order of Hue.
constexpr std::array kFaces = {"ui/frames/button_green", "ui/frames/button_gold",
                               "ui/frames/button_red",   "ui/frames/button_grey",
                               "ui/frames/button_blue",  "ui/frames/button_plum",
                               "ui/frames/button_cream"};

// The darker edge along the bottom of a face; whatever is on the face is centred above it.
constexpr float kLip = 10;

// The text is a third of the button's height within limits: 33 for a height of 100, 24 from about
// 73 downwards and 40 from about 121 upwards. Cream is the one face that takes plain ink instead
// of outlined text.
TextLook LabelLook(const Node& button, Hue hue) {
  const float size = std::clamp(button.Size().y * 0.33f, 24.0f, 40.0f);
  return (hue == Hue::Cream ? InkText(size) : OutlinedText(size)).Wrapped();
}

// One complete look of a switch. The dark pill and the dark disc each show as an outline 4 wide
// around the smaller coloured shape laid over them, so the order of the children matters.
Node& AddSwitchLook(Node& parent, std::string name, Color color, const Box& knob) {
  Node& look = AddPill(parent, std::move(name), Inset(0, 10, 0, 10), kInk);
  AddPill(look, "Track", Inset(4), color);
  Image& rim = AddIcon(look, "Knob", knob, "ui/frames/disc");
  rim.color = kInk;
  AddIcon(rim.node(), "Face", Inset(4), "ui/frames/disc").color = kCream;
  return look;
}

}  // namespace

// The hue is the index into kFaces, so a new Hue needs its face at the same position there.
Sprite ButtonFace(Hue hue) { return Sprite(kFaces[static_cast<int>(hue)]); }

Button& AddBlankButton(Node& parent, std::string name, const Box& box, Hue hue) {
  Node& node = AddNode(parent, std::move(name), box);
  Button& button = node.Add<Button>();
  node.Add<Image>(ButtonFace(hue));
  return button;
}

Button& AddTapArea(Node& parent, std::string name, const Box& box) {
  return AddNode(parent, std::move(name), box).Add<Button>();
}

TextButton AddButton(Node& parent, std::string name, const Box& box, Hue hue,
                     std::string_view key) {
  Button& button = AddBlankButton(parent, std::move(name), box, hue);
  // The bottom inset of 14 against 6 at the top centres the label 4 above the middle, clear of the
  // lip.
  return {button, AddCaption(button.node(), "Label", Inset(16, 6, 16, kLip + 4),
                             LabelLook(button.node(), hue), key)};
}

TextButton AddAdButton(Node& parent, std::string name, const Box& box, std::string_view key) {
  const TextButton made = AddButton(parent, std::move(name), box, Hue::Gold, key);
  Node& face = made.button.node();
  const float film = std::clamp(face.Size().y * 0.6f, 44.0f, 76.0f);
  AddIcon(face, "Film", AtLeft(20, film, film, -kLip / 2), "ui/icons/film");
  // The label was placed for a button without an icon and has to make room. On a face 100 high the
  // film is 60 wide and starts at 20, so the label begins at 86, which leaves a gap of 6.
  PutInBox(made.label.node(), Inset(film + 26, 6, 16, kLip + 4));
  return made;
}

Button& AddIconButton(Node& parent, std::string name, const Box& box, std::string_view icon,
                      Hue hue) {
  Button& button = AddBlankButton(parent, std::move(name), box, hue);
  const Vec2 size = button.node().Size();
  const float side = std::min(size.x, size.y) * 0.74f;
  AddIcon(button.node(), "Icon", AtCenter(side, side, 0, -4), icon);
  return button;
}

Button& AddCloseButton(Node& parent, std::string name, const Box& box) {
  Button& button = AddIconButton(parent, std::move(name), box, "ui/icons/close", Hue::Red);
  // Relies on the child name that AddIconButton gives. On a box of 88 x 88 the icon is about 65
  // wide and the cross then shows at about 52.
  button.node().Find("Icon")->SetScale(0.8f);
  return button;
}

PriceButton AddPriceButton(Node& parent, std::string name, const Box& box,
                           const PriceOptions& options) {
  Button& button = AddBlankButton(parent, std::move(name), box, options.hue);
  Node& face = button.node();
  // The height left for title and price. With a face of 100 it is 82: the title takes about 37 and
  // the line below gets the remaining 45. Without a title the line gets all 82.
  const float inner = face.Size().y - kLip - 8;
  const float titleHeight = options.titled ? inner * 0.45f : 0;
  Label& title =
      AddCaption(face, "Title", AcrossTop(7, titleHeight, 14), OutlinedText(24), options.titleKey);
  title.SetActive(options.titled);

  Node& line = AddNode(face, "Line", Inset(16, 4 + titleHeight, 14, kLip + 4));
  const float side = options.titled ? 38 : 46;
  Image& icon = AddIcon(line, "Icon", AtLeft(0, side, side), options.icon);
  icon.SetActive(!options.icon.empty());
  // The price starts 2 after the icon, or at the left end of the line when there is no icon.
  Label& price = AddLabel(line, "Price", Inset(options.icon.empty() ? 0 : side + 2, 0, 0, 0),
                          OutlinedText(options.titled ? 30 : 34));
  return {button, title, price, icon};
}

HoldButton AddHoldButton(Node& parent, const std::string& name, const Box& box,
                         const PriceOptions& options) {
  const PriceButton made = AddPriceButton(parent, name, box, options);
  // The ButtonAnimator shows the press.
  made.button.pressedScale = 1;
  // Both sprites must be given here, since the animator swaps the face that AddBlankButton has
  // set: the button's own hue, or grey when disabled.
  auto& animator = made.button.node().Add<foundation::ButtonAnimator>();
  animator.NormalSprite = ButtonFace(options.hue);
  animator.DisableSprite = ButtonFace(Hue::Grey);
  return {made, made.button.node().Add<foundation::ButtonPressComponent>(),
          AddTopLevelPlaque(parent, name + "Max", box)};
}

// A sibling of the button in AddHoldButton and not its child, so it can be shown while the button
// is hidden.
Node& AddTopLevelPlaque(Node& parent, std::string name, const Box& box) {
  Node& plaque = AddImage(parent, std::move(name), box, "ui/frames/plate", kLightPlum).node();
  AddIcon(plaque, "Crown", AtLeft(16, 56, 56), "ui/icons/crown");
  AddCaption(plaque, "Label", Inset(76, 8, 14, 8), OutlinedText(32).Colored(kGold), "top_level");
  plaque.SetActive(false);
  return plaque;
}

ToggleButton AddToggle(Node& parent, std::string name, const Box& box) {
  Button& button = AddTapArea(parent, std::move(name), box);
  // With a height of 84 the knob is 72 and the pill 64, so the knob stands out by 4 above and
  // below, and by 2 at its end.
  const float knob = button.node().Size().y - 12;
  Node& on = AddSwitchLook(button.node(), "On", kGreen, AtRight(-2, knob, knob));
  Node& off = AddSwitchLook(button.node(), "Off", kStone, AtLeft(-2, knob, knob));
  // The two looks fill the same area, so whoever flips the switch must activate one and deactivate
  // the other.
  off.SetActive(false);
  return {button, on, off};
}

}  // namespace scenes
