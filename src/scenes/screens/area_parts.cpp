/*
 * Holds the building blocks of the area screens: intro rows, stat tiles, upgrade rows with a buy
 * button, progress bars and classroom rows. The functions put nodes under a given parent or fill a
 * given row, and pass the parts on in a return value or by writing into handles. AddProgress works
 * on a row that is already filled, and moves its texts to make room.
 */
#include "scenes/screens/area_parts.h"

#include "foundation/widgets/attribute_item.h"
#include "foundation/widgets/ui_upgrade_anim.h"

namespace scenes {
using namespace engine;

namespace {

constexpr float kTileGap = 16;
constexpr float kUpgradeRowPitch = kUpgradeRowHeight + 14;
// The column between an item's picture and its button.
constexpr float kItemTextLeft = 164;
constexpr float kItemTextWidth = 364;

struct Figure {
  Label& caption;
  Label& value;
};

// Columns 0, 1 and 2 start at 156, 358 and 560, which leaves 10 between figures 192 wide.
Figure AddFigure(Node& paper, const std::string& name, int column) {
  const float left = 156 + 202 * static_cast<float>(column);
  return {
      AddLabel(paper, name, At(left, 62, 192, 32), NoteText(22).Left()),
      AddLabel(paper, name + "Value", At(left, 92, 192, 42), InkText(30).Left().Colored(kPlum))};
}

// Answers the text, whose parent is the pill; FillClassroomRow relies on that to get hold of the
// pill.
Label& AddVerdict(Node& paper, const std::string& name, Color color) {
  return AddLabel(AddPill(paper, name, AtTopRight(16, 14, 220, 42), color), name + "Text",
                  Inset(14, 0, 14, 0), InkText(23).Colored(kCream));
}

}  // namespace

Intro AddIntro(Node& parent, std::string_view icon, Color plate, const std::string& nameField,
               const std::string& descField) {
  Node& row = AddRow(parent, "Intro", At(0, 0, kBodyWidth, kIntroHeight));
  return {row, AddFramedIcon(row, "Icon", At(20, 20, 150, 150), icon, plate),
          AddLabel(row, nameField, At(196, 20, 552, 52), InkText(36).Left()),
          AddLabel(row, descField, At(196, 74, 552, 102), NoteText(25).Left().Top().Wrapped())};
}

Box TileBox(float top, int index, int count) {
  // One gap is added to the width because the last tile has none after it. With a width of 800 and
  // 3 tiles the pitch is 272 and a tile is 256 wide, so the last runs from 544 to 800. count must
  // not be 0.
  const float pitch = (kBodyWidth + kTileGap) / static_cast<float>(count);
  return At(pitch * static_cast<float>(index), top, pitch - kTileGap, kTileHeight);
}

void AddAttributes(Node& parent, float top, std::initializer_list<AttributeFields> tiles) {
  int index = 0;
  for (const AttributeFields& fields : tiles) {
    const std::string name = "Attr" + std::to_string(index + 1);
    // index steps on here, after the name has used it: the boxes count from 0 and the names from
    // 1.
    const StatTile tile = AddStatTile(parent, name, TileBox(top, index++, std::ssize(tiles)));
    fields.name = tile.caption;
    fields.value = tile.value;
    fields.flash = AddUpgradeFlash(tile.value.node(), name + "Anim");
  }
}

ItemRow FillItemRow(Node& row, const std::string& prefix, std::string_view icon) {
  row.Add<Image>("ui/frames/round", kParchment);
  return {
      row, AddFramedIcon(row, prefix + "Icon", AtLeft(18, 128, 128), icon),
      AddLabel(row, prefix + "Name", At(kItemTextLeft, 28, kItemTextWidth, 46), InkText().Left()),
      AddLabel(row, prefix + "Desc", At(kItemTextLeft, 78, kItemTextWidth, 76),
               NoteText().Left().Top().Wrapped())};
}

Box ItemButtonBox() { return AtRight(18, 214, 104); }

HoldButton AddItemButton(const ItemRow& row, const std::string& name, std::string effectId) {
  const HoldButton button =
      AddHoldButton(row.node, name, ItemButtonBox(), {.titleKey = "upgrade_all"});
  // The effect is centred on the button: 5 + 240 / 2 and 18 + 214 / 2 are both 125 from the right
  // edge.
  AddBurstEffect(row.node, std::move(effectId), AtRight(5, 240, 240));
  return button;
}

ItemRow AddUpgradeRow(Node& parent, float firstTop, const UpgradeRow& upgrade,
                      const UpgradeFields& fields) {
  const std::string prefix = "Item" + std::to_string(upgrade.number);
  // Upgrades are numbered from 1, so number 1 sits at firstTop and number 3 two pitches below it.
  const float top = firstTop + kUpgradeRowPitch * static_cast<float>(upgrade.number - 1);
  Node& node = AddNode(parent, prefix, At(0, top, kBodyWidth, kUpgradeRowHeight));
  const ItemRow row = FillItemRow(node, prefix, upgrade.icon);
  const HoldButton buy =
      AddItemButton(row, prefix + std::string(upgrade.buttonName), upgrade.effectId);
  fields.name = row.name;
  fields.desc = row.desc;
  fields.button = buy.button;
  fields.price = buy.price;
  fields.topLevel = buy.topLevel;
  // buttonTitle may be null, for a caller that has no handle for the title.
  if (fields.buttonTitle) *fields.buttonTitle = buy.title;
  return row;
}

void AddProgress(const ItemRow& row, const Progress& progress, Handle<Label>& level,
                 Handle<Bar>& bar, Handle<Label>& text) {
  const std::string& prefix = row.node.Name();
  // The name goes from 28 up to 10 and the description from 78 to 54, now ending at 120, to free
  // the foot of the row for the bar.
  PutInBox(row.name.node(), At(kItemTextLeft, 10, kItemTextWidth, 46));
  PutInBox(row.desc.node(), At(kItemTextLeft, 54, kItemTextWidth, 66));
  level = AddLevelBadge(row.icon, prefix + "Level");
  bar = AddBar(row.node, prefix + std::string(progress.barName),
               AtBottomLeft(kItemTextLeft, 14, kItemTextWidth - 8, 36), progress.hue);
  text = AddLabel(bar->node(), prefix + std::string(progress.textName), Inset(), OutlinedText(23));
  if (!progress.effectId.empty()) {
    AddBurstEffect(bar->node(), progress.effectId, AtCenter(150, 150));
  }
}

Label& AddLevelBadge(const Image& icon, std::string name) {
  // Hung on the icon's parent, so the badge's place is measured from the node around the icon, not
  // from the icon itself.
  Node& rim = AddPill(*icon.node().Parent(), "Badge", AtBottomRight(-8, -10, 68, 42), kInk);
  return AddLabel(AddPill(rim, "Face", Inset(3), kGold), std::move(name), Inset(6, 0, 6, 0),
                  InkText(25));
}

foundation::AttributeItem& AddSummaryItem(Node& parent, float top, int index) {
  // Tiles take a third of the row, so index runs from 0 to 2. The item's Value is the tile's
  // caption and its Name the tile's value, and the nodes are renamed to agree with the fields.
  const StatTile tile = AddStatTile(parent, "AttributeItem", TileBox(top, index, 3));
  auto& item = tile.node.Add<foundation::AttributeItem>();
  item.Value = tile.caption;
  item.Name = tile.value;
  tile.caption.node().SetName("Value");
  tile.value.node().SetName("Name");
  return item;
}

void FillClassroomRow(Node& row) {
  row.SetSize({kBodyWidth, kClassroomRowHeight});
  auto& item = row.Add<foundation::AttributeLessonItem>();
  Node& paper = AddRow(row, "Paper", Inset(0, 0, 0, 12));
  // The picture gets a node of its own because AddLevelBadge anchors the badge on the icon's
  // parent; with the icon straight on the paper, the badge would land in the paper's corner.
  item.LessonIcon = AddIcon(AddNode(paper, "Picture", AtLeft(16, 120, 120)), "LessonIcon", Inset());
  item.Level = AddLevelBadge(*item.LessonIcon, "Level");
  item.LessonName = AddLabel(paper, "LessonName", At(156, 12, 370, 46), InkText().Left());

  const Figure teachers = AddFigure(paper, "TeacherNum", 0);
  item.TeacherNum = teachers.caption;
  item.TeacherNumValue = teachers.value;
  const Figure time = AddFigure(paper, "Speed", 1);
  item.Speed = time.caption;
  item.SpeedValue = time.value;
  const Figure fee = AddFigure(paper, "Magic", 2);
  item.Magic = fee.caption;
  item.MagicValue = fee.value;

  // Both verdicts are built in the same corner, so there is room for one at a time. The pills are
  // handed over beside their texts, so that hiding one takes its background away too.
  item.highProfitText = AddVerdict(paper, "HighProfit", kDeepGreen);
  item.HighProfit = item.highProfitText->node().Parent();
  item.LowProfitText = AddVerdict(paper, "LowProfit", kRed);
  item.LowProfit = item.LowProfitText->node().Parent();
}

}  // namespace scenes
