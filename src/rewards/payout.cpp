/*
 * Both payments wrap the wallet credit in a callback that runs when the fly animation lands, while
 * the diamond report is a separate call that neither payment makes.
 */
#include "rewards/payout.h"

#include "campus/areas/shop_base.h"
#include "campus/cities/city_chain.h"
#include "campus/wallet/wallet.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/widgets/ui_effect.h"
#include "platform/device/device.h"
#include "services/analytics/analytics.h"

namespace rewards {

using namespace engine;
using campus::Wallet;
using foundation::GameCanvasManager;
using foundation::UIEffect;

void PayMoney(double amount, Callback<> onPaid) {
  // Captures by value, because the callback may run after this call has returned.
  const auto land = [amount, onPaid] {
    Wallet::AddMoney(amount, true);
    UIEffect::PlayById("Money");
    onPaid();
  };
  GameCanvasManager::Instance()->PlayCoinAddAnim({Process(), land}, true, amount);
}

void PayDiamonds(double amount, Callback<> onPaid) {
  const auto land = [amount, onPaid] {
    Wallet::AddDiamond(amount, true);
    UIEffect::PlayById("Diamond");
    onPaid();
  };
  GameCanvasManager::Instance()->PlayDiamondAddAnim({Process(), land}, true, amount);
}

// Call this before the diamonds land: "A" adds the amount to a balance that must not hold it yet,
// so 50 in the wallet and a gain of 5 report 55. "G" joins two counts in one number, 2 cities and
// 7 shops giving 207.
void TraceDiamondGain(DiamondSource source, double amount) {
  const int city = campus::CityChain::HasUnlockCityNum();
  services::Analytics::CreateRawEvent("T0G")
      .Record("U", platform::ThisDevice().DeviceId())
      .Record("M", city)
      .Record("G", city * 100 + campus::ShopBase::HasUnlockNum())
      .Record("E", static_cast<int>(source))
      .Record("I", 2)
      .Record("C", amount)
      .Record("A", Wallet::Diamond() + amount)
      .Record("O", 0)
      .Send(services::AnalyticsEvent::ReportPlatform::UPTrace);
}

}  // namespace rewards
