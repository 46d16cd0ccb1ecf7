/*
 * Decides when each part of the tutorial runs and leaves the showing to the scripts. Loading wipes
 * a game whose opening was left unfinished; the scene's start then makes the helper components and
 * begins either the opening or the checks for the later steps. A check that passes starts a
 * watcher, a routine that polls until its step is due and nothing is in the way, then calls the
 * step's Init and Start. Finished steps call the checks again, which is how one step leads to the
 * next. The saved step flags and the running flags together keep a step from being started twice.
 */
#include "screens/tutorial/user_guide_controller.h"

#include <utility>

#include "campus/areas/parking.h"
#include "campus/areas/portal.h"
#include "campus/areas/shop_base.h"
#include "campus/areas/train.h"
#include "campus/cities/city_panel2_controller.h"
#include "campus/students/student_save.h"
#include "campus/wallet/wallet.h"
#include "engine/scene/node.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/save/user_info.h"
#include "foundation/save/user_save_manager.h"
#include "platform/prefs/key_value_store.h"
#include "rewards/quests/quest_controller.h"
#include "screens/settings/new_setting_panel.h"
#include "screens/tutorial/guide_dialogue.h"
#include "screens/tutorial/guide_opening.h"
#include "screens/tutorial/guide_pointer.h"
#include "screens/tutorial/later_steps.h"
#include "screens/tutorial/quest_help.h"
#include "screens/tutorial/user_guide_panel.h"
#include "services/update/force_update_controller.h"
#include "store/show/open_card_controller.h"
#include "store/store_data_wrapper.h"

