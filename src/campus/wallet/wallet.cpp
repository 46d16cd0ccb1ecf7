/*
 * Holds both balances in one process-wide state and mirrors each change to the saved values as
 * text. Reads and changes go through LoadedBalances, which loads the state on first use. Adding
 * and paying first store the new balance and then raise the events, so a handler that reads the
 * wallet finds the new amount. Freezing affects only the amounts meant for display; the real
 * balances, and the events that carry them, go on changing.
 */
#include "campus/wallet/wallet.h"

#include <string_view>

#include "campus/areas/shop_base.h"
#include "engine/core/state.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/user_save_manager.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/text/number_format.h"
#include "services/analytics/analytics.h"

namespace campus {

using namespace engine;

namespace {

constexpr std::string_view kMoneyKey = "Money";
constexpr std::string_view kDiamondKey = "Diamond";

struct Balances {
  double money = 0;
  double diamond = 0;
};

struct WalletState {
  bool loaded = false;
  Balances balances;
  bool frozen = false;
  Balances snapshot;

  Event<double> onMoneyChange;
  Event<double> onLeftDiamondChange;
  Event<double> onIncomePerMinChange;
  Event<> onMoneyShake;
  Event<> onDiamondShake;
};

WalletState& Data() { return State<WalletState>(); }

Balances& LoadedBalances() {
  if (!Data().loaded) Wallet::Init();
  return Data().balances;
}

// A negative balance, or one that is not a number, fails the comparison; the saved value is set
// aside as damaged and the player starts from 0. A saved -5 therefore loads as 0.
double ReadBalance(std::string_view key) {
  const double balance = foundation::ReadSavedDouble(key);
  if (balance >= 0) return balance;
  foundation::SetAsideDamaged(key, "the balance is negative");
  return 0;
}

void WriteBalance(std::string_view key, double balance) {
  foundation::UserSaveManager::SetString(key, foundation::FormatGeneral(balance));
}

// Phrased so that a price that is not a number is never covered.
bool Covers(double balance, double price) { return price <= balance; }

void ReportDiamonds(std::string_view eventName, double amount) {
  services::Analytics::CreateEvent(eventName).Record("c", amount).Send();
}

}  // namespace

double Wallet::Money() { return LoadedBalances().money; }
double Wallet::Diamond() { return LoadedBalances().diamond; }

void Wallet::Init() {
  // AddUnique keeps a repeated Init from subscribing the trigger twice.
  ShopBase::OnLessonUpgrade().AddUnique(Process(), &OnIncomePerMinChangeTrigger);
  ShopBase::OnLessonUnlock().AddUnique(Process(), &OnIncomePerMinChangeTrigger);
  Data().loaded = true;
  ReloadSavedValues();
}

void Wallet::ReloadSavedValues() {
  Data().balances = {ReadBalance(kMoneyKey), ReadBalance(kDiamondKey)};
}

void Wallet::SaveValueToLocal() {
  WriteBalance(kMoneyKey, Money());
  WriteBalance(kDiamondKey, Diamond());
}

void Wallet::SetMoney(double value) {
  LoadedBalances().money = value;
  WriteBalance(kMoneyKey, value);
}

void Wallet::SetDiamond(double value) {
  LoadedBalances().diamond = value;
  WriteBalance(kDiamondKey, value);
}

void Wallet::Clear() {
  ClearMoney();
  ClearDiamond();
}

void Wallet::ClearMoney() { SetMoney(0); }
void Wallet::ClearDiamond() { SetDiamond(0); }

bool Wallet::AddMoney(double value, bool isShow) {
  SetMoney(Money() + value);
  if (isShow) RefreshMoney();
  return true;
}

bool Wallet::AddDiamond(double value, bool isShow) {
  SetDiamond(Diamond() + value);
  ReportDiamonds("add_gem", value);
  if (isShow) RefreshDiamond();
  return true;
}

bool Wallet::CostMoney(double value) {
  // A price equal to the balance is covered: with 100 in hand, a price of 100 leaves 0 and a price
  // of 101 is refused.
  if (!Covers(Money(), value)) return false;
  SetMoney(Money() - value);
  RefreshMoney();
  return true;
}

bool Wallet::CostDiamond(double value) {
  if (!Covers(Diamond(), value)) return false;
  SetDiamond(Diamond() - value);
  ReportDiamonds("cost_gem", value);
  // Raised directly rather than through RefreshDiamond, so that spending neither plays the diamond
  // sound nor shakes the counter.
  OnLeftDiamondChange()(Diamond());
  return true;
}

void Wallet::RefreshMoney() { OnMoneyChange()(Money()); }

void Wallet::RefreshDiamond() {
  // With no handler for the change there is no sound or shake either.
  if (!OnLeftDiamondChange().HasHandlers()) return;
  foundation::PlaySFX(foundation::SFXType::diamond);
  OnLeftDiamondChange()(Diamond());
  ShakeDiamond();
}

void Wallet::ShakeMoney() { OnMoneyShake()(); }
void Wallet::ShakeDiamond() { OnDiamondShake()(); }

void Wallet::OnIncomePerMinChangeTrigger() {
  // The total over the shops is worked out only when somebody listens.
  if (OnIncomePerMinChange().HasHandlers()) {
    OnIncomePerMinChange()(ShopBase::GetTotalShopsPerMinProfit());
  }
}

bool Wallet::freeze() { return Data().frozen; }

void Wallet::SetFreeze(bool frozen) {
  Data().frozen = frozen;
  // Each call with true takes a new snapshot, even when already frozen. Unfreezing raises no
  // event, so a counter has to be refreshed separately to catch up.
  if (frozen) Data().snapshot = LoadedBalances();
}

// Frozen at 100 and then given 50, the wallet shows 100 here while Money() is already 150.
double Wallet::ShowMoney() { return freeze() ? Data().snapshot.money : Money(); }
double Wallet::ShowDiamond() { return freeze() ? Data().snapshot.diamond : Diamond(); }

Event<double>& Wallet::OnMoneyChange() { return Data().onMoneyChange; }
Event<double>& Wallet::OnLeftDiamondChange() { return Data().onLeftDiamondChange; }
Event<double>& Wallet::OnIncomePerMinChange() { return Data().onIncomePerMinChange; }
Event<>& Wallet::OnMoneyShake() { return Data().onMoneyShake; }
Event<>& Wallet::OnDiamondShake() { return Data().onDiamondShake; }

}  // namespace campus
