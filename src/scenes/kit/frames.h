// Panels, windows and whatever holds or shows something inside them.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "scenes/kit/box.h"
#include "scenes/kit/theme.h"

namespace scenes {

// A closed panel: a node over the whole layer whose own canvas is disabled.
engine::Node& AddPanelNode(engine::Node& layer, std::string name);
template <class View>
View& AddPanel(engine::Node& layer, std::string name) {
  return AddPanelNode(layer, std::move(name)).Add<View>();
}

// For a panel that opens over others: dims them and keeps taps from them, which the hub's mask,
// lying under all panels, cannot. Add it first.
engine::Image& AddShade(engine::Node& panel);

struct WindowOptions {
  // When empty, the title is left for the controller to write.
  std::string_view titleKey = {};
  std::string_view titleName = "Title";
  std::string_view closeName = "CloseBtn";
  bool closable = true;
  float width = kWindowWidth;
};

struct PanelWindow {
  engine::Node& frame;
  // The paper inside the margins: 68 narrower (kBodyWidth) and 124 lower than the frame.
  engine::Node& body;
  engine::Label& title;
  // Inactive unless the window is closable.
  engine::Button& close;
};

// A window in the middle of the panel, with a ribbon for its title. Up to 1320 high it leaves the
// counters of the main screen in view.
PanelWindow AddWindow(engine::Node& panel, float height, const WindowOptions& options = {});
// The ribbon alone; at best 116 high. Answers its label.
engine::Label& AddRibbon(engine::Node& parent, std::string name, const Box& box,
                         std::string_view key = {});

// A sprite stretched or sliced over the box; plain colour without one. It stops pointers.
engine::Image& AddImage(engine::Node& parent, std::string name, const Box& box,
                        std::string_view sprite, engine::Color tint = engine::kWhite);
// A picture fitted into the box. Pointers pass through it. The sprite may be left for later.
engine::Image& AddIcon(engine::Node& parent, std::string name, const Box& box,
                       std::string_view sprite = {});
// The same on an outlined, rounded plate, which is the answered picture's parent.
engine::Image& AddFramedIcon(engine::Node& parent, std::string name, const Box& box,
                             std::string_view sprite = {}, engine::Color plate = engine::kWhite);
// A rounded block of paper.
engine::Node& AddRow(engine::Node& parent, std::string name, const Box& box,
                     engine::Color paper = kParchment);
// A block with fully rounded ends, dark by default, behind a counter or a countdown.
engine::Node& AddPill(engine::Node& parent, std::string name, const Box& box,
                      engine::Color color = kInk.WithAlpha(0.85f));
// On the parent's upper right corner; inactive until there is something to call attention to.
engine::Image& AddRedDot(engine::Node& parent, std::string name = "RedDot");

// A label added to the bar's node with Inset() is drawn over the fill.
engine::Bar& AddBar(engine::Node& parent, std::string name, const Box& box, Hue hue = Hue::Blue);

// A caption over a value, at best 181 x 108. The labels are named `name` + "Name" and + "Value".
struct StatTile {
  engine::Node& node;
  engine::Label& caption;
  engine::Label& value;
};
StatTile AddStatTile(engine::Node& parent, const std::string& name, const Box& box);

// An icon and an amount on a dark pill. Answers the amount, which is the node that has the name.
engine::Label& AddPriceTag(engine::Node& parent, std::string name, const Box& box,
                           std::string_view icon = "ui/icons/coin");

// The content hangs from the top of the view and is as wide as it.
struct ScrollList {
  engine::ScrollView& view;
  engine::Node& content;
};
// Stacks the content's children from the top down, and grows with them. They keep their sizes.
ScrollList AddScrollList(engine::Node& parent, std::string name, const Box& box, float gap = 16);
// Leaves placing the children, and the content's height, to the caller.
ScrollList AddScrollArea(engine::Node& parent, std::string name, const Box& box,
                         float contentHeight = 0);

}  // namespace scenes
