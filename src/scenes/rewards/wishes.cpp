/*
 * Builds the gift pile on the campus and the panel that goes with it. Both are laid out from
 * kWishGiftCount: the pile gains one more present with each stage, and the panel has a cell for
 * each gift, with its handles stored under the gift's index. The status row and two buttons that
 * share one place come below the cells.
 */
#include <fmt/format.h>

#include "campus/buildings/building_config.h"
#include "engine/world/world_renderer.h"
#include "foundation/widgets/sprite_text.h"
#include "rewards/wishes/gift_load_controller.h"
#include "rewards/wishes/gift_load_panel_controller.h"
#include "scenes/campus/campus_layout.h"
#include "scenes/campus/motions.h"
#include "scenes/campus/props.h"
#include "scenes/campus/world_signs.h"
#include "scenes/game_scene.h"
#include "scenes/rewards/reward_builders.h"
#include "scenes/rewards/showcase.h"

namespace scenes {
namespace {

using namespace engine;
using rewards::GiftLoadPanelController;
using rewards::kWishGiftCount;

// Round the foot of the tree, in world units.
constexpr Vec2 kGiftPlaces[kWishGiftCount] = {
    {-0.48f, -0.1f}, {0.5f, -0.08f}, {0.02f, -0.24f}, {-0.92f, -0.02f}, {0.95f, 0.0f}, {0, -0.06f},
};
// Must name a picture for each gift. If kWishGiftCount grew without new entries here, the array
// would still compile, its tail filled with null pointers for fmt to format as text.
constexpr const char* kGiftPictures[kWishGiftCount] = {
    "coins_small", "gems_1", "book_small", "coins_big", "gems_3", "book_big",
};
constexpr int kColumns = 3;
constexpr float kGap = 14;
constexpr float kCellWidth = (kBodyWidth - kGap * (kColumns - 1)) / kColumns;
constexpr float kCellHeight = 244;
constexpr float kCellsTop = 254;

void AddGiftCell(Node& body, GiftLoadPanelController& panel, int index) {
  // Gift 5 has index 4: row 1, column 1, so its top is 254 + 258 = 512.
  const int row = index / kColumns;
  Node& cell = AddRow(
      body, fmt::format("Gift{}", index + 1),
      At(static_cast<float>(index % kColumns) * (kCellWidth + kGap),
         kCellsTop + static_cast<float>(row) * (kCellHeight + kGap), kCellWidth, kCellHeight));
  const std::string picture = fmt::format("store/goods/{}", kGiftPictures[index]);
  const Box place = AtTop(4, 200, 184);
  AddIcon(cell, "Promise", place, picture).SetAlpha(0.5f);
  // Earned covers the cell with its own background and a full-strength picture in the same box as
  // the pale one, so showing or hiding this one node switches the look. The tick and the amount
  // are its siblings and are not hidden with it.
  Node& earned = AddRow(cell, "Earned", Inset(), kMint);
  AddIcon(earned, "Picture", place, picture);
  panel.GiftImageList[index] = earned;
  panel.GiftTickList[index] =
      AddIcon(cell, "Tick", AtTopRight(4, 4, 64, 64), "rewards/check_in/stamp").node();
  panel.GiftTextList[index] = AddLabel(cell, "Amount", AcrossBottom(12, 46, 8), InkText(30));
}

void AddStatus(Node& body, GiftLoadPanelController& panel) {
  Node& row = AddRow(body, "Status", AcrossBottom(140, 76), kLilac);
  AddCaption(row, "Wishes", AtLeft(16, 170, 60), NoteText(28).Right(), "wish_count");
  panel.HasWatchADNum =
      AddLabel(row, "HasWatchADNum", AtLeft(200, 140, 60), InkText(36).Left().Colored(kPlum));
  panel.LeftTime = AddLabel(row, "LeftTime", AtRight(226, 200, 60), NoteText(28).Right());
  // A child of LeftTime, so hiding that label hides this one as well. The offset of -214 puts it
  // outside its parent, starting 14 past the right edge and ending 12 short of the edge of the
  // row.
  panel.LeftTimeValue = AddLabel(panel.LeftTime->node(), "LeftTimeValue", AtRight(-214, 200, 60),
                                 InkText(36).Left().Colored(kPlum));
}

void AddButtons(Node& body, GiftLoadPanelController& panel) {
  // Both buttons take this box, so one of them has to be hidden while the other is in use.
  const Box place = AtBottom(4, 480, 118);
  const TextButton watch = AddButton(body, "WatchADBtn", place, Hue::Gold);
  panel.WatchADBtn = watch;
  // The same words with the film before them are shown in its place.
  panel.WatchADBtnTitle = watch.label;
  watch.label.SetActive(false);
  panel.WatchADBtnSpriteText =
      AddSpriteText(watch.button.node(), "WatchADBtnSpriteText", Inset(18, 6, 18, 14),
                    OutlinedText(40), "film", kCream);
  const TextButton receive = AddButton(body, "ReceiveGiftBtn", place, Hue::Green);
  panel.ReceiveGiftBtn = receive;
  panel.ReceiveGiftBtnTitle = receive.label;
}

}  // namespace

void BuildGiftPile(GameScene& scene) {
  Node& pile = AddPoint(*scene.world, "GiftLoadController", CampusLayout::Place("giftPile"));
  // As if it stood at the back of its plinth, so that every gift is in front of it.
  AddPoint(pile, "Tree").Add<SpriteRenderer>("rewards/pile/tree").sortingOffset = 0.2f;
  Stages stages(pile, kWishGiftCount);
  // Present1 joins at stage 1, Present2 at stage 2 and so on, so stage 2 has two presents out. The
  // hint further down is limited to stage 0, before the first gift.
  for (int index = 0; index < kWishGiftCount; ++index) {
    Node& part = stages.AddPart(fmt::format("Present{}", index + 1), {.from = index + 1});
    AddPoint(part, "Box", kGiftPlaces[index])
        .Add<SpriteRenderer>(fmt::format("rewards/pile/gift_{}", index + 1));
  }
  Node& hint = AddPoint(stages.AddPart("Hint", {.from = 0, .until = 0}), "Bubble", {0, 2.05f});
  hint.Add<SpriteRenderer>("rewards/visitor/bubble", kSignLayer);
  AddMotion(hint, Motion::Float);
  AddTapArea(pile, Rect{{-1.1f, -0.4f}, {1.1f, 2.6f}});
  // Added once the stages and the tap area are on the pile; no handles are passed to it here.
  pile.Add<rewards::GiftLoadController>();
}

void BuildWishPanel(GameScene& scene) {
  auto& panel = AddPanel<GiftLoadPanelController>(scene.Canvas(Layer::Panels), "GiftLoadPanel");
  // The hub lifts its own mask when the no-ad dialog closes over this panel.
  AddShade(panel.node()).SetAlpha(0.3f);
  const PanelWindow window = AddWindow(panel.node(), 1110);
  panel.Title = window.title;
  panel.CloseBtn = window.close;
  AddShowcase(window.body, At(0, 0, 300, 240), kTeal, "rewards/pile/tree");
  panel.Desc = AddLabel(window.body, "Desc", At(326, 0, 446, 240),
                        NoteText(30).Colored(kInk).Left().Wrapped());
  for (int index = 0; index < kWishGiftCount; ++index) AddGiftCell(window.body, panel, index);
  AddStatus(window.body, panel);
  AddButtons(window.body, panel);
}

}  // namespace scenes
