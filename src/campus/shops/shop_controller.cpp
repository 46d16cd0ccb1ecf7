/*
 * Keeps a shop's look in step with its status and pays out when it is tapped. Status changes go
 * through SetStatus, which stores the value and redraws. The click area calls OnClick, which pays
 * a lit shop's award and sets it back to idle, where ShopsController can choose it for the next
 * countdown.
 */
#include "campus/shops/shop_controller.h"

#include "campus/areas/shop_base.h"
#include "campus/ports.h"
#include "campus/wallet/wallet.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/world/world_renderer.h"
#include "foundation/camera/click_area_manager.h"
#include "foundation/guide/new_guide_helper.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/widgets/money_show.h"
#include "services/analytics/analytics.h"

namespace campus {

using namespace engine;
using foundation::NewGuideHelper;

void ShopController::SetStatus(Status status) {
  status_ = status;
  UpdateStatus();
}

void ShopController::UpdateStatus() {
  // A shop that is cooling down looks the same as an idle one.
  const bool isLit = status_ == Status::cash;
  SetActiveAward(isLit);
  shopSpriteRenderer->color = isLit ? WhiteColor : GreyColor;
}

void ShopController::SetActiveAward(bool active) {
  coinObject->SetActive(active && awardType == AwardType::money);
  diamondObject->SetActive(active && awardType == AwardType::gem);
}

void ShopController::OnClick() {
  // This also keeps a second tap from paying again, since the first one ends in idle.
  if (status_ != Status::cash) return;
  auto& reward = Use<StreetRewardPort>();
  // Comes before the values are read, so the event and the payment both follow the same reset.
  reward.Reset();
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnClickShop);
  // The event expresses the money value in minutes of shop income: 600 at 200 a minute is recorded
  // as 3. Without income the division is skipped and 0 is sent. The card bonus is not part of this
  // figure.
  const double income = ShopBase::GetTotalShopsPerMinProfit();
  services::Analytics::CreateEvent("game_diagon_alley_click")
      .Record("m", income > 0 ? reward.GetMoneyValue() / income : 0.0)
      .Send();

  if (awardType == AwardType::money) {
    const double amount =
        reward.GetMoneyValue() * Use<CardBonusPort>().GetBonus(CardType::MagicShopIncome, 0);
    Wallet::AddMoney(amount, true);
    moneyShow->Play(amount);
    psMoney->Play();
    foundation::PlaySFX(foundation::SFXType::coin_shop);
  } else {
    // Gems get neither the card bonus nor the particles and sound of money.
    const double amount = reward.GetDiamondValue();
    Wallet::AddDiamond(amount, true);
    moneyShow->Play(amount);
  }
  SetStatus(Status::idle);
}

void ShopController::Start() {
  clickAreaManager->onClickDelegate.Add(this, &ShopController::OnClick);
  // Draws the status held by now, so one set before Start is kept.
  UpdateStatus();
}

}  // namespace campus