namespace screens {
using namespace engine;
using campus::CityChain;
using campus::ShopBase;
using campus::Wallet;
using foundation::GameCanvasManager;

namespace {

constexpr double kQuestCheckSeconds = 0.5;
constexpr double kCheckSeconds = 2;

// The player keeps the identity, which is the key to an account that exists by now.
void StartGameOver() {
  campus::StudentSave::Clear();
  platform::KeyValueStore& prefs = platform::Prefs();
  // Has to be read before DeleteAll, which removes it with the rest.
  const std::string identity = prefs.GetString(foundation::UserInfo::kRecordKey);
  prefs.DeleteAll();
  // With no identity stored yet, nothing is written back, so the record stays absent instead of
  // becoming an empty one.
  if (!identity.empty()) {
    foundation::UserSaveManager::SetString(foundation::UserInfo::kRecordKey, identity);
  }
  Wallet::Clear();

  // These were loaded before the scene, and the next flush would write them back.
  ShopBase::ResetByChangeCity();
  campus::Portal::ResetByChangeCity();
  campus::Parking::ResetByChangeCity();
  campus::Train::ResetByChangeCity();
  CityChain::ResetSavedValues();
}

bool IsAnyPanelOpen() { return GameCanvasManager::Instance()->IsAnyPanelOpening(); }

bool IsFirstRewardWaiting() {
  rewards::QuestController& quests = rewards::QuestController::Instance();
  // True only between completing the very first quest and collecting its reward: no quest is
  // finished yet in the count, and the current one is complete but unpaid.
  return quests.hasFinishQuestNum() == 0 && quests.IsCurrentQuestFinish() &&
         !quests.HasGetCurrentQuestAward() && !IsAnyPanelOpen();
}

bool CanAffordSecondClassroom() {
  // The list counts from 0, so entry 1 is the second classroom.
  return Wallet::ShowMoney() >= ShopBase::ShopList().at(1)->GetUnlockCost() && !IsAnyPanelOpen();
}

bool HasThirdClassroom() { return !IsAnyPanelOpen() && ShopBase::HasUnlockNum() > 2; }

// Unlike the other conditions this one ignores open hub panels. Step4_Start hides them before it
// speaks.
bool CanAffordNextCity() { return Wallet::ShowMoney() >= CityChain::GetCityUnlockPrice(); }

}  // namespace

void UserGuideController::OnLoadingSceneStart() {
  RegisterInstance();
  if (!UserGuideClose() && !Step1_IsFinish()) StartGameOver();
}

void UserGuideController::OnGameSceneStart() {
  if (!NewUserAddMoney_IsGiven()) {
    Wallet::AddMoney(foundation::GameConfig::GetMscConfigValue<double>("NewUserAddMoneyNum"), true);
    // Set right after the money is added, so that the next scene start does not add it again.
    NewUserAddMoney_SetGive();
  }
  // The helpers are made before any step begins, since a script reaches the dialogue and the
  // pointer through this controller and the opening starts within this same call.
  pointer = node().Add<GuidePointer>(*userGuidePanel);
  dialogue = node().Add<GuideDialogue>(*userGuidePanel);
  questHelp = node().Add<QuestHelp>(*this);
  steps_ = node().Add<LaterSteps>(*this);

  StepStore_BeginMissedPackage();
  if (Step1_IsFinish()) {
    // All four can be called without regard to progress, because each returns by itself if its
    // step is done or an earlier one is missing.
    Step2_StartCheckAndTrigger();
    Step3_StartCheckAndTrigger();
    StepStore_StartCheckAndTrigger();
    Step4_StartCheckAndTrigger();
  } else {
    auto& opening = node().Add<GuideOpening>(*this);
    opening.Step1_Init();
    opening.Step1_Start();
  }
}

void UserGuideController::LateUpdate() {
  // The popup's way to the store lies under the tutorial's layer.
  if (services::ForceUpdateController::isNeedToUpdate()) userGuidePanel->SetActive(false);
}

void UserGuideController::SetBlockMask(bool active) {
  userGuidePanel->BlockClickMask->SetActive(active);
}

void UserGuideController::SetShadowMask(bool active) {
  userGuidePanel->ShadowMask->SetActive(active);
}

void UserGuideController::SetShadowMaskUI(bool active) {
  userGuidePanel->ShadowMask_ui->SetActive(active);
}

bool UserGuideController::IsUIBlocking() const {
  // The dialogue does not exist until OnGameSceneStart has made it, so the handles are tested
  // before use.
  return (userGuidePanel && userGuidePanel->BlockClickMask->ActiveSelf()) ||
         (dialogue && dialogue->IsOpen());
}

void UserGuideController::StopPointing() {
  // An isolation may be waiting or already in place, and both have to be undone. If a step ends
  // 0.2 seconds into a 0.5 second delay, there is no button to return yet, but without the cancel
  // one would be lifted 0.3 seconds later.
  pointer->CancelPendingIsolation();
  pointer->OnClickReturnObject();
}

void UserGuideController::EndStep() {
  StopPointing();
  SetBlockMask(false);
}

void UserGuideController::Step2_StartCheckAndTrigger() {
  if (Step2_IsFinish() || !Step1_IsFinish()) return;
  StartWatcher(step2_IsCheckRunning_, {kQuestCheckSeconds, IsFirstRewardWaiting,
                                       &LaterSteps::Step2_Init, &LaterSteps::Step2_Start});
}

void UserGuideController::Step3_StartCheckAndTrigger() {
  if (Step3_IsFinish() || !Step1_IsFinish() || !Step2_IsFinish()) return;
  StartWatcher(step3_IsCheckRunning_, {kCheckSeconds, CanAffordSecondClassroom,
                                       &LaterSteps::Step3_Init, &LaterSteps::Step3_Start});
}

void UserGuideController::StepStore_StartCheckAndTrigger() {
  if (StepStore_IsFinish() || !Step1_IsFinish() || !Step2_IsFinish()) return;
  StartWatcher(stepStore_IsCheckRunning_,
               {kCheckSeconds, HasThirdClassroom, &LaterSteps::StepStore_Init,
                &LaterSteps::StepStore_Start});
}

void UserGuideController::StepStore_OnBookGranted() { StepStore_SetFinish(); }

void UserGuideController::StepStore_BeginMissedPackage() {
  if (UserGuideClose() || !StepStore_IsFinish()) return;
  store::StoreItem& package =
      store::StoreDataWrapper::GetPackageStoreItem(store::PackageType::newbie);
  // StepStore_OnFinish gives the package its status, so a missing one shows that this end was
  // never reached. The test also keeps a countdown already under way from being started again.
  if (!package.HasStatus()) package.InitStatusAndCountdown();
}

void UserGuideController::Step4_StartCheckAndTrigger() {
  const bool areOthersDone =
      Step1_IsFinish() && Step2_IsFinish() && Step3_IsFinish() && StepStore_IsFinish();
  // A player who already has a second city needs no lesson in unlocking one.
  if (Step4_IsFinish() || !areOthersDone || CityChain::HasUnlockCityNum() > 1) return;
  StartWatcher(step4_IsCheckRunning_, {kCheckSeconds, CanAffordNextCity, &LaterSteps::Step4_Init,
                                       &LaterSteps::Step4_Start});
}

void UserGuideController::StartWatcher(bool& isCheckRunning, Watch watch) {
  // The exchange sets the caller's member and returns its old value, so a second call finds true
  // and starts nothing. The flag is not lowered when the routine ends, which limits each step to
  // one watcher for the life of this component.
  if (!std::exchange(isCheckRunning, true)) StartRoutine(CheckAndTrigger(watch));
}

// The watch is taken by value because the routine outlives the call that passed it, and a
// reference to the caller's temporary would dangle after the first wait.
Routine UserGuideController::CheckAndTrigger(Watch watch) {
  do {
    // The wait comes before the test, so a step that is due at once still starts one interval
    // late. With a 2 second interval, money that suffices at 3 seconds is noticed at about 4.
    co_await Seconds(watch.intervalSeconds);
  } while (!MayInterrupt() || !watch.isDue());
  (*steps_.*watch.init)();
  (*steps_.*watch.start)();
}

// A step can close the hub's panels and nothing else. Started over another step or another kind of
// window, it would point at something that the player cannot see.
bool UserGuideController::MayInterrupt() const {
  // The mask can be up for a hub panel, which a step is able to close. If it is up while no hub
  // panel is open, some other window owns it.
  const bool isOtherWindowOpen =
      GameCanvasManager::Instance()->Mask->ActiveSelf() && !IsAnyPanelOpen();
  return !IsUIBlocking() && !StepStore_IsRunning && !isOtherWindowOpen &&
         !NewSettingPanel::Instance()->IsOpen() &&
         !store::OpenCardController::Instance()->isShow() &&
         !campus::CityPanel2Controller::Instance()->isRunningUnlockCity;
}

}  // namespace screens
