/*
 * Keeps the progress of the gift pile in the save. Three values are cached on first read and
 * written through by their setters, so ResetSavedValues has to drop them when the save is
 * replaced; the other two are read afresh. The first ad starts the wait, IsGiftReady tells when it
 * has run out, and ClearWatchADNum puts all five values back after a payment.
 */
#include "rewards/wishes/gift_load_data.h"

#include <algorithm>

#include "engine/core/state.h"
#include "foundation/config/game_config.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/user_save_manager.h"
#include "foundation/text/number_format.h"
#include "foundation/util/tools.h"
#include "rewards/saved_range.h"

namespace rewards {
namespace {

using foundation::Tools;
using foundation::UserSaveManager;

constexpr char kCountKey[] = "GiftLoadHasWatchADNum";
constexpr char kBeginKey[] = "GiftLoadBeginWatchADTimeStamp";
constexpr char kReceivingKey[] = "GiftLoadHasBeginReceive";
constexpr char kReceivedKey[] = "GiftLoadHasReceiveNum";
constexpr char kShownMoneyKey[] = "GiftLoadShownMoney";

}  // namespace

GiftLoadData& GiftLoadData::Instance() { return engine::State<GiftLoadData>(); }

void GiftLoadData::ResetSavedValues() {
  GiftLoadData& pile = Instance();
  pile.hasWatchADNum_.reset();
  pile.beginWatchADTimeStamp_.reset();
  pile.hasBeginReceive_.reset();
}

int GiftLoadData::HasWatchADNum() {
  // Earned uses the count as its bound in kWishGifts, so a larger saved number is cut to six.
  if (!hasWatchADNum_) hasWatchADNum_ = std::min(ReadSavedCount(kCountKey), kWishGiftCount);
  return *hasWatchADNum_;
}

void GiftLoadData::SetHasWatchADNum(int count) {
  hasWatchADNum_ = count;
  UserSaveManager::SetInt(kCountKey, count);
}

std::int64_t GiftLoadData::BeginWatchADTimeStamp() {
  if (!beginWatchADTimeStamp_) beginWatchADTimeStamp_ = ReadSavedTime(kBeginKey);
  return *beginWatchADTimeStamp_;
}

void GiftLoadData::SetBeginWatchADTimeStamp(std::int64_t timeStamp) {
  beginWatchADTimeStamp_ = timeStamp;
  UserSaveManager::SetString(kBeginKey, std::to_string(timeStamp));
}

bool GiftLoadData::HasBeginReceive() {
  if (!hasBeginReceive_) hasBeginReceive_ = foundation::ReadSavedInt(kReceivingKey) == 1;
  return *hasBeginReceive_;
}

void GiftLoadData::SetHasBeginReceive(bool begun) {
  hasBeginReceive_ = begun;
  UserSaveManager::SetInt(kReceivingKey, begun ? 1 : 0);
}

int GiftLoadData::HasReceiveNum() { return ReadSavedCount(kReceivedKey); }

void GiftLoadData::SetHasReceiveNum(int count) { UserSaveManager::SetInt(kReceivedKey, count); }

std::optional<double> GiftLoadData::ShownMoney() {
  // A negative number stands for absent, while a saved 0 counts as an amount that was shown.
  const double money = foundation::ReadSavedDouble(kShownMoneyKey, -1);
  if (money < 0) return std::nullopt;
  return money;
}

void GiftLoadData::SetShownMoney(double money) {
  UserSaveManager::SetString(kShownMoneyKey, foundation::FormatGeneral(money));
}

// The time is stamped while the count is still 0, so later ads do not restart the wait. A full
// pile stays at six.
void GiftLoadData::AddWatchADNum() {
  if (HasWatchADNum() == 0) SetBeginWatchADTimeStamp(Tools::GetUnixTimeStamp());
  SetHasWatchADNum(std::min(HasWatchADNum() + 1, kWishGiftCount));
}

void GiftLoadData::ClearWatchADNum() {
  // Once the count is 0, Earned is 0 for all kinds, so a payment still marked as begun has nothing
  // left to hand over.
  SetHasWatchADNum(0);
  SetBeginWatchADTimeStamp(0);
  SetHasReceiveNum(0);
  SetHasBeginReceive(false);
  // Empty reads as absent.
  UserSaveManager::SetString(kShownMoneyKey, "");
}

// After four ads, IncomeMinutes gives 60 + 300 = 360 and Diamonds gives 70.
int GiftLoadData::Earned(WishGift::Kind kind) {
  int sum = 0;
  for (int index = 0; index < HasWatchADNum(); ++index) {
    if (kWishGifts[index].kind == kind) sum += kWishGifts[index].amount;
  }
  return sum;
}

int GiftLoadData::GetGiftLoadWaitTimeSec() {
  return foundation::GameConfig::GetMscConfigValue<int>("GiftLoadWaitTimeSec");
}

std::int64_t GiftLoadData::LeftMilliseconds() {
  // Widened before the multiplication, because an int would overflow from 2,147,484 seconds on.
  return BeginWatchADTimeStamp() + std::int64_t{GetGiftLoadWaitTimeSec()} * 1000 -
         Tools::GetUnixTimeStamp();
}

// A full pile has to wait as well, and at exactly 0 milliseconds left the wait is still running.
bool GiftLoadData::IsGiftReady() { return HasWatchADNum() >= 1 && LeftMilliseconds() < 0; }

std::string GiftLoadData::GetLeftTimeStr() {
  if (HasWatchADNum() <= 0 || IsGiftReady()) return {};
  // Part seconds are cut off, so 1500 milliseconds count as 1 and the last moments as 0.
  const std::int64_t seconds = LeftMilliseconds() / 1000;
  return Tools::ConvertSecToFormat(static_cast<double>(seconds));
}

}  // namespace rewards
