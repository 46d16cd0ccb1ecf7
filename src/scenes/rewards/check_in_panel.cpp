/*
 * Builds the daily check-in panel: a grid of day cells, two buttons at the foot, and a strip that
 * can take their place. BuildCheckInPanel fills the manager's prize list from Week first, then
 * makes one cell per entry, so prizes and cell controllers share an index. AddCell lays out the
 * cell and AddPrizes stacks the prize pictures in it. Nothing here chooses which of these parts
 * are visible.
 */
#include <fmt/format.h>

#include "engine/time/units.h"
#include "rewards/check_in/daily_check_manager.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/rewards/reward_builders.h"
#include "scenes/store/card_tile.h"
#include "store/card_views/magic_card.h"
#include "store/items/store_item_ids.h"

namespace scenes {
namespace {

using namespace engine;
using rewards::DailyCheckItemController;
using rewards::DailyCheckManager;

constexpr int kColumns = 3;
constexpr float kGap = 14;
constexpr float kCellWidth = (kBodyWidth - kGap * (kColumns - 1)) / kColumns;
constexpr float kCellHeight = 350;
constexpr float kLastCellHeight = 250;
constexpr int kHour = kSecondsPerHour;

// An entry holds a type, an amount, an id for cards and books, and a larger amount, which is twice
// the first except on the two-card day, where 2 becomes 3. CoinSeconds amounts are times: day 3
// holds one hour and two hours.
std::vector<rewards::DailyCheckItem> Week() {
  using enum rewards::DailyCheckType;
  return {
      {Diamond, 30, "", 60},
      {GainCards, 1, "offline_income_factor0", 2},
      {CoinSeconds, kHour, "", 2 * kHour},
      {Diamond, 60, "", 120},
      {GainCards, 2, "magic_shop_income0", 3},
      {CoinSeconds, 2 * kHour, "", 4 * kHour},
      {MagicBook, 1, store::kBigBookId, 2},
  };
}

void AddPrizes(Node& prize, DailyCheckItemController& cell) {
  // The return type is spelled out because the lambda would otherwise deduce Label and hand back a
  // copy, leaving the handle on something outside the scene tree.
  const auto addCount = [](Node& picture, std::string name) -> Label& {
    return AddLabel(picture, std::move(name), AtBottomRight(-20, 0, 96, 44),
                    OutlinedText(32).Right());
  };
  cell.GemObject = AddIcon(prize, "GemObject", Inset(-6), "store/goods/gems_2").node();
  cell.CoinObject = AddIcon(prize, "CoinObject", Inset(-6), "store/goods/coins_small").node();
  cell.CoinTimesText = addCount(*cell.CoinObject, "CoinTimesText");
  cell.MagicBookObject =
      AddIcon(prize, "MagicBookObject", Inset(-12), "store/goods/book_big").node();
  cell.MagicBookCountText = addCount(*cell.MagicBookObject, "MagicBookCountText");
  cell.MagicCardObject = AddNode(prize, "MagicCardObject");
  cell.magicCard = AddCardTile(*cell.MagicCardObject);
  // The tile keeps its own layout and is scaled to the prize's height, 164 in both cell shapes, so
  // by 164 / kCardSize.y.
  cell.magicCard->node().SetScale(prize.Size().y / kCardSize.y);
  cell.MagicCardCountText = addCount(*cell.MagicCardObject, "MagicCardCountText");
}

// The week's last day takes a row of its own, with its text beside the prize.
DailyCheckItemController& AddCell(Node& body, int index, bool isLast) {
  // Day 5 has index 4: row 1, column 1, top 364. Day 7 has index 6: row 2, top 728. The last cell
  // spans the row, so the week's length must leave it alone there, as 7 does with 3 columns; with
  // 8 days it would cover day 7.
  const int row = index / kColumns;
  const float left = static_cast<float>(index % kColumns) * (kCellWidth + kGap);
  const float top = static_cast<float>(row) * (kCellHeight + kGap);
  Image& back =
      AddImage(body, fmt::format("Day{}", index + 1),
               isLast ? AcrossTop(top, kLastCellHeight) : At(left, top, kCellWidth, kCellHeight),
               "rewards/check_in/later");
  Node& node = back.node();
  auto& cell = node.Add<DailyCheckItemController>();
  cell.backImage = back;
  cell.DailyCountText = AddLabel(node, "DailyCountText", AcrossTop(6, 44, 14), OutlinedText(28));
  Node& prize = AddNode(node, "Prize", isLast ? At(110, 64, 170, 164) : AtTop(62, 170, 164));
  AddPrizes(prize, cell);
  cell.Desc = AddLabel(node, "Desc", isLast ? Inset(320, 66, 24, 24) : AcrossBottom(16, 106, 12),
                       InkText(isLast ? 40 : 30).Wrapped());
  cell.Desc->style.lineSpacing = 0.85f;
  cell.complete = AddIcon(prize, "complete", AtCenter(112, 112), "rewards/check_in/stamp").node();
  cell.complete->SetRotation(10);
  return cell;
}

}  // namespace

void BuildCheckInPanel(GameScene& scene) {
  Node& root = AddNode(scene.Canvas(Layer::Panels), "DailyCheckManager");
  auto& manager = root.Add<DailyCheckManager>();
  manager.Content = AddPanelNode(root, "Content");
  // The hub lifts its own mask whenever a modal panel closes.
  AddShade(*manager.Content).SetAlpha(0.3f);
  const PanelWindow window = AddWindow(*manager.Content, 1246, {.titleKey = "sign_in_title"});
  manager.CloseBtn = window.close;

  manager.DailyCheckList = Week();
  const int days = static_cast<int>(manager.DailyCheckList.size());
  for (int index = 0; index < days; ++index) {
    manager.dailyCheckItemControllerList.emplace_back(
        AddCell(window.body, index, index == days - 1));
  }
  manager.CheckedSprite = Sprite("rewards/check_in/checked");
  manager.ToCheckSprite = Sprite("rewards/check_in/today");
  manager.NAToCheckSprite = Sprite("rewards/check_in/later");
  manager.TomorowSprite = Sprite("rewards/check_in/tomorrow");
  manager.FinalDaySprite = Sprite("rewards/check_in/final");

  // Both areas below use this strip, so they can be read only one at a time. The last cell ends at
  // 728 + 250 = 978 and the foot takes the lowest 120, which asks for a body at least 1098 high.
  const Box foot = AcrossBottom(4, 116);
  manager.btnArea = AddNode(window.body, "btnArea", foot);
  manager.ReceiveBtn =
      AddButton(*manager.btnArea, "ReceiveBtn", AtLeft(0, 320, 116), Hue::Green, "sign_in_btn");
  const TextButton ad = AddAdButton(*manager.btnArea, "doubleAdBtn", AtRight(0, 428, 116));
  manager.doubleAdBtn = ad;
  manager.DoubleAdText = ad.label;
  manager.DoubleAdText->node().SetName("DoubleAdText");

  manager.tomorowArea = AddRow(window.body, "tomorowArea", foot);
  AddIcon(*manager.tomorowArea, "Icon", AtLeft(20, 80, 80), "ui/icons/calendar");
  AddCaption(*manager.tomorowArea, "ComeBack", Inset(116, 8, 20, 8), InkText(30).Wrapped(),
             "sign_in_come_back");
}

}  // namespace scenes
