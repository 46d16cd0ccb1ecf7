/*
 * Builds the furniture of the interface: panels, windows, images, bars, tags and scrolling lists.
 * Most of it rests on AddImage, with AddIcon for pictures that keep their proportions and
 * AddCapsule for shapes with round ends. A panel is put together from AddPanelNode, then AddShade,
 * then AddWindow, because later children draw over earlier ones. Several helpers measure a node
 * just after placing it, so the parent must have its final size by then.
 */
#include "scenes/kit/frames.h"

#include <array>

#include "engine/ui/bar.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"

namespace scenes {
using namespace engine;

namespace {

// The ribbon starts 60 above the window's top edge, so 56 of its height overlaps the window, and
// the body begins 20 below that.
constexpr float kRibbonHeight = 116;
constexpr float kWidestRibbon = 646;
// Windows sit a little low, because the ribbon stands out above them.
constexpr float kWindowDrop = 36;

// In the order of Hue.
constexpr std::array kBarFills = {"ui/frames/bar_green", "ui/frames/bar_gold", "ui/frames/bar_red",
                                  "ui/frames/bar_grey",  "ui/frames/bar_blue", "ui/frames/bar_plum",
                                  "ui/frames/bar_cream"};

// An empty name gives a default Sprite and is not looked up. AddPriceButton depends on this when
// it has no icon, as it still builds the image.
Sprite SpriteOrNone(std::string_view name) { return name.empty() ? Sprite() : Sprite(name); }

// A sprite with round ends, scaled so that they stay half circles at the node's height.
Image& AddCapsule(Node& parent, std::string name, const Box& box, std::string_view sprite,
                  Color tint = kWhite) {
  Image& image = AddImage(parent, std::move(name), box, sprite, tint);
  const float height = image.node().Size().y;
  // At half the sprite's height the scale is 0.5, so the slices shrink along with the node. A node
  // without height keeps the default scale. This is worked out once, so a node resized later needs
  // it again.
  if (height > 0) image.sliceScale = height / image.sprite.Size().y;
  image.raycastTarget = false;
  return image;
}

}  // namespace

Node& AddPanelNode(Node& layer, std::string name) {
  Node& panel = AddNode(layer, std::move(name));
  // The node stays active but nothing in it is drawn until the Canvas is enabled.
  panel.Add<Canvas>().SetEnabled(false);
  return panel;
}

Image& AddShade(Node& panel) {
  // Oversized, so that it covers the screen while the panel is still growing.
  constexpr float kOverhang = 8000;
  // A negative inset grows the node: it reaches 8000 beyond the panel on each side.
  return AddImage(panel, "Shade", Inset(-kOverhang), "", kInk.WithAlpha(0.4f));
}

PanelWindow AddWindow(Node& panel, float height, const WindowOptions& options) {
  Node& frame =
      AddImage(panel, "Window", AtCenter(options.width, height, 0, kWindowDrop), "ui/frames/window")
          .node();
  Node& body = AddNode(frame, "Body", Inset(34, 76, 34, 48));
  // Leaves 170 of the window's width free beside the ribbon: a window of 700 gets a ribbon of 530,
  // and from 816 upwards it stays at 646.
  const float ribbonWidth = std::min(kWidestRibbon, options.width - 170);
  Label& title = AddRibbon(frame, std::string(options.titleName),
                           AtTop(-60, ribbonWidth, kRibbonHeight), options.titleKey);
  Button& close =
      AddCloseButton(frame, std::string(options.closeName), AtTopRight(-8, -32, 88, 88));
  // The close button exists even in a window that cannot be closed, so the returned reference is
  // valid either way.
  close.SetActive(options.closable);
  return {frame, body, title, close};
}

Label& AddRibbon(Node& parent, std::string name, const Box& box, std::string_view key) {
  Node& ribbon = AddCapsule(parent, "Ribbon", box, "ui/frames/ribbon").node();
  // The name goes to the label, while the node around it is always \"Ribbon\". The larger bottom
  // inset lifts the text by 6.
  return AddCaption(ribbon, std::move(name), Inset(84, 12, 84, 24), TitleText(), key);
}

Image& AddImage(Node& parent, std::string name, const Box& box, std::string_view sprite,
                Color tint) {
  return AddNode(parent, std::move(name), box).Add<Image>(SpriteOrNone(sprite), tint);
}

// Icons let the pointer through, so one lying on a button does not take its taps.
Image& AddIcon(Node& parent, std::string name, const Box& box, std::string_view sprite) {
  Image& icon = AddImage(parent, std::move(name), box, sprite);
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  return icon;
}

// Returns the picture and not the plate, so hiding the result leaves the plate on screen; the
// plate is its parent node.
Image& AddFramedIcon(Node& parent, std::string name, const Box& box, std::string_view sprite,
                     Color plate) {
  Image& frame = AddImage(parent, name + "Plate", box, "ui/frames/plate", plate);
  frame.raycastTarget = false;
  // The pale disc sets the picture off from a coloured plate and would be pointless on a white
  // one. It is added before the icon so that it lies behind it.
  if (plate != kWhite) {
    AddIcon(frame.node(), "Halo", Inset(16), "ui/frames/disc").color = kWhite.WithAlpha(0.25f);
  }
  return AddIcon(frame.node(), std::move(name), Inset(12), sprite);
}

Node& AddRow(Node& parent, std::string name, const Box& box, Color paper) {
  return AddImage(parent, std::move(name), box, "ui/frames/round", paper).node();
}

Node& AddPill(Node& parent, std::string name, const Box& box, Color color) {
  return AddCapsule(parent, std::move(name), box, "ui/frames/pill", color).node();
}

// Sits 8 beyond the top right corner and starts hidden; the caller activates it when there is
// something to point out.
Image& AddRedDot(Node& parent, std::string name) {
  Image& dot = AddIcon(parent, std::move(name), AtTopRight(-8, -8, 36, 36), "ui/frames/dot");
  dot.SetActive(false);
  return dot;
}

Bar& AddBar(Node& parent, std::string name, const Box& box, Hue hue) {
  Node& track = AddCapsule(parent, std::move(name), box, "ui/frames/bar_track").node();
  // The groove keeps the fill 3 inside the track on each side, so the fill can be laid out against
  // its parent without knowing of that margin. In a track 40 high the fill is 34.
  Node& groove = AddNode(track, "Groove", Inset(3));
  Node& fill = AddCapsule(groove, "Fill", Inset(), kBarFills[static_cast<int>(hue)]).node();
  return track.Add<Bar>(fill);
}

StatTile AddStatTile(Node& parent, const std::string& name, const Box& box) {
  Node& tile = AddRow(parent, name, box, kLilac);
  return {tile, AddLabel(tile, name + "Name", AcrossTop(8, 44, 10), NoteText(23).Bold().Wrapped()),
          AddLabel(tile, name + "Value", Inset(10, 50, 10, 8), InkText(36).Colored(kPlum))};
}

Label& AddPriceTag(Node& parent, std::string name, const Box& box, std::string_view icon) {
  Node& pill = AddPill(parent, name + "Tag", box);
  // Everything scales with the pill. At a height of 50 the icon is 57.5 wide and starts 5 outside
  // the left end, so it ends at 52.5 and the label begins at 55. The text is 28, though never
  // below kSmallestText.
  const float height = pill.Size().y;
  AddIcon(pill, "Icon", AtLeft(-height * 0.1f, height * 1.15f, height * 1.15f), icon);
  return AddLabel(pill, std::move(name), Inset(height * 1.1f, 0, height * 0.35f, 0),
                  InkText(std::max(kSmallestText, height * 0.56f)).Colored(kCream));
}

ScrollList AddScrollList(Node& parent, std::string name, const Box& box, float gap) {
  const ScrollList list = AddScrollArea(parent, std::move(name), box);
  auto& stack = list.content.Add<StackLayout>(StackLayout::Direction::Vertical, gap);
  stack.alignment = {0.5f, 1};
  // The list passes no height to AddScrollArea; the stack fits the content to its rows instead.
  stack.fitHeight = true;
  return list;
}

ScrollList AddScrollArea(Node& parent, std::string name, const Box& box, float contentHeight) {
  Node& view = AddNode(parent, std::move(name), box);
  view.Add<Mask>();
  Node& content = AddNode(view, "Content", AcrossTop(0, contentHeight));
  // With the pivot on the top edge, content that changes height grows downwards and its first row
  // stays put. The position has to be reset after that, because AddNode set it for a middle pivot:
  // content 600 high would otherwise hang 300 too low.
  content.SetPivot({0.5f, 1});
  content.SetAnchoredPosition({});
  return {view.Add<ScrollView>(content), content};
}

}  // namespace scenes
