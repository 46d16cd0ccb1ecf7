/*
 * Shows the figures of a shop, the portals and a parking area, and turns button taps into
 * upgrades. Each screen wires its buttons in Awake and then redraws all its labels from the area
 * object after a tap, so no figure is cached here. The shop and parking screens share one purchase
 * loop, while the portal screen adds a row for each hired gate and pairs rows with gates by index.
 */
#include "devtools/test_screens/area_tests.h"

#include <fmt/core.h>

#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/config/game_config.h"
#include "foundation/util/tools.h"

namespace devtools {
using namespace engine;
using campus::Portal;

namespace {

constexpr int kManyLessonLevels = 110;
constexpr int kManyLevels = 10;
constexpr float kRowX = 300;
constexpr float kRowPitch = 150;

void Show(Label& label, int count) { label.SetText(std::to_string(count)); }
void Show(Label& label, double amount) {
  label.SetText(foundation::Tools::ConvertToReadableString(amount));
}

// There is no way back: nothing here makes a retired button interactable again. Calling it twice
// is harmless, which matters because the refreshes repeat it on every redraw once a maximum is
// reached.
void Retire(Button& button, std::string_view mark) {
  button.interactable = false;
  button.node().GetInChildren<Label>()->SetText(mark);
}

// A tap buys so many levels, or as many as the money and the track allow, and then redraws.
template <class Screen, class Buy>
void BindPurchase(Button& button, int levels, Buy buy, Screen* screen, void (Screen::*refresh)()) {
  // The handler copies buy and the pointers, so it can run long after this call returns. The
  // redraw happens even if nothing was bought.
  button.onClick.Add(screen, [=] {
    // The count is tested before buy, so no purchase is made beyond the requested number. With
    // levels = 10 and money for 4, buy succeeds four times, fails on the fifth call and ends the
    // loop.
    for (int bought = 0; bought < levels && buy();) ++bought;
    (screen->*refresh)();
  });
}

}  // namespace

void TestShopBase::Awake() {
  foundation::GameConfig::init();
  // Has to be set before Start, whose Refresh dereferences it. The handlers below reach the shop
  // through this, so they use whatever shop_ holds when tapped.
  shop_ = campus::ShopBase::ShopList().at(0);
  const auto lesson = [this] { return shop_->UpgradeProductLevel(false); };
  const auto teacher = [this] { return shop_->UpgradeEmployeeNum(false); };
  const auto efficiency = [this] { return shop_->UpgradeEfficiencyLevel(); };
  BindPurchase(*LessonBtn, 1, lesson, this, &TestShopBase::Refresh);
  BindPurchase(*LessonManyBtn, kManyLessonLevels, lesson, this, &TestShopBase::Refresh);
  BindPurchase(*TeacherBtn, 1, teacher, this, &TestShopBase::Refresh);
  BindPurchase(*EfficiencyBtn, 1, efficiency, this, &TestShopBase::Refresh);
  BindPurchase(*EfficiencyManyBtn, kManyLevels, efficiency, this, &TestShopBase::Refresh);
}

void TestShopBase::Refresh() {
  const campus::ShopBase& shop = *shop_;
  ID->SetText(shop.GetID());
  Show(*LessonLevel, shop.GetCurrentProductLevel());
  Teachers->SetText(fmt::format("{}/{}", shop.GetCurrentEmployeeNum(), shop.GetMaxEmployeeNum()));
  Show(*StartPrice, shop.GetProductStartSellPrice());
  Show(*SecondsPerStudent, shop.GetSingleEmployeePerCustomerWorkTimeSecWithoutBoost());
  Show(*NextBonusLevel, shop.GetProductNextBounsLevel());
  Show(*NextBonusFactor, shop.GetProductNextBounsFactor());
  Show(*Fee, shop.GetProductSellValue());
  Show(*StudentsPerMin, shop.GetTotalEmployeePerMinWorkingSpeed());
  Show(*LessonCost, shop.GetUpgradeProductLevelCost());
  Show(*TeacherCost, shop.GetUpgradeEmployeeNumCost());
  Show(*EfficiencyCost, shop.GetUpgradeEfficiencyLevelCost());
  Show(*EfficiencyBonus, shop.GetUpgradeEfficiencyLevelBonus());
  Show(*EfficiencyLevel, shop.GetCurrentEfficiencyLevel());

  // Reaching the maximum level retires both lesson buttons, since the single and the bulk purchase
  // raise the same level.
  if (shop.isReachMaxProductLevel()) {
    Retire(*LessonBtn, "x");
    Retire(*LessonManyBtn, "x");
  }
  if (shop.isReachMaxEmployeeNum()) Retire(*TeacherBtn, "x");
  if (shop.isReachMaxEfficiencyLevel()) {
    Retire(*EfficiencyBtn, "x");
    Retire(*EfficiencyManyBtn, "x");
  }
}

void TextPortal::Awake() {
  foundation::GameConfig::init();
  // The reset comes before the first Hire, which unlocks the gate at index 0, so the screen opens
  // with one row already hired.
  Portal::ResetByChangeCity();
  HireBtn->onClick.Add(this, &TextPortal::Hire);
  Hire();
}

void TextPortal::Hire() {
  // The number of rows doubles as the index of the next gate: with two rows present, this takes
  // the gate at index 2. The row must therefore be added only after the gate and its offset have
  // been worked out.
  Portal& gate = *Portal::PortalList().at(rows_.size());
  gate.Unlock(true);
  Node& row = List->Instantiate(RowTemplate, fmt::format("Portal{}", gate.PortalId));
  // Offsets are measured from the template's own height, so the first row stays there and the
  // third, with two rows before it, lies 300 lower.
  const float below = kRowPitch * static_cast<float>(rows_.size());
  row.SetAnchoredPosition({kRowX, row.AnchoredPosition().y - below});
  // The handler keeps a reference to the gate itself, so the gate must outlive the row's button.
  row.Find("UpgradeButton")->Get<Button>()->onClick.Add(this, [this, &gate] {
    OnClickUpgradePortal(gate);
  });
  rows_.emplace_back(row);
  // Checked after the new row is counted, so the button is retired by the very hire that reaches
  // the maximum.
  if (std::ssize(rows_) >= Portal::GetMaxHirePortalNum()) Retire(*HireBtn, "X");
  Refresh();
}

void TextPortal::OnClickUpgradePortal(Portal& gate) {
  Log::Info("OnClickUpgradePortal");
  gate.Upgrade();
  Refresh();
}

void TextPortal::Refresh() {
  Show(*PortalNum, static_cast<int>(rows_.size()));
  Show(*MaxPortalNum, Portal::GetMaxHirePortalNum());
  Show(*TotalServeSpeed, Portal::GetTotalServeCustomerSpeedPerMin());
  // Row and gate share an index, so the order of PortalList must not change while rows exist. All
  // rows are redrawn after a single upgrade too.
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    const Portal& gate = *Portal::PortalList()[index];
    const Node& row = *rows_[index];
    Show(*row.Find("Level")->Get<Label>(), gate.GetLevel());
    Show(*row.Find("UpgradeCost")->Get<Label>(), gate.GetUpgradeCost());
    Show(*row.Find("ServeSpeed")->Get<Label>(), gate.GetServeCustomerSpeedPerMin());
    if (gate.isReachMaxLevel()) Retire(*row.Find("UpgradeButton")->Get<Button>(), "X");
  }
}

// Both enrollment buttons share one upgrade and differ only in how many levels a tap attempts. No
// button is retired on this screen; a tap that buys nothing just redraws.
void TestParking::Awake() {
  const auto beds = [this] { return parking_.UpgradeParkingLevel(); };
  const auto enrollment = [this] { return parking_.UpgradeAdvertiseLevel(); };
  BindPurchase(*BedBtn, 1, beds, this, &TestParking::Refresh);
  BindPurchase(*EnrollmentBtn, 1, enrollment, this, &TestParking::Refresh);
  BindPurchase(*EnrollmentManyBtn, kManyLevels, enrollment, this, &TestParking::Refresh);
}

void TestParking::Refresh() {
  Show(*BedLevel, parking_.GetCurrentParkingLevel());
  Show(*Beds, parking_.GetParkingSpotNum());
  Show(*EnrollmentRate, parking_.GetADvertiseCarComingSpeedPerMin());
  Show(*BedCost, parking_.GetUpgradeParkingCost());
  Show(*EnrollmentCost, parking_.GetUpgradeAdvertiseCost());
  Show(*EnrollmentLevel, parking_.GetAdvertiseLevel());
}

}  // namespace devtools
