// Test screens that show an area's figures and buy its upgrades with the wallet's money: the first
// classroom, the gates and a dormitory.
#pragma once

#include <vector>

#include "campus/areas/parking.h"
#include "campus/areas/portal.h"
#include "campus/areas/shop_base.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace devtools {

class TestShopBase : public engine::Component {
 public:
  void Awake() override;
  void Start() override { Refresh(); }

  engine::Handle<engine::Button> LessonBtn, LessonManyBtn, TeacherBtn, EfficiencyBtn,
      EfficiencyManyBtn;
  engine::Handle<engine::Label> ID, LessonLevel, Teachers, StartPrice, SecondsPerStudent,
      NextBonusLevel, NextBonusFactor, Fee, StudentsPerMin, LessonCost, TeacherCost, EfficiencyCost,
      EfficiencyBonus, EfficiencyLevel;

 private:
  void Refresh();

  engine::Handle<campus::ShopBase> shop_;
};

// Starts the campus's gates over, and hires them again one by one.
class TextPortal : public engine::Component {
 public:
  void Awake() override;

  engine::Handle<engine::Button> HireBtn;
  engine::Handle<engine::Label> PortalNum, MaxPortalNum, TotalServeSpeed;
  engine::Handle<engine::Node> List;
  // Has the children UpgradeButton, UpgradeButtonText, Level, UpgradeCost and ServeSpeed.
  engine::Template RowTemplate;

 private:
  void Hire();
  void OnClickUpgradePortal(campus::Portal& gate);
  void Refresh();

  // One for each hired gate, in the order of Portal::PortalList.
  std::vector<engine::Handle<engine::Node>> rows_;
};

class TestParking : public engine::Component {
 public:
  void Awake() override;
  void Start() override { Refresh(); }

  engine::Handle<engine::Button> BedBtn, EnrollmentBtn, EnrollmentManyBtn;
  engine::Handle<engine::Label> BedLevel, Beds, EnrollmentRate, BedCost, EnrollmentCost,
      EnrollmentLevel;

 private:
  void Refresh();

  // Not the campus's, and never saved.
  campus::Parking parking_;
};

}  // namespace devtools
