// A classroom as the economy sees it: lesson level, teachers and efficiency, what the next of each
// costs, and the fee and pace that follow from them. The sum over all classrooms is the campus's
// income per minute, the unit of offline earnings, timed rewards and coin packs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "campus/areas/area_base.h"
#include "campus/areas/area_registry.h"

namespace campus {

class ShopBase : public AreaBase {
 public:
  explicit ShopBase(int index);

  // The position in this list is the lesson index that cards, screens and students go by.
  static const std::vector<ShopBase*>& ShopList();
  static ShopBase* GetShopByID(std::string_view key);
  static int HasUnlockNum();
  static void ResetByChangeCity();

  // Raised after paid upgrades and unlocks only.
  static engine::Event<>& OnLessonUpgrade();
  static engine::Event<>& OnLessonUnlock();
  // Raised just before a paid level reaches a bonus step.
  static engine::Event<>& OnLessonUpgradeBonusFactorChange();

  // Stand-ins for the test screens; players see translated names.
  static std::string GetRoomName() { return "Classroom name"; }
  static std::string GetLessonName() { return "Lesson name"; }
  static std::string GetLessonDescription() { return "Lesson description"; }

  // Here and below, `forced` skips the payment and the event.
  bool Unlock(bool forced);
  bool IsUnlocked() const { return status.is_unlocked; }
  double GetUnlockCost() const { return config.build_cost; }

  // Lesson level
  int GetCurrentProductLevel() const { return status.item_1_level; }
  int GetMaxProductLevel() const { return config.MaxLevel(); }
  bool isReachMaxProductLevel() const { return GetCurrentProductLevel() >= GetMaxProductLevel(); }
  // Finite even at the top, unlike the other two tracks.
  double GetUpgradeProductLevelCost() const;
  bool isMoneyEnoughToUpgradeProductLevel() const;
  bool UpgradeProductLevel(bool forced);

  // Bonus steps. With all of them reached, Last and Next span the final stretch, so that a bar
  // drawn between the two is full.
  int GetCurrentLessonIndex() const { return config.BonusStepsReached(GetCurrentProductLevel()); }
  int GetProductNextBounsLevel() const;
  int GetProductLastBounsLevel() const;
  int GetProductLastBounsLevelIndex() const;
  int GetProductNextBounsFactor() const;
  double GetBonusFactorByLessonIndex(int index) const { return config.bonus_parameter.at(index); }
  double GetBonusLevelByLessonIndex(int index) const { return config.bonus_level.at(index); }
  double GetLessonNum() const { return static_cast<double>(config.bonus_parameter.size()); }

  // Teachers
  int GetCurrentEmployeeNum() const { return status.item_2_level; }
  int GetMaxEmployeeNum() const { return static_cast<int>(config.employee_price.size()) + 1; }
  bool isReachMaxEmployeeNum() const { return GetCurrentEmployeeNum() >= GetMaxEmployeeNum(); }
  double GetUpgradeEmployeeNumCost() const;
  bool IsMoneyEnoughToUpgradeEmployeeNum() const;
  bool UpgradeEmployeeNum(bool forced);

  // Efficiency
  int GetCurrentEfficiencyLevel() const { return status.item_3_level; }
  int GetMaxEfficiencyLevel() const { return static_cast<int>(config.salary_price.size()); }
  bool isReachMaxEfficiencyLevel() const {
    return GetCurrentEfficiencyLevel() >= GetMaxEfficiencyLevel();
  }
  double GetUpgradeEfficiencyLevelCost() const;
  bool isMoneyEnoughToUpgradeEfficiencyLevel() const;
  bool UpgradeEfficiencyLevel();
  double GetUpgradeEfficiencyLevelBonus() const;
  double GetMaxUpgradeEfficiencyLevelBonus() const;

  // Rates and money
  double GetProductStartSellPrice() const { return config.start_sell_price; }
  int GetMaxQueue() const { return static_cast<int>(config.max_queue); }
  static bool IsBoostEffectHappenning();
  double GetSingleEmployeePerCustomerWorkTimeSecWithoutBoost() const;
  // What an exam really takes. The boost enters no other figure.
  double GetSingleEmployeePerCustomerWorkTimeSecWithBoost() const;
  double GetTotalEmployeePerMinWorkingSpeed() const;
  static double GetCityTotalBonusFactor();
  static double GetInviteFriendBonusFactor();
  // The fee that one student pays.
  double GetProductSellValue() const;
  double GetPerMinIncome() const;

  // Over the built classrooms. The first wins a tie.
  static double GetTotalShopsPerMinProfit();
  static double GetTotalShopsPerCustomerProfit();
  static double GetTotalShopsPerMinWorkingSpeed();
  static double GetTotalShopsPerCustomerStayTime();
  static int GetMaxProductPriceIndex();
  static int GetMinProductPriceIndex();

  const int Index;

 private:
  RoomStatus TopStatus() const override;
  int NextBonusStep() const;
};

// The eleven classrooms differ in nothing but their number.
template <int Number>
struct NumberedClassroom {
  static ShopBase& Instance() { return *LoadedAreas().classrooms.at(Number - 1); }
};
using Lesson1Classroom = NumberedClassroom<1>;
using Lesson2Classroom = NumberedClassroom<2>;
using Lesson3Classroom = NumberedClassroom<3>;
using Lesson4Classroom = NumberedClassroom<4>;
using Lesson5Classroom = NumberedClassroom<5>;
using Lesson6Classroom = NumberedClassroom<6>;
using Lesson7Classroom = NumberedClassroom<7>;
using Lesson8Classroom = NumberedClassroom<8>;
using Lesson9Classroom = NumberedClassroom<9>;
using Lesson10Classroom = NumberedClassroom<10>;
using Lesson11Classroom = NumberedClassroom<11>;

}  // namespace campus
