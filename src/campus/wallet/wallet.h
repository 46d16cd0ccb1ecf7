// The player's money and diamonds, and the only place that changes them. Each balance is loaded on
// first use and written to the saved values on every change. The screens follow it through its
// events, which also carry the campus's income per minute.
#pragma once

#include "engine/core/event.h"

namespace campus {

class Wallet {
 public:
  static double Money();
  static double Diamond();

  // Follows the classrooms' events and loads both balances. The first read does this by itself.
  static void Init();
  // After a cloud download. Raises nothing.
  static void ReloadSavedValues();
  static void SaveValueToLocal();

  // These store the balance without telling anyone.
  static void SetMoney(double value);
  static void SetDiamond(double value);
  static void Clear();
  static void ClearMoney();
  static void ClearDiamond();

  // Always true. `isShow` tells the screens; AddMoney(0, true) just makes them redraw.
  static bool AddMoney(double value, bool isShow);
  static bool AddDiamond(double value, bool isShow);
  // False, with nothing changed, when the balance does not cover the price.
  static bool CostMoney(double value);
  static bool CostDiamond(double value);

  static void RefreshMoney();
  static void RefreshDiamond();
  static void ShakeMoney();
  static void ShakeDiamond();
  static void OnIncomePerMinChangeTrigger();

  // While frozen, the shown balances stay as they were, so that a counter does not jump ahead of
  // the reward that is flying towards it.
  static bool freeze();
  static void SetFreeze(bool frozen);
  static double ShowMoney();
  static double ShowDiamond();

  static engine::Event<double>& OnMoneyChange();
  static engine::Event<double>& OnLeftDiamondChange();
  static engine::Event<double>& OnIncomePerMinChange();
  static engine::Event<>& OnMoneyShake();
  static engine::Event<>& OnDiamondShake();
};

}  // namespace campus
