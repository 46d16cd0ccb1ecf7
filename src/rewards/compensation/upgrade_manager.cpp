/*
 * Serves two payouts with one panel: the diamonds counted by DiamondUpgradeData and a stored gift.
 * OnCheckUpgrade and ShowGiftPanel each fill the shared amounts and texts and open the panel.
 * onReceive then empties the amounts, pays them and clears the source they came from, which
 * isGift_ tells apart. OnCheckUpgrade also replays earlier unlocks into the piggy banks, once per
 * save.
 */
#include "rewards/compensation/upgrade_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "campus/areas/shop_base.h"
#include "campus/cities/city_chain.h"
#include "campus/research/diamond_upgrade_data.h"
#include "campus/wallet/wallet.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/config/translate_text_util.h"
#include "foundation/util/tools.h"
#include "rewards/payout.h"
#include "rewards/ports.h"
#include "store/piggy_bank/piggy_bank_controller.h"
#include "store/store_storage_controller.h"

namespace rewards {
namespace {

using namespace engine;
using campus::DiamondUpgradeData;

constexpr double kSmallestRefund = 0.5;
// The classrooms of each city. Later cities count as the last.
constexpr std::array kClassroomsOfCity = {3, 5, 6, 8, 10, 11, 11, 11, 11, 11};

void Translate(foundation::TranslateTextUtil& text, std::string key) {
  text.translateKey = std::move(key);
  text.Refresh();
}

// Repeats the unlocks that the player's progress implies. With three cities unlocked, the two
// finished ones count as full: two UnlockCity calls with 2 and 4 lessons, for 3 and 5 classrooms.
// The current city adds the classrooms it has so far. The stored flag keeps a second run from
// counting them again.
void ReplayPiggyBankFillings() {
  store::StoreStorageController& storage = *store::StoreStorageController::Instance();
  if (storage.GetIsOldUserPiggyBankDataGiveBack()) return;

  const auto& piggyBanks = store::PiggyBankController::Instance();
  const auto buildClassrooms = [&piggyBanks](int count) {
    // The first one is free.
    for (int built = 1; built < count; ++built) piggyBanks.UnlockLesson();
  };
  for (int city = 0; city < campus::CityChain::HasUnlockCityNum() - 1; ++city) {
    piggyBanks.UnlockCity();
    // The index is held at the table's last entry, so a city index of 12 reads entry 9.
    buildClassrooms(kClassroomsOfCity[std::min<std::size_t>(city, kClassroomsOfCity.size() - 1)]);
  }
  buildClassrooms(campus::ShopBase::HasUnlockNum());
  // Last, because it flushes.
  storage.SetIsOldUserPiggyBankDataGiveBack();
}

}  // namespace

void UpgradeManager::GetGift() { FetchServerGift(); }

void UpgradeManager::Awake() {
  RegisterInstance();
  SetOpen(false);
  ReceiveBtn->onClick.Add(this, &UpgradeManager::onReceive);
}

bool UpgradeManager::IsPanelOpening() const { return panelBg->Enabled(); }

void UpgradeManager::SetOpen(bool open) {
  bg->SetActive(open);
  panelBg->SetEnabled(open);
}

void UpgradeManager::OnCheckUpgrade() {
  upgradedDiamond_ = DiamondUpgradeData::Instance().GetUpgradedDiamondCount();
  if (upgradedDiamond_ >= kSmallestRefund) {
    Translate(*titleTrans, "diamond_back_notice");
    Translate(*descTrans, "diamond_back_desc");
    ShowAmount();
    SetOpen(true);
  }
  // Runs whether or not there are diamonds to give back.
  ReplayPiggyBankFillings();
}

void UpgradeManager::ShowGiftPanel() {
  const std::optional<GiftData> gift = giftData();
  if (!gift) return Use<MainScreenPort>().SetMessageBtnVisible(false);
  isGift_ = true;
  upgradedDiamond_ = gift->diamond;
  addCoin_ = gift->coin;
  Translate(*titleTrans, "compensation_title");
  Translate(*descTrans, gift->translateKey);
  // Must follow Translate, whose refresh with the empty key would otherwise come after the plain
  // text.
  if (gift->translateKey.empty()) descTrans->node().Get<Label>()->SetText(gift->des);
  ShowAmount();
  SetOpen(true);
}

void UpgradeManager::ShowAmount() {
  // Diamonds take precedence on the panel: a gift of 5 diamonds and 1000 coins shows X5, though
  // onReceive pays both.
  const bool showsDiamonds = upgradedDiamond_ > 0;
  diamondImg->sprite = showsDiamonds ? diamondSprite : coinSprite;
  // Unlike FormatNumber, fmt rounds halves to even.
  diamondText->SetText(showsDiamonds ? fmt::format("X{:.0f}", static_cast<float>(upgradedDiamond_))
                                     : "X" + foundation::Tools::ConvertToReadableString(addCoin_));
}

void UpgradeManager::onReceive() {
  // The amounts are taken out before anything is paid, so a second click finds zeros and pays
  // nothing.
  const bool isGift = std::exchange(isGift_, false);
  const double diamonds = std::exchange(upgradedDiamond_, 0);
  const double money = std::exchange(addCoin_, 0);
  if (isGift) Use<MainScreenPort>().SetMessageBtnVisible(false);

  if (diamonds > 0) {
    // The source is cleared only in the payment's callback. Process() keeps that callback
    // independent of this panel.
    PayDiamonds(diamonds, {Process(), [isGift] {
                             if (isGift) return DeleteStoredGift();
                             DiamondUpgradeData::Instance().ClearUpgradedDiamond();
                           }});
  }
  if (money > 0) {
    // Only ShowGiftPanel sets coins, so the stored gift can be deleted here without asking isGift.
    PayMoney(money, {Process(), [] {
                       campus::Wallet::ShakeMoney();
                       DeleteStoredGift();
                     }});
  }
  SetOpen(false);
}

}  // namespace rewards
