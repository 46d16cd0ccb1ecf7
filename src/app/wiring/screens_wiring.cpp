// The ports that screens/ answers.

#include "app/wiring/wiring.h"
#include "engine/ui/button.h"
#include "foundation/ports.h"
#include "screens/classroom/lesson_panel_controller.h"
#include "screens/dormitory/enrollment_panel_controller.h"
#include "screens/gates/portal_panel_controller.h"
#include "screens/main/main_panel.h"
#include "screens/main/main_panel_controller.h"
#include "screens/station/train_panel_controller.h"
#include "screens/stats/stats_panel_controller.h"
#include "store/ports.h"
#include "rewards/ports.h"
#include "engine/ui/image.h"

namespace app {
namespace {

using namespace screens;

class AreaPanels : public foundation::AreaPanelsPort {
 public:
  void ShowEnrollmentPanel() override { EnrollmentPanelController::Instance()->Show(); }
  void ShowStatsPanel() override { StatsPanelController::Instance()->Show(); }
  void OpenLessonPanel(int index) override { LessonPanelController::Instance()->Open(index); }
  void ShowTrainPanel() override { TrainPanelController::Instance()->Show(); }
  void ShowPortalPanel(int index) override { PortalPanelController::Instance()->Show(index); }
};

class PiggyButton : public store::MainScreenPort {
 public:
  engine::Node* Pig1Btn() override {
    const auto controller = MainPanelController::Instance();
    return controller ? &controller->mainPanel->Pig1Btn->node() : nullptr;
  }
};

class RewardButtons : public rewards::MainScreenPort {
 public:
  rewards::BoostBadge Badge() override {
    return {View().BoostImage, View().BoostLeftTime, View().BoostSprites};
  }
  engine::Button& DailyMainBtn() override { return *View().DailyMainBtn; }
  engine::Image& DailyMainHint() override { return *View().DailyMainHint; }
  void SetQuestImg(bool finish) override { View().SetQuestImg(finish); }
  void SetMessageBtnVisible(bool visible) override {
    if (const auto controller = MainPanelController::Instance()) controller->SetMessageBtnVisible(visible);
  }

 private:
  static MainPanel& View() { return *MainPanelController::Instance()->mainPanel; }
};

}  // namespace

void WireScreens() {
  Wire<foundation::AreaPanelsPort, AreaPanels>();
  Wire<store::MainScreenPort, PiggyButton>();
  Wire<rewards::MainScreenPort, RewardButtons>();
}

}  // namespace app
