/*
 * Computes what a classroom costs, how fast it teaches and what it earns, and sells its upgrades.
 * The three levels in `status` drive everything: prices and rates are worked out from them and
 * from `config` on each call, so nothing has to be refreshed after an upgrade. Paid changes go
 * through the wallet first and then raise an event, while forced ones change the status silently.
 * The campus totals add up the figures of the built classrooms, which must be the first ones in
 * ShopList().
 */
#include "campus/areas/shop_base.h"

#include <algorithm>
#include <functional>
#include <span>

#include "campus/cities/city_chain.h"
#include "campus/ports.h"
#include "campus/wallet/wallet.h"
#include "engine/time/units.h"
#include "foundation/config/config_value.h"
#include "services/social/facebook_manager.h"

namespace campus {

using namespace engine;

namespace {

constexpr double kBoostedExamSeconds = 0.3;

struct ClassroomEvents {
  Event<> upgrade;
  Event<> unlock;
  Event<> bonusFactorChange;
};

double CardFactor(CardType type, int lessonIndex) {
  return Use<CardBonusPort>().GetBonus(type, lessonIndex);
}

// Classrooms are built in list order, so the built ones are the first so many.
std::span<ShopBase* const> BuiltClassrooms() {
  return std::span(ShopBase::ShopList()).first(ShopBase::HasUnlockNum());
}

double SumOverBuilt(double (ShopBase::*figure)() const) {
  double sum = 0;
  for (const ShopBase* classroom : BuiltClassrooms()) sum += (classroom->*figure)();
  return sum;
}

// Returns a position in ShopList(), since the built classrooms start at its front. With none
// built, the result is 0.
template <class Better>
int IndexOfBestFee(Better better) {
  const auto built = BuiltClassrooms();
  const auto best = std::ranges::min_element(built, better, &ShopBase::GetProductSellValue);
  return static_cast<int>(best - built.begin());
}

}  // namespace

ShopBase::ShopBase(int index) : AreaBase("lesson" + std::to_string(index + 1)), Index(index) {
  // NextBonusStep() needs an entry to point at, and a second one keeps the Last and Next steps
  // apart once all are reached.
  if (config.bonus_level.size() < 2) ConfigRecord().Fail("needs at least two bonus_level entries");
  // Each efficiency level that can be bought looks up its own salary_bonus, and the maximum is
  // read with back(), which needs a non-empty list.
  if (config.salary_bonus.empty() || config.salary_bonus.size() < config.salary_price.size()) {
    ConfigRecord().Fail("needs one salary_bonus for each salary_price");
  }
}

const std::vector<ShopBase*>& ShopBase::ShopList() { return State<AreaRegistry>().classrooms; }

ShopBase* ShopBase::GetShopByID(std::string_view key) {
  const auto found = std::ranges::find(ShopList(), key, &ShopBase::GetID);
  return found == ShopList().end() ? nullptr : *found;
}

int ShopBase::HasUnlockNum() {
  return static_cast<int>(std::ranges::count_if(ShopList(), &ShopBase::IsUnlocked));
}

// Replaces the whole status, so levels return to their defaults along with the lock. Only the
// first classroom starts out built, and no event is raised.
void ShopBase::ResetByChangeCity() {
  for (ShopBase* classroom : ShopList()) classroom->status = {.is_unlocked = classroom->Index == 0};
}

Event<>& ShopBase::OnLessonUpgrade() { return State<ClassroomEvents>().upgrade; }
Event<>& ShopBase::OnLessonUnlock() { return State<ClassroomEvents>().unlock; }
Event<>& ShopBase::OnLessonUpgradeBonusFactorChange() {
  return State<ClassroomEvents>().bonusFactorChange;
}

RoomStatus ShopBase::TopStatus() const {
  return {GetMaxProductLevel(), GetMaxEmployeeNum(), GetMaxEfficiencyLevel()};
}

// A failed payment leaves the classroom as it was. Listeners run after the flag is set, so they
// already count this classroom as built.
bool ShopBase::Unlock(bool forced) {
  if (!forced && !Wallet::CostMoney(GetUnlockCost())) return false;
  status.is_unlocked = true;
  if (!forced) OnLessonUnlock()();
  return true;
}

double ShopBase::GetUpgradeProductLevelCost() const {
  return config.GrowthCost(GetCurrentProductLevel()) *
         CardFactor(CardType::LessonUpgradeCost, Index);
}

bool ShopBase::isMoneyEnoughToUpgradeProductLevel() const {
  return Wallet::Money() >= GetUpgradeProductLevelCost();
}

bool ShopBase::UpgradeProductLevel(bool forced) {
  if (isReachMaxProductLevel()) return false;
  if (forced) {
    ++status.item_1_level;
    return true;
  }
  if (!Wallet::CostMoney(GetUpgradeProductLevelCost())) return false;
  // Must come before the increment, because reaching the step moves NextBonusStep() on. With steps
  // at 10 and 25, going from 9 to 10 compares 10 with 9 + 1 and raises the event while the level
  // still reads 9. Past the last step the two can't be equal.
  if (GetProductNextBounsLevel() == status.item_1_level + 1) OnLessonUpgradeBonusFactorChange()();
  ++status.item_1_level;
  OnLessonUpgrade()();
  return true;
}

// The number of steps reached is also the index of the next one, held at the last entry once all
// are reached: with two steps, min(2, 1) = 1.
int ShopBase::NextBonusStep() const {
  return std::min(GetCurrentLessonIndex(), static_cast<int>(config.bonus_level.size()) - 1);
}

int ShopBase::GetProductNextBounsLevel() const {
  return static_cast<int>(GetBonusLevelByLessonIndex(NextBonusStep()));
}

// With steps at 10 and 25, level 12 gives 10 here and 25 as the next step, and so does level 30.
// Below level 10 both are 10.
int ShopBase::GetProductLastBounsLevel() const {
  return static_cast<int>(GetBonusLevelByLessonIndex(std::max(NextBonusStep() - 1, 0)));
}

// Counts from the steps really reached, without the limit in NextBonusStep(). At level 30 with
// steps at 10 and 25 it gives 1, although GetProductLastBounsLevel() reads entry 0.
int ShopBase::GetProductLastBounsLevelIndex() const {
  return std::max(GetCurrentLessonIndex() - 1, 0);
}

// The cast drops any fraction, so a factor of 2.5 comes back as 2. The fee uses the full value.
int ShopBase::GetProductNextBounsFactor() const {
  return static_cast<int>(GetBonusFactorByLessonIndex(NextBonusStep()));
}

// The first teacher has no price, so entry 0 is what the second one costs.
double ShopBase::GetUpgradeEmployeeNumCost() const {
  return ListPrice(config.employee_price, GetCurrentEmployeeNum() - 1);
}

bool ShopBase::IsMoneyEnoughToUpgradeEmployeeNum() const {
  return Wallet::Money() >= GetUpgradeEmployeeNumCost();
}

bool ShopBase::UpgradeEmployeeNum(bool forced) {
  if (!forced) return BuyLevel(GetUpgradeEmployeeNumCost(), status.item_2_level, OnLessonUpgrade());
  // The forced path has no price to stop it at the top, so it needs this test.
  if (isReachMaxEmployeeNum()) return false;
  ++status.item_2_level;
  return true;
}

// Efficiency starts at 0, so the level itself is the index, without the - 1 of the teachers.
double ShopBase::GetUpgradeEfficiencyLevelCost() const {
  return ListPrice(config.salary_price, GetCurrentEfficiencyLevel());
}

bool ShopBase::isMoneyEnoughToUpgradeEfficiencyLevel() const {
  return Wallet::Money() >= GetUpgradeEfficiencyLevelCost();
}

bool ShopBase::UpgradeEfficiencyLevel() {
  return BuyLevel(GetUpgradeEfficiencyLevelCost(), status.item_3_level, OnLessonUpgrade());
}

// Level 0 has no entry and gives no bonus; level 1 reads entry 0.
double ShopBase::GetUpgradeEfficiencyLevelBonus() const {
  const int level = GetCurrentEfficiencyLevel();
  return level == 0 ? 0 : config.salary_bonus.at(level - 1);
}

double ShopBase::GetMaxUpgradeEfficiencyLevelBonus() const { return config.salary_bonus.back(); }

bool ShopBase::IsBoostEffectHappenning() { return Use<BoostPort>().IsShopsBoostHappening(); }

// The bonus divides the time and the card factor multiplies it, so a card speeds up exams with a
// factor below 1. With start_speed 10, a bonus of 0.25 and a card factor of 1, an exam takes 8
// seconds.
double ShopBase::GetSingleEmployeePerCustomerWorkTimeSecWithoutBoost() const {
  return config.start_speed / (1 + GetUpgradeEfficiencyLevelBonus()) *
         CardFactor(CardType::LessonSpeed, Index);
}

// The boost replaces the time outright, whatever the efficiency level or cards.
double ShopBase::GetSingleEmployeePerCustomerWorkTimeSecWithBoost() const {
  return IsBoostEffectHappenning() ? kBoostedExamSeconds
                                   : GetSingleEmployeePerCustomerWorkTimeSecWithoutBoost();
}

double ShopBase::GetTotalEmployeePerMinWorkingSpeed() const {
  return kSecondsPerMinute / GetSingleEmployeePerCustomerWorkTimeSecWithoutBoost() *
         GetCurrentEmployeeNum();
}

double ShopBase::GetCityTotalBonusFactor() {
  return CityChain::GetCityFactor() * CardFactor(CardType::TotalIncome, 0);
}

// The rate is an extra share, so 0.2 becomes a factor of 1.2 and 0 changes nothing.
double ShopBase::GetInviteFriendBonusFactor() {
  return services::FacebookManager::GetBuffRate() + 1;
}

// All bonuses multiply. With an output of 20, reached steps of 2 and 3 and every other factor at
// 1, the fee is 20 * 6 = 120.
double ShopBase::GetProductSellValue() const {
  const int level = GetCurrentProductLevel();
  double fee = config.BonusProduct(level) * config.Output(level);
  fee *= CardFactor(CardType::LessonIncome, Index);
  fee *= Use<BoostPort>().GetCurrentMainADFactor();
  fee *= GetCityTotalBonusFactor();
  fee *= GetInviteFriendBonusFactor();
  return fee;
}

double ShopBase::GetPerMinIncome() const {
  return GetTotalEmployeePerMinWorkingSpeed() * GetProductSellValue();
}

// Tests each classroom's own flag, while the sums below take the first HasUnlockNum() ones. Both
// agree as long as classrooms are built in order.
double ShopBase::GetTotalShopsPerMinProfit() {
  double sum = 0;
  for (const ShopBase* classroom : ShopList()) {
    if (classroom->IsUnlocked()) sum += classroom->GetPerMinIncome();
  }
  return sum;
}

double ShopBase::GetTotalShopsPerCustomerProfit() {
  return SumOverBuilt(&ShopBase::GetProductSellValue);
}

double ShopBase::GetTotalShopsPerMinWorkingSpeed() {
  return SumOverBuilt(&ShopBase::GetTotalEmployeePerMinWorkingSpeed);
}

double ShopBase::GetTotalShopsPerCustomerStayTime() {
  return SumOverBuilt(&ShopBase::GetSingleEmployeePerCustomerWorkTimeSecWithoutBoost);
}

// With std::greater the "smallest" element is the highest fee.
int ShopBase::GetMaxProductPriceIndex() { return IndexOfBestFee(std::greater()); }
int ShopBase::GetMinProductPriceIndex() { return IndexOfBestFee(std::less()); }

}  // namespace campus
