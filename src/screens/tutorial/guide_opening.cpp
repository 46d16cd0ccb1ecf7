/*
 * Plays the opening as a chain of events and callbacks. Step1_Init listens on the command bus and
 * Step1_Start fades in; after that, each arrival reported on the bus starts an explanation, whose
 * callback sends the command that moves the student on. Once the exam is over, the chain runs on
 * to the second site and the quest button, and then waits for the quest panel to open. The closing
 * of that panel ends the step through Step1_OnFinish.
 */
#include "screens/tutorial/guide_opening.h"

#include "engine/scene/node.h"
#include "foundation/hub/black_mask.h"
#include "foundation/hub/game_canvas_manager.h"
#include "rewards/quests/quest_panel_controller.h"
#include "screens/tutorial/guide_pointer.h"
#include "screens/tutorial/quest_help.h"
#include "screens/tutorial/user_guide_controller.h"

namespace screens {
using namespace engine;
using foundation::BlackMask;

namespace {

constexpr float kFadeSeconds = 2;
constexpr float kStudentFollowSpeed = 0.03f;
constexpr float kBuildingFollowSpeed = 0.05f;
constexpr double kGlideSeconds = 2;
constexpr float kQuestButtonDelaySeconds = 0.4f;
constexpr double kQuestReadingSeconds = 2;
constexpr double kProtectSeconds = 1;

}  // namespace

void GuideOpening::Step1_Init() { Bus().Add(this, &GuideOpening::Step1_OnReceiveEvent); }

void GuideOpening::Step1_Start() {
  guide->SetShadowMask(true);
  guide->SetBlockMask(true);
  // The camera is aimed while the screen is still black, so the classroom is what the fade
  // reveals. Greet is handed to the fade and starts the talking.
  Follow(CameraTarget::classroom);
  BlackMask::Instance()->PlayAnimFromBlack(kFadeSeconds, {this, &GuideOpening::Greet});
}

void GuideOpening::Step1_OnReceiveEvent(Command command) {
  switch (command) {
    case Command::FirstUnloadStudentIdle:
      // Send hands back the node that answers the command. The student is kept, because the camera
      // leaves for the dormitory and has to find the way back.
      student_ = Send(Command::FirstUnloadStudentToMove);
      MainCamera().StartFollow(student_, kStudentFollowSpeed);
      break;
    case Command::FirstDormitoryEntraceIdle:
      ExplainDormitory();
      break;
    case Command::FirstStudentBed:
      // Nothing is explained at the bed, so the student is sent on at once.
      Send(Command::FirstStudentBedToLeave);
      break;
    case Command::FirstClassroomEntraceIdle:
      ExplainClassroom();
      break;
    case Command::ExamComplete:
      Say(1, {this, &GuideOpening::ShowSecondSite});
      break;
    case Command::OnQuestPanelOpen:
      ExplainQuest();
      break;
    case Command::OnQuestGoBtnClick:
      Report("guide_force_step4_go");
      break;
    case Command::OnQuestCloseBtnClick:
      Report("guide_force_step4_close");
      // Closing the dialog may leave its go button lifted out of place, so protect gives it back a
      // second later. It does nothing if that button is no longer the lifted one.
      CallLater(this, kProtectSeconds, [this] { protect(); });
      break;
    case Command::OnQuestPanelClose:
      // The two clicks above don't end the step; only the closing of the panel does.
      guide->questHelp->GoAction1_Start();
      Step1_OnFinish();
      break;
    default:
      break;
  }
}

void GuideOpening::Greet() { Say(2, {this, &GuideOpening::CallFirstTrain}); }

void GuideOpening::CallFirstTrain() {
  // The train sets off in the dark, or it would be in before the player could see it.
  BlackMask::Instance()->OnAnimToBlackComplete.Add(this, [] {
    MainCamera().StartFollow(Send(Command::FirstTrainCome));
    BlackMask::Instance()->PlayAnimFromBlack(kFadeSeconds);
  });
  // Written last but first to happen: the screen darkens for 2 seconds, then the handler above
  // calls the train and starts the fade back. The handler has to be in place before the fade
  // begins.
  BlackMask::Instance()->PlayAnimToBlack(kFadeSeconds);
}

void GuideOpening::ExplainDormitory() {
  Report("guide_force_step1");
  // The beds cannot be seen from where the student waits.
  Follow(CameraTarget::dormitory, kBuildingFollowSpeed);
  // The student stays at the entrance until both lines are over. Then the camera turns from the
  // building back to the student.
  Say(2, {this, [this] {
            Send(Command::FirstDormitoryEntraceToMove);
            MainCamera().StartFollow(student_, kStudentFollowSpeed);
          }});
}

void GuideOpening::ExplainClassroom() {
  Report("guide_force_step2");
  Follow(CameraTarget::classroom, kBuildingFollowSpeed);
  // Unlike at the dormitory, the camera stays on the building after the student goes in.
  Say(1, {this, [] { Send(Command::FirstClassroomEntraceToMove); }});
}

void GuideOpening::ShowSecondSite() {
  Follow(CameraTarget::classroom2);
  // Gives the camera 2 seconds to reach the second site before the box opens.
  CallLater(this, kGlideSeconds, [this] { Step1_ShowDialogueOnClass2(); });
}

void GuideOpening::Step1_ShowDialogueOnClass2() {
  // The second Say sits inside the first one's callback, so the camera turns back to the classroom
  // between the two lines.
  Say(1, {this, [this] {
            Follow(CameraTarget::classroom);
            Say(1, {this, &GuideOpening::PointAtQuests});
          }});
}

void GuideOpening::PointAtQuests() {
  Report("guide_force_step3");
  Isolate(UIButtonTarget::MainPanelQuest, kQuestButtonDelaySeconds);
}

void GuideOpening::ExplainQuest() {
  // The two seconds start when the line is closed. The player is free to act meanwhile, which is
  // why Step1_ShowHandOnGoBtn checks the panel again.
  Say(1, {this,
          [this] { CallLater(this, kQuestReadingSeconds, [this] { Step1_ShowHandOnGoBtn(); }); }});
}

void GuideOpening::Step1_ShowHandOnGoBtn() {
  // The player may have found a way out of the quest dialog already.
  rewards::QuestPanelController& quests = *rewards::QuestPanelController::Instance();
  if (guide->Step1_IsFinish() || !quests.IsPanelOpening() || quests.IsPanelAnimating()) return;
  Isolate(UIButtonTarget::QuestPanelGoBtn);
}

void GuideOpening::protect() {
  guide->pointer->ForceReturnIsolateBtn(GetUIButtonObject(UIButtonTarget::QuestPanelGoBtn));
}

void GuideOpening::Step1_OnFinish() {
  // The flag comes first, so that the checks for steps 2 and 3 below already find the opening
  // finished.
  guide->Step1_SetFinish();
  // Without this, each later closing of the quest panel would finish the step again.
  Bus().Remove(this, &GuideOpening::Step1_OnReceiveEvent);
  MainCamera().StopFollow();

  foundation::GameCanvasManager& hub = *foundation::GameCanvasManager::Instance();
  hub.canEnrollmentPanelOpen = true;
  hub.canLessonPanelOpen = true;
  hub.canPortalPanelOpen = true;
  hub.canPresidentPanelOpen = true;
  hub.canTrainPanelOpen = true;

  guide->SetShadowMask(false);
  guide->EndStep();
  guide->Step2_StartCheckAndTrigger();
  guide->Step3_StartCheckAndTrigger();
}

}  // namespace screens
