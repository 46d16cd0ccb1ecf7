// The store screen. It is kept across scene loads, and at each start of the campus scene fills the
// new view with the indexed items that are still on show.
#pragma once

#include <vector>

#include "engine/core/state.h"
#include "foundation/hub/panel_controller_base.h"
#include "store/items/store_item.h"

namespace store {

class StorePanel;

class StorePanelController : public foundation::PanelControllerBase,
                             public engine::Singleton<StorePanelController> {
 public:
  // Redraws the buy buttons and the free counts.
  void UpdatePrice();
  // Buys the item of the entry at that place on the screen.
  void OnClickStoreItemBuy(std::size_t index);
  void OnClickCloseBtn();

  void OnLoadingSceneStart() override { RegisterInstance(); }
  void OnGameSceneStart() override { InitUI(); }
  engine::Node* GetPanel() override;
  void OnShow() override;
  void OnHide() override;
  void InitUI() override;
  void UpdateUI() override;

  engine::Handle<StorePanel> storePanel;

 private:
  // Answers how many it added.
  int ListShownItems(StoreItem::StoreItemType type);
  void InitEntry(std::size_t index);

  // The item of each entry.
  std::vector<const StoreItem*> items_;
};

}  // namespace store
