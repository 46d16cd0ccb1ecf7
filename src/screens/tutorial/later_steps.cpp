/*
 * Runs the tutorial's later steps as small chains of events. For each step the controller calls
 * Init, which subscribes to what the step waits for, and then Start, which shows the first hint.
 * The handlers move the hint along as panels open and close, until a finish method stores the step
 * as done and clears the pointer and the tap mask. Finishing an earlier step also asks the
 * controller to watch for those that waited on it. Init has to precede Start, because Step3_Start
 * can finish at once and would otherwise leave its handler subscribed.
 */
#include "screens/tutorial/later_steps.h"

#include <utility>

#include "campus/areas/shop_base.h"
#include "campus/cities/city_detail_window.h"
#include "campus/cities/city_panel2.h"
#include "campus/cities/city_panel2_controller.h"
#include "engine/core/log.h"
#include "foundation/hub/game_canvas_manager.h"
#include "screens/tutorial/guide_dialogue.h"
#include "screens/tutorial/user_guide_controller.h"
#include "store/store_data_wrapper.h"

namespace screens {
using namespace engine;
using campus::CityPanel2Controller;
using campus::ShopBase;

namespace {

// The lines that come before a step's own.
constexpr int kLineBeforeClassroom = 9;
// One more than kLineBeforeClassroom, because the classroom step says a single line.
constexpr int kLineBeforeCity = 10;

constexpr float kPanelSettleSeconds = 0.5f;
constexpr double kCityReadingSeconds = 5;

void HideAllPanels() { foundation::GameCanvasManager::Instance()->HideAllPanels(); }

const campus::CityDetailWindow& DetailWindow() {
  return *CityPanel2Controller::Instance()->cityPanel2->cityDetailWindow;
}

}  // namespace

// The first quest's reward

void LaterSteps::Step2_Init() {
  guide->dialogue->currentDialogIndex = kLineBeforeCity;
  Bus().Add(this, &LaterSteps::Step2_OnReceiveEvent);
}

void LaterSteps::Step2_Start() {
  HideAllPanels();
  Isolate(UIButtonTarget::MainPanelQuest);
}

void LaterSteps::Step2_OnReceiveEvent(Command command) {
  if (command == Command::OnQuestPanelOpen) {
    Isolate(UIButtonTarget::QuestPanelReceiveBtn, kPanelSettleSeconds);
  } else if (command == Command::OnQuestPanelClose) {
    // Closing the panel ends the step whether or not the reward was taken.
    Step2_OnFinish();
  }
}

void LaterSteps::Step2_OnFinish() {
  // Stored first, because Step3_StartCheckAndTrigger below returns at once while this step is not
  // marked finished.
  guide->Step2_SetFinish();
  Bus().Remove(this, &LaterSteps::Step2_OnReceiveEvent);
  guide->EndStep();
  guide->Step3_StartCheckAndTrigger();
}

// The second classroom

void LaterSteps::Step3_Init() {
  guide->dialogue->currentDialogIndex = kLineBeforeClassroom;
  ShopBase::OnLessonUnlock().Add(this, &LaterSteps::Step3_OnLessonUnlock);
}

void LaterSteps::Step3_Start() {
  // With a second classroom already open there is nothing to show, but the finish must still run,
  // since it starts the checks for the steps that follow.
  if (ShopBase::HasUnlockNum() > 1) {
    Step3_OnFinish();
    return;
  }
  // The camera stays off while the dialogue is up. Step3_ShowSite, which runs when it closes,
  // turns it on again.
  MainCamera().UpdateActived = false;
  Say(1, {this, &LaterSteps::Step3_ShowSite});
}

void LaterSteps::Step3_ShowSite() {
  MainCamera().UpdateActived = true;
  Follow(CameraTarget::classroom2);
  // The site is in the campus, so the player could not tap it with the mask still up.
  guide->SetBlockMask(false);
  Send(Command::ArrowNewLessonShow);
}

void LaterSteps::Step3_OnLessonUnlock() {
  Send(Command::ArrowNewLessonHide);
  Step3_OnFinish();
}

void LaterSteps::Step3_OnFinish() {
  guide->Step3_SetFinish();
  MainCamera().StopFollow();
  ShopBase::OnLessonUnlock().Remove(this, &LaterSteps::Step3_OnLessonUnlock);
  guide->EndStep();
  guide->StepStore_StartCheckAndTrigger();
  // This step and the store's may end in either order, so both ends try the city step. Its check
  // needs both flags, so the call that comes too early does nothing.
  guide->Step4_StartCheckAndTrigger();
}

// The first magic book

void LaterSteps::StepStore_Init() { Bus().Add(this, &LaterSteps::StepStore_OnReceiveEvent); }

void LaterSteps::StepStore_Start() {
  Log::Error("StepStore_Start");
  HideAllPanels();
  Isolate(UIButtonTarget::StoreBtn, kPanelSettleSeconds, HandFrom::Above);
  // Between two hints no mask need be up, so this flag is what keeps the controller's watchers
  // from starting another step before StepStore_OnFinish clears it.
  guide->StepStore_IsRunning = true;
  MainCamera().UpdateActived = false;
  Report("iap_guide_1");
}

void LaterSteps::StepStore_OnReceiveEvent(Command command) {
  if (command == Command::OnOpenStorePanel) {
    Log::Error("StepStore_OnOpenStorePanel");
    Isolate(UIButtonTarget::MagicBookBuyBtn, kPanelSettleSeconds);
    Report("iap_guide_2");
  } else if (command == Command::OnOpenCardBegin) {
    Log::Error("StepStore_OnOpenCardBegin");
    // A quick player has bought the book before the hand came.
    guide->StopPointing();
    Report("iap_guide_3");
  } else if (command == Command::OnOpenCardEnd) {
    Log::Error("StepStore_OnOpenCardEnd");
    StepStore_OnFinish();
    Report("iap_guide_4");
  }
}

void LaterSteps::StepStore_OnFinish() {
  Log::Error("StepStore_OnFinish");
  guide->StepStore_SetFinish();
  Bus().Remove(this, &LaterSteps::StepStore_OnReceiveEvent);
  guide->EndStep();
  guide->StepStore_IsRunning = false;
  MainCamera().UpdateActived = true;
  store::StoreDataWrapper::GetPackageStoreItem(store::PackageType::newbie).InitStatusAndCountdown();
  guide->Step4_StartCheckAndTrigger();
  // Comes after StepStore_IsRunning is cleared, because the small magic book is free while that
  // flag is set.
  store::StoreDataWrapper::UpdateStorePrice();
}

// The second city

void LaterSteps::Step4_Init() {
  guide->dialogue->currentDialogIndex = kLineBeforeCity;
  Bus().Add(this, &LaterSteps::Step4_OnReceiveEvent);
  CityPanel2Controller::OnUnlockNewCity().Add(this, &LaterSteps::Step4_OnUnlockCity);
}

void LaterSteps::Step4_Start() {
  HideAllPanels();
  Say(1, {this, [this] { Isolate(UIButtonTarget::MainPanelCity, 0, HandFrom::Above); }});
  MainCamera().UpdateActived = false;
}

void LaterSteps::Step4_OnReceiveEvent(Command command) {
  switch (command) {
    case Command::OnOpenCityPanel:
      Step4_OnOpenCityPanel();
      break;
    case Command::OnCityPanelDetailWindowOpen:
      // Details of the other cities pass without a hint and leave the step running.
      if (DetailWindow().cityIndex != kSecondCityIndex) break;
      CallLater(this, kCityReadingSeconds,
                [this] { Step4_ShowHandOnCityPanelDetailWindowCloseButton(); });
      break;
    case Command::OnCityPanelDetailWindowClose:
      if (DetailWindow().cityIndex != kSecondCityIndex) break;
      PutHandOn(UIButtonTarget::CityPanelSecondUnlockBtn);
      Step4_OnFinish();
      break;
    case Command::OnCloseCityPanel:
      // Leaving the panel without unlocking a city also counts as done, so the step is not offered
      // again.
      Step4_OnFinish();
      break;
    default:
      break;
  }
}

void LaterSteps::Step4_OnOpenCityPanel() {
  MainCamera().UpdateActived = true;
  PutHandOn(UIButtonTarget::CityPanelIconButton);
  // The exchange returns the old value: false at the first opening, so the dialogue follows, and
  // true at later ones, which get the hand alone.
  if (std::exchange(hasShowOpenCityPanelDialogue_, true)) return;
  // The map lies under the tap mask, which the dialogue raises.
  Say(2, {this, [this] { guide->SetBlockMask(false); }});
}

void LaterSteps::Step4_ShowHandOnCityPanelDetailWindowCloseButton() {
  // The window may have been closed during the wait. If the player closes it after three seconds,
  // this call still comes at five and must not place a hand.
  if (DetailWindow().IsPanelOpening()) PutHandOn(UIButtonTarget::CityPanelDetailWindowCloseButton);
}

void LaterSteps::Step4_OnFinish() {
  guide->Step4_SetFinish();
  Bus().Remove(this, &LaterSteps::Step4_OnReceiveEvent);
  guide->EndStep();
}

}  // namespace screens
