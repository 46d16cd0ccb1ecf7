// The blocks that the area panels share. All are as wide as a window's body.
#pragma once

#include <initializer_list>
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
// In a panel that opens with an intro and a line of tiles.
inline constexpr float kBelowIntro = kIntroHeight + kBlockGap;
inline constexpr float kBelowTiles = kBelowIntro + kTileHeight + kBlockGap;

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

// Tiles side by side, named "Attr1" and so on, whose values flash after an upgrade.
struct AttributeFields {
  engine::Handle<engine::Label>& name;
  engine::Handle<engine::Label>& value;
  engine::Handle<foundation::UIUpgradeAnim>& flash;
};
void AddAttributes(engine::Node& parent, float top, std::initializer_list<AttributeFields> tiles);

// A picture, a name and a description, with room for a button at the right. The labels are named
// `prefix` + "Name" and + "Desc".
struct ItemRow {
  engine::Node& node;
  engine::Image& icon;
  engine::Label& name;
  engine::Label& desc;
};
ItemRow FillItemRow(engine::Node& row, const std::string& prefix, std::string_view icon);
Box ItemButtonBox();
// A hold button there, with a burst that plays under `effectId`.
HoldButton AddItemButton(const ItemRow& row, const std::string& name, std::string effectId);

// The upgrade rows of a panel are numbered from 1 and stand under one another.
struct UpgradeRow {
  int number;
  std::string_view icon;
  std::string effectId;
  std::string_view buttonName = "UpgradeButton";
};
// The view's fields that such a row fills.
struct UpgradeFields {
  engine::Handle<engine::Label>& name;
  engine::Handle<engine::Label>& desc;
  engine::Handle<engine::Button>& button;
  engine::Handle<engine::Label>& price;
  engine::Handle<engine::Node>& topLevel;
  engine::Handle<engine::Label>* buttonTitle = nullptr;
};
ItemRow AddUpgradeRow(engine::Node& parent, float firstTop, const UpgradeRow& upgrade,
                      const UpgradeFields& fields);

// Gives a row its level and a bar with a text over it. The names follow the row's own.
struct Progress {
  std::string_view barName;
  std::string_view textName;
  Hue hue;
  // A burst over the bar, unless empty.
  std::string effectId = {};
};
void AddProgress(const ItemRow& row, const Progress& progress, engine::Handle<engine::Label>& level,
                 engine::Handle<engine::Bar>& bar, engine::Handle<engine::Label>& text);
// A level on the corner of a framed picture.
engine::Label& AddLevelBadge(const engine::Image& icon, std::string name);

// For the statistics: one of three totals, and a classroom's row.
foundation::AttributeItem& AddSummaryItem(engine::Node& parent, float top, int index);
void FillClassroomRow(engine::Node& row);

}  // namespace scenes
