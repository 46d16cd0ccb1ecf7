/*
 * Decides when to ask about reminders and handles the answer. Three moments can lead to the
 * question: a scene start without offline earnings, the receipt of such earnings, and the
 * completion of a quest. Each checks the quest count and the asked flag before ShowRegisterPopup,
 * which may still put the question off. A yes goes to NotificationManager, which acts on it at the
 * next pause.
 */
#include "rewards/notifications/register_notification_controller.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/general_popup_panel.h"
#include "platform/prefs/key_value_store.h"
#include "rewards/notifications/notification_manager.h"
#include "rewards/offline/offline_panel_controller.h"
#include "rewards/quests/quest_controller.h"
#include "services/analytics/analytics.h"

namespace rewards {
namespace {

using foundation::GameConfig;
using foundation::GeneralPopupPanel;

// It belongs to the device, so the cloud save must not carry it.
constexpr char kAskedKey[] = "_hasShowRegisterPopupStatus";
constexpr int kQuestsBeforeAsking = 2;

}  // namespace

bool RegisterNotificationController::hasShowRegisterPopup() {
  // Reading the flag also creates it as 0 on a device that does not have it yet.
  if (!platform::Prefs().HasKey(kAskedKey)) platform::Prefs().SetInt(kAskedKey, 0);
  return platform::Prefs().GetInt(kAskedKey) == 1;
}

void RegisterNotificationController::Awake() {
  RegisterInstance();
  QuestController::OnQuestComplete().AddUnique(this,
                                               &RegisterNotificationController::OnQuestComplete);
  // When earnings are on offer at the scene start, the question is held back there and gets its
  // chance through this event.
  OfflinePanelController::OnReceiveOfflineReward().Add(
      this, &RegisterNotificationController::OnReceiveOfflineReward);
}

void RegisterNotificationController::OnGameSceneStart() {
  // Relies on the absence being counted already. Run earlier, it would judge by the saved total
  // without the latest time away.
  if (!OfflinePanelController::Instance()->IsLeaveTimeLongEnough()) OnNoOfflineReward();
}

void RegisterNotificationController::OnNoOfflineReward() {
  // At least two, where OnQuestComplete wants exactly two. A player who has finished five quests
  // and was never asked is still caught here.
  if (QuestController::Instance().hasFinishQuestNum() >= kQuestsBeforeAsking &&
      !hasShowRegisterPopup()) {
    ShowRegisterPopup();
  }
}

void RegisterNotificationController::OnQuestComplete(const Quest* quest) {
  // Only the quest that brings the count to two asks at once. If the popup is busy then, the third
  // quest does not try again, and the question waits for OnNoOfflineReward.
  if (quest && QuestController::Instance().hasFinishQuestNum() == kQuestsBeforeAsking &&
      !hasShowRegisterPopup()) {
    ShowRegisterPopup();
  }
}

void RegisterNotificationController::ShowRegisterPopup() {
  GeneralPopupPanel& popup = *GeneralPopupPanel::Instance();
  // Taking the popup over could dismiss a forced update. The question can wait.
  if (popup.IsPanelOpening()) return;
  services::Analytics::CreateEvent("push_authorization_view_show").Send();
  // Set on showing and not on answering, so a popup that goes away without an answer does not come
  // back.
  platform::Prefs().SetInt(kAskedKey, 1);

  popup.Init(GeneralPopupPanel::Type::no_yes);
  popup.GetTitleText()->SetText(GameConfig::GetTranslation("push_ask_title"));
  popup.GetMainText()->SetText(GameConfig::GetTranslation("push_ask_des"));
  popup.GetYesButtonText(0)->SetText(GameConfig::GetTranslation("push_ask_yes"));
  popup.GetNoButtonText(0)->SetText(GameConfig::GetTranslation("push_ask_no"));
  popup.GetYesButton(0)->onClick.Add(this, &RegisterNotificationController::OnClickYes);
  popup.GetNoButton(0)->onClick.Add(this, &RegisterNotificationController::OnClickNo);
  popup.Show();
}

void RegisterNotificationController::OnClickYes() {
  NotificationManager::Register();
  GeneralPopupPanel::Instance()->Hide();
}

// A no stores nothing: the opt-in stays unset, and the flag set on showing already prevents a
// second question.
void RegisterNotificationController::OnClickNo() { GeneralPopupPanel::Instance()->Hide(); }

}  // namespace rewards
