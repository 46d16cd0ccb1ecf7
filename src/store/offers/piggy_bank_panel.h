// The window of one piggy bank: what it holds, what each classroom and city adds, and its price.
// Arrows lead from one piggy bank to the other.
#pragma once

#include <vector>

#include "store/items/game_item.h"
#include "store/items/store_item_ids.h"
#include "store/offers/offer_panel.h"

namespace store {

class PiggyBankStoreItem;
class StoreBuyBtnText;

class PiggyBankPanel : public OfferPanel {
 public:
  // Empty without a campus scene.
  static engine::Handle<PiggyBankPanel> GetInstance(PiggyBankType type);

  void OnGameSceneStart();
  void Open();
  void OpenWithoutAnim();
  void UpdateUI();
  void UpdatePrice();
  bool IsPiggyBankEmpty() const;
  // The kinds that it will collect, each with the value 0.
  std::vector<GameItem> GetEmptyGameItemList() const;

  void OnClickBuyBtn();
  void OnClickPigBtn();
  void OnClickPopupBtn();
  static void OnClickLeftArrow();
  static void OnClickRightArrow();

  void Awake() override;

  PiggyBankType type = PiggyBankType::yellow;
  engine::Handle<engine::Label> SmallDesc1;
  engine::Handle<engine::Label> SmallDesc2;
  engine::Handle<engine::Button> PigBtn;
  engine::Handle<engine::Button> LeftBtn;
  engine::Handle<engine::Button> RightBtn;
  engine::Handle<engine::Button> PopupBtn;
  engine::Handle<StoreBuyBtnText> BuyBtnTitle;
  engine::Handle<engine::Node> popup;
  engine::Handle<engine::Label> popupDesc1;
  engine::Handle<engine::Label> popupDesc2;
  // What one classroom and one city add.
  std::vector<engine::Handle<RewardItem>> Desc1RewardItems;
  std::vector<engine::Handle<RewardItem>> Desc2RewardItems;

 private:
  void InitUI();
  void OnClose() override;
  const PiggyBankStoreItem& Item() const;
};

}  // namespace store
