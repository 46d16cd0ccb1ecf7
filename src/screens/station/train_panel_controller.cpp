/*
 * Shows the station's state in the panel and passes the two upgrade buttons on to the Train
 * singleton. InitUI sets the captions and binds the handlers, and UpdateUI reads each figure
 * afresh from Train, so the panel keeps no copy of its own. A purchase that Train accepts runs
 * UpdateUI and then animates the figures it changed. Item1 stands for the speed level and Item2
 * for the number of cabins, and the numbers in the handlers' names follow that order.
 */
#include "screens/station/train_panel_controller.h"

#include "campus/areas/train.h"
#include "engine/text/label.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "foundation/guide/new_guide_helper.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/text/number_format.h"
#include "foundation/util/tools.h"
#include "foundation/widgets/sprite_text.h"
#include "foundation/widgets/ui_effect.h"
#include "foundation/widgets/ui_upgrade_anim.h"
#include "screens/areas/live_campus.h"
#include "screens/areas/panel_texts.h"
#include "screens/areas/upgrade_button.h"
#include "screens/station/train_panel.h"
#include "services/analytics/analytics.h"

namespace screens {
using namespace engine;
using campus::Train;
using foundation::NewGuideHelper;
using foundation::PlaySFX;
using foundation::SFXType;
using foundation::UIEffect;
using services::Analytics;

namespace {

// Level 3 of 12 is written as "3" and "25%": 100.0 * 3 / 12 is 25. The 100.0 comes first so that
// the division is done in floating point, as whole numbers would drop the fraction before
// FormatNumber sees it. `top` is a divisor and must be above zero.
void DrawProgress(Label& levelText, Bar& bar, Label& percent, int level, int top) {
  levelText.SetText(std::to_string(level));
  bar.SetValue(ShareOf(level, top));
  percent.SetText(foundation::FormatNumber(100.0 * level / top, "0") + "%");
}

}  // namespace

Node* TrainPanelController::GetPanel() { return &trainPanel->node(); }

void TrainPanelController::InitUI() {
  using Self = TrainPanelController;
  TrainPanel& view = *trainPanel;
  view.CloseBtn->onClick.Add(this, &Self::OnClickCloseBtn);
  Translate({{view.Title, "station_title"},
             {view.Name, "station_des_title"},
             {view.Desc, "station_des"},
             {view.Item1Name, "station_time"},
             {view.Item1Desc, "station_upgrade_des"},
             {view.Item2Name, "station_cabin"},
             {view.Item2Desc, "train_upgrade_des"},
             {view.Attr1Name, "station_cabin"},
             {view.Attr2Name, "station_time"},
             {view.Attr3Name, "std_per_min"}});
  // The first handler of each pair buys and the second reports to analytics. They have to stay
  // matched to their button, since each report reads a different figure from Train.
  BindUpgrade(*view.Item1UpgradeBtn, {this, &Self::UpgradeItem1},
              {this, &Self::OnUpgradeItem1Finish});
  BindUpgrade(*view.Item2UpgradeBtn, {this, &Self::UpgradeItem2},
              {this, &Self::OnUpgradeItem2Finish});
}

void TrainPanelController::OnShow() {
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnTrainPanelOpen);
}

void TrainPanelController::OnHide() {
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnTrainPanelClose);
}

// Safe to repeat at will is not assumed of Train's getters beyond reading; the station is asked
// for the wait and for each cost twice in one pass.
void TrainPanelController::UpdateUI() {
  TrainPanel& view = *trainPanel;
  const Train& station = Train::Instance();
  const std::string cabins = std::to_string(station.GetCurrentCabinNum());
  view.Attr1Value->SetText(cabins);
  view.Attr2Value->SetText(foundation::Tools::ConvertSecToFormat2(station.GetCurrentWaitTime()));
  view.Attr3Value->SetText(PerMinuteText(std::to_string(station.GetPerMinComeStudents())));
  view.WaitTime->SetText("Wait Time", foundation::FormatGeneral(station.GetCurrentWaitTime()));
  view.Cabin->SetText("Cabin", cabins);

  DrawProgress(*view.Item1Level, *view.Item1Scrollbar, *view.Item1Percent,
               station.GetCurrentSpeedLevel(), station.GetMaxSpeedLevel());
  // The cost is asked for at the top level too, so Train must be able to answer when there is no
  // further level to sell. ShowPriceOrTop gets the top-level test separately and doesn't infer it
  // from the cost.
  EnableIfAffordable(*view.Item1UpgradeBtn, station.GetUpgradeSpeedLevelCost());
  ShowPriceOrTop(*view.Item1UpgradeBtn, *view.Item1UpgradeCost, *view.Item1LevelMaxImg,
                 station.isReachMaxSpeedLevel(), station.GetUpgradeSpeedLevelCost());

  // Cabins have no level of their own: their number serves as the level, so Item2Level shows the
  // same figure as Attr1Value.
  DrawProgress(*view.Item2Level, *view.Item2Scrollbar, *view.Item2Percent,
               station.GetCurrentCabinNum(), station.GetMaxCabinNum());
  EnableIfAffordable(*view.Item2UpgradeBtn, station.GetUpgradeCabinNumCost());
  ShowPriceOrTop(*view.Item2UpgradeBtn, *view.Item2UpgradeCost, *view.Item2LevelMaxImg,
                 station.isReachMaxCabinNum(), station.GetUpgradeCabinNumCost());
}

// The two effects' ids are crossed, and the scene places them accordingly.
void TrainPanelController::UpgradeItem1() {
  // When Train refuses the purchase, nothing is redrawn and no effect, animation or sound plays.
  if (!Train::Instance().UpgradeSpeedLevel()) return;
  UIEffect::PlayById("UpgradeTrainCabin");
  UpdateUI();
  // A higher speed level shows in the wait and in the students per minute, so only those two
  // figures move; cabins are left still. The new texts are already in place from UpdateUI.
  trainPanel->Attr2Anim->Play();
  trainPanel->Attr3Anim->Play();
  PlaySFX(SFXType::button);
}

void TrainPanelController::UpgradeItem2() {
  if (!Train::Instance().UpgradeCabinNum()) return;
  UIEffect::PlayById("UpgradeTrainSpeed");
  UpdateUI();
  // Here the cabins and the students per minute move, and the wait stays still.
  trainPanel->Attr1Anim->Play();
  trainPanel->Attr3Anim->Play();
  PlaySFX(SFXType::button);
}

// Static, as it needs nothing from the panel: the level is read from Train at the moment the event
// is made.
void TrainPanelController::OnUpgradeItem1Finish() {
  Analytics::CreateEvent("game_station_upgrade_click")
      .Record("l", Train::Instance().GetCurrentSpeedLevel())
      .Send();
}

void TrainPanelController::OnUpgradeItem2Finish() {
  Analytics::CreateEvent("game_train_upgrade_click")
      .Record("l", Train::Instance().GetCurrentCabinNum())
      .Send();
}

void TrainPanelController::OnClickCloseBtn() {
  // The upgrade handlers redraw only the panel, so the sign on the campus is brought up to date
  // when the player leaves.
  LiveCampus::RedrawStationSign();
  Hide();
  PlaySFX(SFXType::button);
}

}  // namespace screens
