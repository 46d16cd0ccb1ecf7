// The blocks that the area panels share. All are as wide as a window's body.
#pragma once

#include <string>
#include <string_view>

#include "scenes/kit/kit.h"

namespace foundation {
struct AttributeItem;
}

namespace scenes {

inline constexpr float kIntroHeight = 190;
inline constexpr float kTileHeight = 108;
inline constexpr float kUpgradeRowHeight = 172;
inline constexpr float kClassroomRowHeight = 160;
inline constexpr float kBlockGap = 18;

// The top of a panel: the area's picture, its name and a few words about it.
struct Intro {
  engine::Node& node;
  engine::Image& icon;
  engine::Label& name;
  engine::Label& desc;
};
Intro AddIntro(engine::Node& parent, std::string_view icon, engine::Color plate,
               const std::string& nameField = "Name", const std::string& descField = "Desc");

// The place of one of `count` tiles side by side.
Box TileBox(float top, int index, int count);

// A picture, a name and a description, with room for a button at the right. The labels are named
// `prefix` + "Name" and + "Desc".
struct ItemRow {
  engine::Node& node;
  engine::Image& icon;
  engine::Label& name;
  engine::Label& desc;
};
ItemRow FillItemRow(engine::Node& row, const std::string& prefix, std::string_view icon);
ItemRow AddItemRow(engine::Node& parent, const std::string& prefix, float top,
                   std::string_view icon);
Box ItemButtonBox();
// A hold button there, with a burst that plays under `effectId`.
HoldButton AddItemButton(const ItemRow& row, const std::string& name, std::string effectId);

// A bar under the row's description, with a text over it.
struct ItemBar {
  engine::Bar& bar;
  engine::Label& text;
};
ItemBar AddItemBar(const ItemRow& row, std::string barName, std::string textName, Hue hue);
// A level on the corner of a framed picture.
engine::Label& AddLevelBadge(const engine::Image& icon, std::string name);

// For the statistics: one of three totals, and a classroom's row.
foundation::AttributeItem& AddSummaryItem(engine::Node& parent, float top, int index);
void FillClassroomRow(engine::Node& row);

}  // namespace scenes
