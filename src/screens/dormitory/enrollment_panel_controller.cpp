/*
 * Shows and sells the dormitory's two upgrades, beds and enrollment, both kept in the Parking
 * singleton: its spots are the beds, its advertising is the enrollment. UpdateUI redraws
 * everything after a successful purchase, whereas UpdateUIPerSec repeats only the occupancy and
 * the button states. This controller keeps no copy of the levels or prices, so each draw reads
 * them anew.
 */
#include "screens/dormitory/enrollment_panel_controller.h"

#include "campus/areas/parking.h"
#include "engine/text/label.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "foundation/config/game_config.h"
#include "foundation/guide/new_guide_helper.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/text/number_format.h"
#include "foundation/widgets/sprite_text.h"
#include "foundation/widgets/ui_effect.h"
#include "screens/areas/live_campus.h"
#include "screens/areas/panel_texts.h"
#include "screens/areas/upgrade_button.h"
#include "screens/dormitory/enrollment_panel.h"

namespace screens {
using namespace engine;
using campus::Parking;
using foundation::GameConfig;
using foundation::NewGuideHelper;
using foundation::PlaySFX;
using foundation::SFXType;
using foundation::UIEffect;

Node* EnrollmentPanelController::GetPanel() { return &enrollmentPanel->node(); }

void EnrollmentPanelController::InitUI() {
  EnrollmentPanel& view = *enrollmentPanel;
  view.ClostBtn->onClick.Add(this, &EnrollmentPanelController::OnClickCloseBtn);
  BindUpgrade(*view.Item1UpgradeButton, {this, &EnrollmentPanelController::UpgradeItem1});
  BindUpgrade(*view.Item2UpgradeButton, {this, &EnrollmentPanelController::UpgradeItem2});
  Translate({{view.PanelTitle, "admi_title"},
             {view.Name, "admi_title"},
             {view.Desc, "admi_des"},
             {view.Percent, "dom_percent"},
             {view.Item1Name, "dom_upgrade"},
             {view.Item1Desc, "dom_upgrade_des"},
             {view.Item1ButtonTitle, "upgrade_all"},
             {view.Item2Name, "std_ad_upgrade"},
             {view.Item2Desc, "std_ad_des"},
             {view.Item2ButtonTitle, "upgrade_all"}});
}

void EnrollmentPanelController::UpdateUI() {
  EnrollmentPanel& view = *enrollmentPanel;
  const Parking& dormitory = Parking::Instance();
  const std::string beds = std::to_string(dormitory.GetParkingSpotNum());
  const std::string rate = foundation::FormatGeneral(dormitory.GetADvertiseCarComingSpeedPerMin());
  view.Bed->SetText(GameConfig::GetTranslation("dom_bed"), beds);
  // The rate goes through a translated phrase here, while the bar text below adds a fixed "/min"
  // to the same number.
  view.Student->SetText(GameConfig::GetTranslation("std_per_min"),
                        GameConfig::GetTranslation("students_per_min", {rate}));
  DrawOccupancy();

  const int bedLevel = dormitory.GetCurrentParkingLevel();
  view.Item1Level->SetText(std::to_string(bedLevel));
  // The bar measures the level against its maximum, but the text that goes with it gives the
  // number of beds, so the two need not move in step.
  view.Item1ScrollBar->SetValue(ShareOf(bedLevel, dormitory.GetMaxParkingLevel()));
  view.Item1ScrollBarText->SetText(beds);
  ShowPriceOrTop(*view.Item1UpgradeButton, *view.Item1ButtonValue, *view.Item1UpgradeMaxImg,
                 dormitory.isReachMaxParkingLevel(), dormitory.GetUpgradeParkingCost());

  const int enrollmentLevel = dormitory.GetAdvertiseLevel();
  view.Item2Level->SetText(std::to_string(enrollmentLevel));
  view.Item2ScrollBar->SetValue(ShareOf(enrollmentLevel, dormitory.GetMaxAdvertiseLevel()));
  view.Item2ScrollBarText->SetText(rate + "/min");
  ShowPriceOrTop(*view.Item2UpgradeButton, *view.Item2ButtonValue, *view.Item2UpgradeMaxImg,
                 dormitory.isReachMaxAdvertiseLevel(), dormitory.GetUpgradeAdvertiseCost());
  UpdateBtnStatus();
}

void EnrollmentPanelController::DrawOccupancy() {
  // Multiplying first keeps the share from being cut to 0 by whole-number division: 7 students in
  // 30 beds give 700 / 30, shown as 23%. The number of beds must not be 0.
  const int percent =
      LiveCampus::StudentsInDormitory() * 100 / Parking::Instance().GetParkingSpotNum();
  enrollmentPanel->PercentValue->SetText(std::to_string(percent) + "%");
}

// Split from UpdateUI so that the tick can follow changes in money without setting every label
// again.
void EnrollmentPanelController::UpdateBtnStatus() {
  const Parking& dormitory = Parking::Instance();
  EnableIfAffordable(*enrollmentPanel->Item1UpgradeButton, dormitory.GetUpgradeParkingCost());
  EnableIfAffordable(*enrollmentPanel->Item2UpgradeButton, dormitory.GetUpgradeAdvertiseCost());
}

void EnrollmentPanelController::UpdateUIPerSec() {
  // Nothing is drawn while the panel is closed.
  if (!IsPanelOpening()) return;
  UpdateBtnStatus();
  DrawOccupancy();
}

void EnrollmentPanelController::UpgradeItem1() {
  // A refused upgrade leaves the panel as it is, with no sound or effect.
  if (!Parking::Instance().UpgradeParkingLevel()) return;
  PlaySFX(SFXType::upgrade);
  UIEffect::PlayById("UpgradeBed");
  UIEffect::PlayById("BedBar");
  UpdateUI();
  // More beds also call for a redraw of the dormitory in the scene; the enrollment upgrade has no
  // such step.
  LiveCampus::RedrawDormitory();
}

void EnrollmentPanelController::UpgradeItem2() {
  if (!Parking::Instance().UpgradeAdvertiseLevel()) return;
  PlaySFX(SFXType::upgrade);
  UIEffect::PlayById("ADBar");
  UIEffect::PlayById("UpgradeAD");
  UpdateUI();
}

void EnrollmentPanelController::OnClickCloseBtn() {
  // The guide is told before the panel is hidden.
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnCloseDormitoryPanel);
  PlaySFX(SFXType::button);
  Hide();
}

}  // namespace screens
