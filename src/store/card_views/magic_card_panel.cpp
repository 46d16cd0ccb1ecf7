/*
 * Builds each group from a title and as many rows as its tiles need, with the tiles borrowed from
 * the pool. Titles and rows are made through verticalGrid, while handles to titles and tiles are
 * kept in the order they were added, which callers use to find them.
 */
#include "store/card_views/magic_card_panel.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "store/card_views/magic_card.h"
#include "store/card_views/object_pool.h"

namespace store {
using namespace engine;

namespace {

constexpr auto kTile = ObjectPool::RecycleObjectType::MagicCard;

}  // namespace

MagicCard& MagicCardPanelVerticalGrid::InstantiateMagicCard() {
  Node& tile = ObjectPool::Instance()->Get(kTile, layoutGroup->node());
  objs.emplace_back(tile);
  return *tile.Get<MagicCard>();
}

void MagicCardPanelVerticalGrid::Clear() {
  for (const auto& tile : objs) ObjectPool::Instance()->Recycle(kTile, *tile);
  // Without this a second Clear would park the same tiles twice, and the pool could lend one tile
  // to two rows.
  objs.clear();
}

void MagicCardPanel::Init() {
  magicCardPanelItems.clear();
  magicCardPanelVerticalTitles.clear();
  verticalGrid->Clear();
}

void MagicCardPanel::AddArea(int itemNum, int maxNumPerLine) {
  Node& paper = AddTitle().image->node();
  // With 7 tiles and 3 to a line the rows get 3, 3 and 1, and the paper grows by each row's
  // height. maxNumPerLine must be above 0 for the loop to end.
  for (; itemNum > 0; itemNum -= maxNumPerLine) {
    const Node& row = AddHorizontal(std::min(itemNum, maxNumPerLine));
    paper.SetSizeDelta(paper.SizeDelta() + Vec2{0, row.Size().y});
  }
  verticalGrid->ResetHeight();
}

MagicCardPanelVerticalTitle& MagicCardPanel::AddTitle() {
  Node& title = verticalGrid->InstantiateObject(MagicCardPanelVertialTitle);
  return *magicCardPanelVerticalTitles.emplace_back(title.Get<MagicCardPanelVerticalTitle>());
}

Node& MagicCardPanel::AddHorizontal(int num) {
  Node& row = verticalGrid->InstantiateObject(MagicCardPanelVertialGridTemplate);
  auto& grid = *row.Get<MagicCardPanelVerticalGrid>();
  grid.Init(num);
  for (int i = 0; i < num; ++i) magicCardPanelItems.emplace_back(grid.InstantiateMagicCard());
  return row;
}

}  // namespace store
