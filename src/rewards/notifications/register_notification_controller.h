// Asks the player once, in the general popup, whether reminders are welcome. It waits until two
// quests are finished and no offline earnings are on offer.
#pragma once

#include "engine/core/state.h"
#include "engine/scene/component.h"

namespace rewards {

struct Quest;

class RegisterNotificationController : public engine::Component,
                                       public engine::Singleton<RegisterNotificationController> {
 public:
  static bool hasShowRegisterPopup();

  // After the offline earnings have counted the absence.
  void OnGameSceneStart();
  void OnNoOfflineReward();
  void OnReceiveOfflineReward() { OnNoOfflineReward(); }
  void OnQuestComplete(const Quest* quest);

  void ShowRegisterPopup();
  void OnClickYes();
  void OnClickNo();

  void Awake() override;
};

}  // namespace rewards
