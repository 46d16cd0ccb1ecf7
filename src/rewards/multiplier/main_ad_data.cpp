/*
 * Keeps the state of a multiplier run, which is the number of ads watched and the time of the
 * first. Both are read from the save on first use, then held in memory and written back when they
 * change. No timer ends a run: HasWatchADNum compares the end with the clock whenever it is asked,
 * so other code must take the count from there and not from the field.
 */
#include "rewards/multiplier/main_ad_data.h"

#include <algorithm>

#include "campus/wallet/wallet.h"
#include "engine/core/log.h"
#include "engine/core/state.h"
#include "foundation/config/config_value.h"
#include "foundation/config/game_config.h"
#include "foundation/save/user_save_manager.h"
#include "foundation/util/tools.h"
#include "rewards/saved_range.h"
#include "store/cards/card_data_warpper.h"

namespace rewards {
namespace {

using namespace engine;
using foundation::Tools;
using foundation::UserSaveManager;

constexpr char kCountKey[] = "HasWatchADNum";
constexpr char kBeginKey[] = "BeginWatchADTimeStamp";

}  // namespace

MainADData& MainADData::Instance() { return State<MainADData>(); }

// Drops only the copies in memory, so that the next read takes the downloaded values. The config
// does not come from the save and stays.
void MainADData::ResetSavedValues() {
  Instance().beginWatchADTimeStamp_.reset();
  Instance().hasWatchADNum_.reset();
}

const MainADConfig& MainADData::config() {
  if (!config_) {
    const foundation::ConfigValue entry = foundation::GameConfig::GameData()["mainAd"];
    auto bonus = entry["bonus"].As<std::vector<double>>();
    // The maximum is the list's size less one. An empty list would make it -1, leaving back() and
    // the clamp without a valid entry.
    if (bonus.empty()) entry["bonus"].Fail("must not be empty");
    config_ = {entry["lastTimeSec"].As<double>(), std::move(bonus)};
  }
  return *config_;
}

double MainADData::GetMainADFactorByWatchADTimes(int times) {
  const int last = GetMainADMaxWatchTimes();
  if (times > last) Log::Error("GetMainADFactorByWatchADTimes times out of range");
  // With five entries the last index is 4, so 6 gives bonus[4] after the error above. A negative
  // count gives bonus[0] without one.
  return config().bonus[std::clamp(times, 0, last)];
}

double MainADData::GetMainADEffectLastTimeSec() {
  return config().lastTimeSec +
         store::CardDataWarpper::GetBonus(campus::CardType::BonusAdEffect, 0);
}

double MainADData::GetEffectLeftTimeSec() {
  if (BeginWatchADTimeStamp() == kNever || HasWatchADNum() == 0) return 0;
  // Whole seconds only: 90,500 ms count as 90, so a run of 3600 seconds still shows 3510.
  const std::int64_t passedSeconds = (Tools::GetUnixTimeStamp() - BeginWatchADTimeStamp()) / 1000;
  return GetMainADEffectLastTimeSec() - static_cast<double>(passedSeconds);
}

std::int64_t MainADData::BeginWatchADTimeStamp() {
  if (!beginWatchADTimeStamp_) beginWatchADTimeStamp_ = ReadSavedTime(kBeginKey, kNever);
  return *beginWatchADTimeStamp_;
}

int MainADData::HasWatchADNum() {
  if (!hasWatchADNum_) SetHasWatchADNum(ReadSavedCount(kCountKey));
  // Every fee asks, so the usual case is kept short.
  if (*hasWatchADNum_ == 0) return 0;
  // The stamp is in milliseconds and the duration in seconds. A start at 1,000,000 with 3600
  // seconds ends at 4,600,000.
  const double end =
      static_cast<double>(BeginWatchADTimeStamp()) + GetMainADEffectLastTimeSec() * 1000;
  if (end < static_cast<double>(Tools::GetUnixTimeStamp())) SetHasWatchADNum(0);
  return *hasWatchADNum_;
}

void MainADData::SetHasWatchADNum(int count) {
  hasWatchADNum_ = count;
  UserSaveManager::SetInt(kCountKey, count);
}

void MainADData::OnFinishWatchAdTrigger() {
  Log::Info("OnFinishWatchAdTrigger");
  // An expired run reads as 0 here, so this ad starts a new one. Within a run the stamp stays, and
  // a later ad raises the factor without adding time.
  const int count = HasWatchADNum();
  if (count == 0) {
    beginWatchADTimeStamp_ = Tools::GetUnixTimeStamp();
    UserSaveManager::SetString(kBeginKey, std::to_string(*beginWatchADTimeStamp_));
  }
  SetHasWatchADNum(count + 1);
  // Comes last, so that the income is worked out with the new count.
  campus::Wallet::OnIncomePerMinChangeTrigger();
}

}  // namespace rewards
