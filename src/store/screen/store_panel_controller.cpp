/*
 * Fills the store view and keeps it current. InitUI gathers the items on show in items_, one type
 * after another, and has the panel build as many entries in the same order, so one index stands
 * for both an item and its entry. The titles, prices and buy taps all rely on that pairing.
 * UpdatePrice redraws the buttons and free counts, UpdateUI does the same and adds the titles, and
 * OnShow runs UpdateUI before it moves the list to the top.
 */
#include "store/screen/store_panel_controller.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "foundation/config/game_config.h"
#include "foundation/guide/new_guide_helper.h"
#include "foundation/text/number_format.h"
#include "foundation/util/tools.h"
#include "store/purchase/store_controller.h"
#include "store/screen/magic_book_row.h"
#include "store/screen/reward_item.h"
#include "store/screen/store_panel.h"
#include "store/store_data_wrapper.h"

namespace store {
using foundation::NewGuideHelper;
using enum StoreItem::StoreItemType;

namespace {

// Packs are titled by their amount, which is worked out again on each call, and anything else by
// its name.
std::string TitleOf(const StoreItem& item) {
  if (item.storeItemType == GemCollection) {
    return "x" + foundation::FormatGeneral(StoreDataWrapper::GetGemStoreItemValue(item));
  }
  if (item.storeItemType == GoldCollection) {
    return foundation::Tools::ConvertToReadableString(
        StoreDataWrapper::GetCoinStoreItemValue(item));
  }
  return StoreDataWrapper::GetStoreItemNameByID(item.id);
}

}  // namespace

// The controller outlives the view, so the handle can be empty here.
engine::Node* StorePanelController::GetPanel() {
  return storePanel ? &storePanel->node() : nullptr;
}

void StorePanelController::InitUI() {
  storePanel->Title->SetText(foundation::GameConfig::GetTranslation("store_title"));
  // The items listed for the previous scene's view are still in here.
  items_.clear();
  // These three calls must keep the order in which StorePanel::Init adds its rows. With 2 books
  // and 4 coin packs, the first coin pack has index 2 and the first diamond pack index 6, in
  // items_ and in storePanelItems alike.
  const int books = ListShownItems(CardCollection);
  const int coinPacks = ListShownItems(GoldCollection);
  const int diamondPacks = ListShownItems(GemCollection);
  storePanel->Init(books, coinPacks, diamondPacks);
  for (std::size_t i = 0; i < items_.size(); ++i) InitEntry(i);
  UpdateUI();
  storePanel->CloseBtn->onClick.Add(this, &StorePanelController::OnClickCloseBtn);
}

int StorePanelController::ListShownItems(StoreItem::StoreItemType type) {
  const std::size_t before = items_.size();
  for (int i = 0; i < StoreDataWrapper::GetStoreItemsNum(); ++i) {
    const auto& item =
        StoreDataWrapper::GetStoreItemByID(StoreDataWrapper::GetStoreItemIDByIndex(i));
    // Only the address is kept, so an item has to stay where it is for as long as the view uses
    // it.
    if (item.storeItemType == type && !item.IsHiding()) items_.push_back(&item);
  }
  return static_cast<int>(items_.size() - before);
}

void StorePanelController::InitEntry(std::size_t index) {
  StorePanelItem& entry = *storePanel->storePanelItems[index];
  const StoreItem& item = *items_[index];
  entry.node().SetName(item.id);
  entry.Icon->sprite = StoreDataWrapper::GetStoreItemIconSpriteByID(item.id);
  // The tap carries the index, not the item, and OnClickStoreItemBuy looks the item up when it
  // comes.
  entry.BuyBtn->onClick.Add(this, [this, index] { OnClickStoreItemBuy(index); });
  if (item.storeItemType != CardCollection) return;
  entry.magicBookDetail->desc->SetText(StoreDataWrapper::GetStoreItemDescByID(item.id));
  RewardItem::FillSlots(entry.magicBookDetail->rewardItems, item.gameItemList);
}

void StorePanelController::UpdatePrice() {
  if (!storePanel) return;
  for (std::size_t i = 0; i < storePanel->storePanelItems.size(); ++i) {
    StorePanelItem& entry = *storePanel->storePanelItems[i];
    const StoreItem& item = *items_[i];
    entry.SetBuyBtnTitle(item.id);
    if (item.storeItemType == CardCollection) {
      entry.SetFreeNum(StoreDataWrapper::GetStoreItemFreeNum(item.id));
    }
  }
}

void StorePanelController::UpdateUI() {
  if (!storePanel) return;
  UpdatePrice();
  for (std::size_t i = 0; i < storePanel->storePanelItems.size(); ++i) {
    storePanel->storePanelItems[i]->SetTitle(TitleOf(*items_[i]), items_[i]->storeItemType);
  }
}

void StorePanelController::OnShow() {
  UpdateUI();
  // The list can be scrolled only while the store is shown; OnHide switches this off again.
  storePanel->scrollRect->vertical = true;
  storePanel->SetTop();
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnOpenStorePanel);
}

void StorePanelController::OnHide() { storePanel->scrollRect->vertical = false; }

void StorePanelController::OnClickStoreItemBuy(std::size_t index) {
  // An index without an item throws std::out_of_range, so nothing is bought.
  StoreDataWrapper::BuyStoreItemByID(items_.at(index)->id);
}

void StorePanelController::OnClickCloseBtn() {
  Hide();
  StoreController::Instance().ReportExitStoreWithoutAnyAction();
}

}  // namespace store
