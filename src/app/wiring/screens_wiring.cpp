// The ports that screens/ answers, and the one it asks of app/.

#include "app/reporters/game_reporter.h"
#include "app/wiring/wiring.h"
#include "campus/ports.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/ports.h"
#include "rewards/ports.h"
#include "screens/classroom/lesson_panel_controller.h"
#include "screens/dormitory/enrollment_panel_controller.h"
#include "screens/gates/portal_panel_controller.h"
#include "screens/main/main_panel.h"
#include "screens/main/main_panel_controller.h"
#include "screens/ports.h"
#include "screens/settings/new_setting_panel.h"
#include "screens/station/train_panel_controller.h"
#include "screens/stats/stats_panel_controller.h"
#include "screens/tutorial/quest_help.h"
#include "screens/tutorial/user_guide_controller.h"
#include "store/ports.h"

namespace app {
namespace {

using namespace screens;

// The controllers are looked up at each call and not stored, because the adapter is made once at
// wiring and must not hold a pointer that could outlive a panel.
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
  // Null while there is no main panel controller, so the caller must test the result. The pointer
  // is borrowed, not handed over.
  engine::Node* Pig1Btn() override {
    const auto controller = MainPanelController::Instance();
    return controller ? &controller->mainPanel->Pig1Btn->node() : nullptr;
  }
};

// The badge, the daily button and hint, and the quest image go through View, which needs the main
// panel to be there. The message button can be set without one.
class RewardButtons : public rewards::MainScreenPort {
 public:
  rewards::BoostBadge Badge() override {
    return {View().BoostImage, View().BoostLeftTime, View().BoostSprites};
  }
  engine::Button& DailyMainBtn() override { return *View().DailyMainBtn; }
  engine::Image& DailyMainHint() override { return *View().DailyMainHint; }
  void SetQuestImg(bool finish) override { View().SetQuestImg(finish); }
  // Without a controller the request is dropped here, not remembered for the next panel.
  void SetMessageBtnVisible(bool visible) override {
    if (const auto controller = MainPanelController::Instance()) {
      controller->SetMessageBtnVisible(visible);
    }
  }

 private:
  static MainPanel& View() { return *MainPanelController::Instance()->mainPanel; }
};

// The flags and the switches are also asked for while there is no campus scene to remember them.

bool IsOpeningFinished() {
  // The live guide answers when there is one, otherwise a temporary GuideFlags does. Both tutorial
  // ports that ask about this step come here, so they give the same answer.
  const auto guide = UserGuideController::Instance();
  return guide ? guide->Step1_IsFinish() : GuideFlags().Step1_IsFinish();
}

class Switches : public foundation::SoundSwitchesPort {
 public:
  bool GetStatusBGM() override { return Ask(&SoundSwitches::GetStatusBGM); }
  bool GetStatusSFX() override { return Ask(&SoundSwitches::GetStatusSFX); }

 private:
  // The pointer to member names the switch once and is applied either to the live settings panel
  // or to a temporary SoundSwitches. This needs NewSettingPanel to derive from SoundSwitches. In
  // the first branch the dereference binds before the member access, so it reads as
  // (*screen).*status.
  static bool Ask(bool (SoundSwitches::*status)()) {
    const auto screen = NewSettingPanel::Instance();
    return screen ? (*screen.*status)() : (SoundSwitches().*status)();
  }
};

class OpeningState : public foundation::TutorialPort {
 public:
  bool Step1_IsFinish() override { return IsOpeningFinished(); }
};

class CampusGuide : public campus::TutorialPort {
 public:
  bool Step1_IsFinish() const override { return IsOpeningFinished(); }
  void SetBlockMask(bool show) override { UserGuideController::Instance()->SetBlockMask(show); }
};

class StoreStep : public store::TutorialPort {
 public:
  // No guide means that the step is not running, so the question can be asked at any time.
  bool StepStore_IsRunning() override {
    const auto guide = UserGuideController::Instance();
    return guide && guide->StepStore_IsRunning;
  }
  void StepStore_OnBookGranted() override {
    UserGuideController::Instance()->StepStore_OnBookGranted();
  }
};

class GoActions : public rewards::QuestHelpPort {
 public:
  void StartGoAction(int number) override {
    UserGuideController::Instance()->questHelp->StartGoAction(number);
  }
};

// The reset is a static function of GameReporter, so unlike its neighbours this adapter looks up
// no instance.
class Reporter : public ReporterPort {
 public:
  void ResetSavedValues() override { GameReporter::ResetSavedValues(); }
};

}  // namespace

// Several ports share a name across folders: TutorialPort exists in foundation, campus and store,
// MainScreenPort in store and rewards. They are distinct types with an adapter each, so the
// namespace decides which one is provided and must be spelled out.
void WireScreens() {
  Wire<foundation::AreaPanelsPort, AreaPanels>();
  Wire<store::MainScreenPort, PiggyButton>();
  Wire<rewards::MainScreenPort, RewardButtons>();
  Wire<foundation::SoundSwitchesPort, Switches>();
  Wire<foundation::TutorialPort, OpeningState>();
  Wire<campus::TutorialPort, CampusGuide>();
  Wire<store::TutorialPort, StoreStep>();
  Wire<rewards::QuestHelpPort, GoActions>();
  Wire<ReporterPort, Reporter>();
}

}  // namespace app
