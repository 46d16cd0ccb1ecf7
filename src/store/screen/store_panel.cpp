/*
 * Builds the store's column and writes the texts of its entries. Init empties the column and then
 * adds the books, the coin packs and the diamond packs, appending each new entry to
 * storePanelItems. That list therefore runs in screen order, row by row, and callers can address
 * an entry by its index alone.
 */
#include "store/screen/store_panel.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/widgets/sprite_text.h"
#include "store/screen/layout_grid.h"
#include "store/screen/store_buy_btn_text.h"

namespace store {
using namespace engine;

namespace {

constexpr int kBooksPerRow = 2;
constexpr int kCoinPacksPerRow = 2;
constexpr int kDiamondPacksPerRow = 3;

}  // namespace

void StorePanelItem::SetBuyBtnTitle(const std::string& id) { BuyBtnTitle->SetBuyBtnTitle(id); }

void StorePanelItem::SetTitle(std::string_view text, StoreItem::StoreItemType type) {
  using enum StoreItem::StoreItemType;
  // A book's name goes into the first part of the title and a pack's amount into the second, with
  // the other part emptied.
  if (type == CardCollection) Title->SetText(text, "");
  if (type == GoldCollection || type == GemCollection) Title->SetText("", text);
}

void StorePanelItem::SetFreeNum(int num) {
  FreeNum->SetActive(num > 0);
  FreeNumValue->SetText(std::to_string(num));
}

void StorePanel::Init(int magicBookCount, int coinStoreItemCount, int gemStoreItemCount) {
  verticalGrid->Clear();
  // Emptied along with the column, or the indices would still count the entries of the earlier
  // rows.
  storePanelItems.clear();
  AddRows(StoreItemMagicBookVertialTemplate, StoreItemMagicBookHorizontalTemplate, magicBookCount,
          kBooksPerRow);
  AddRows(StoreItemCoinVertialTemplate, StoreItemCoinHorizontalTemplate, coinStoreItemCount,
          kCoinPacksPerRow);
  AddRows(StoreItemGemVertialTemplate, StoreItemGemHorizontalTemplate, gemStoreItemCount,
          kDiamondPacksPerRow);
  verticalGrid->ResetHeight();
}

void StorePanel::SetTop() {
  // A scroll still under way could carry the column off the top again.
  scrollRect->StopMovement();
  verticalGrid->node().SetAnchoredPosition({verticalGrid->node().AnchoredPosition().x, 0});
}

void StorePanel::AddRows(const Template& rowTemplate, const Template& itemTemplate, int count,
                         int perRow) {
  // Five books at two per row make rows of 2, 2 and 1, as count goes 5, 3, 1 and then -1.
  for (; count > 0; count -= perRow) {
    AddHorizontal(rowTemplate, itemTemplate, std::min(count, perRow));
  }
}

void StorePanel::AddHorizontal(const Template& rowTemplate, const Template& itemTemplate, int num) {
  auto& row = *verticalGrid->InstantiateObject(rowTemplate).Get<HorizontalGrid>();
  row.Init(num);
  for (int i = 0; i < num; ++i) {
    storePanelItems.emplace_back(row.InstantiateObject(itemTemplate).Get<StorePanelItem>());
  }
}

}  // namespace store
