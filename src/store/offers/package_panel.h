// The window of one timed package: its rewards, its price and the time left.
#pragma once

#include "store/items/store_item_ids.h"
#include "store/offers/offer_panel.h"

namespace store {

class PackagePanel : public OfferPanel {
 public:
  // Empty without a campus scene.
  static engine::Handle<PackagePanel> GetInstance(PackageType type);

  void OnGameSceneStart();
  void Open();
  void UpdatePrice();
  void UpdateUIPerSec();
  void OnClickBuyBtn();

  void Awake() override;

  PackageType type = PackageType::newbie;
  engine::Handle<engine::Label> BuyBtnText;
  engine::Handle<engine::Node> TimeObj;
  engine::Handle<engine::Label> Time;
  engine::Handle<engine::Node> Icon;

 private:
  void InitUI();
  void OnOpen();
  void OnClose() override;
};

}  // namespace store
