/*
 * Keeps a button's price and look in step with the wallet. Money changes, regained focus and
 * Start() all lead to Refresh(), which picks the normal or dimmed image through ShowReady().
 */
#include "campus/buildings/buy_button.h"

#include "campus/wallet/wallet.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "foundation/config/game_config.h"
#include "foundation/util/tools.h"

namespace campus {

bool BuyButton::isAvailable() const { return Wallet::Money() >= UnlockCost(); }

void BuyButton::UpdateUnlockCost() {
  const double cost = UnlockCost();
  // shownCost_ starts empty, so the first call sets the label even for a cost of 0.
  if (shownCost_ == cost) return;
  shownCost_ = cost;
  PriceLabel().SetText(foundation::Tools::ConvertToReadableString(cost, "0.00"));
}

void BuyButton::OnPointerDown() {
  if (isAvailable()) buttonUnavailable();
}

void BuyButton::OnPointerUp() {
  // Tested again on release, because the money may have changed during the press.
  if (isAvailable()) buttonAvailable();
}

void BuyButton::Awake() {
  ListenToTaps(this);
  Wallet::OnMoneyChange().AddUnique(this, &BuyButton::onMoneyChanged);
}

void BuyButton::Start() {
  UpdateUnlockCost();
  Refresh();
}

void BuyButton::ShowReady(bool ready) {
  UpdateUnlockCost();
  buttonImage->SetActive(ready);
  DimmedImage().SetActive(!ready);
}

void SiteButton::Awake() {
  // Without the base call the button would hear neither taps nor the wallet.
  BuyButton::Awake();
  unlockText->SetText(foundation::GameConfig::GetTranslation("unlock_previous"));
}

void SiteButton::Refresh() {
  lockImage->SetActive(isLocked());
  buttonArea->SetActive(!isLocked());
  BuyButton::Refresh();
}

}  // namespace campus
