/*
 * Picks the face that a buy button shows for a store item. SetBuyBtnTitle first darkens the faces,
 * then asks whether the item is free, and looks at the cost type after that, so a free item never
 * shows its price. ShowOther puts up translated words, and ShowAds deals with items paid for by
 * watching ads.
 */
#include "store/screen/store_buy_btn_text.h"

#include "campus/wallet/wallet.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "foundation/config/game_config.h"
#include "foundation/widgets/sprite_text.h"
#include "store/screen/ad_progress.h"
#include "store/store_data_wrapper.h"

namespace store {

void StoreBuyBtnText::SetBuyBtnTitle(const std::string& id) {
  BuyBtn->SetActive(true);
  // A refresh can change the face, so the old one must go dark before another is lit.
  for (const auto& face : {Gem, AD, RealMoney, Other}) face->SetActive(false);
  if (StoreDataWrapper::IsStoreItemUserGuideFree(id) ||
      StoreDataWrapper::GetStoreItemFreeNum(id) > 0) {
    return ShowOther("iap_free");
  }

  const StoreItem& item = StoreDataWrapper::GetStoreItemByID(id);
  switch (item.costType) {
    case StoreItem::CostType::RealMoney:
      RealMoneyText->SetRawText(item.priceStr);
      if (!StoreDataWrapper::IsStoreInited()) return ShowOther("store_price_loading");
      return RealMoney->SetActive(true);
    case StoreItem::CostType::Gem:
      GemText->SetText("", item.priceStr);
      // An equal balance is enough: a price of 100 is too dear at 99 diamonds but not at 100.
      TooDear->SetActive(item.costValue > campus::Wallet::Diamond());
      return Gem->SetActive(true);
    case StoreItem::CostType::Ad:
      return ShowAds(item);
  }
}

void StoreBuyBtnText::ShowOther(std::string_view key) {
  Other->SetActive(true);
  OtherText->SetRawText(foundation::GameConfig::GetTranslation(key));
}

void StoreBuyBtnText::ShowAds(const StoreItem& item) {
  const bool boughtToday = item.IsAdBoughtToday();
  engine::Log::Info("BuyAd update ui id: {}, isAdBoughtToday: {}, watchtimes: {}, costValue: {}",
                    item.id, boughtToday, item.GetAdWatchTimes(), item.WholeCost());
  // The progress is left out when a single ad pays for the item.
  aDProgress->SetActive(!boughtToday && item.WholeCost() > 1);
  if (boughtToday) {
    // This lasts until the next SetBuyBtnTitle, which turns the button on again.
    BuyBtn->SetActive(false);
    return ShowOther("ad_store_update_tomorrow");
  }
  aDProgress->SetTotalNum(item.WholeCost());
  aDProgress->SetFull(item.GetAdWatchTimes());
  AD->SetActive(true);
}

}  // namespace store
