// The ports that rewards/ answers.

#include "app/wiring/wiring.h"
#include "campus/ports.h"
#include "foundation/ports.h"
#include "rewards/ads/ad_manager.h"
#include "rewards/ads/rewarded_ad.h"
#include "rewards/boosts/ad_popup_controller.h"
#include "rewards/compensation/upgrade_manager.h"
#include "rewards/multiplier/main_ad_data.h"
#include "rewards/offline/offline_panel_controller.h"
#include "rewards/quests/quest_controller.h"
#include "rewards/visitor/car_data.h"
#include "store/ports.h"

namespace app {
namespace {

using namespace engine;
using namespace rewards;

// Lets a callback without arguments listen to an ad event that passes a string: the lambda takes
// the string and drops it. The callback is moved into the lambda, so the listener carries its own.
ADManagerBase::AdCallback IgnoringPlacement(Callback<> callback) {
  return {Process(), [callback = std::move(callback)](const std::string&) { callback(); }};
}

class Ads : public foundation::AdsPort {
  void Init() override { ADManager::init(); }

  // Without an ad service both callbacks are dropped, not kept for later, so the service must
  // exist before this call for the video events to be heard.
  void AddVideoListeners(Callback<> onOpen, Callback<> onClose) override {
    ADManagerBase* service = ADManager::adManagerBase();
    if (!service) return;
    service->OnRewardVideoOpen.Add(IgnoringPlacement(std::move(onOpen)));
    service->OnRewardVideoClose.Add(IgnoringPlacement(std::move(onClose)));
  }
};

// The store's ad purchases take the path of every other rewarded ad. The store reports and guards
// them itself, so this one neither reports nor opens the no-ad dialog.
class StoreAds : public store::AdPort {
  bool IsRewardReady() override { return ad_.IsReady(); }

  // One ad_ serves each play, so all five callbacks are replaced before Play starts; one left over
  // from the purchase before would otherwise answer for this one.
  void PlayRewardVideo(store::RewardCallbacks callbacks, const engine::Node* window) override {
    ad_.onOpen = std::move(callbacks.open);
    ad_.onClose = std::move(callbacks.close);
    ad_.onGiven = std::move(callbacks.given);
    ad_.onAbandon = std::move(callbacks.abandon);
    ad_.onClick = std::move(callbacks.click);
    ad_.Play(window);
  }

  RewardedAd ad_{
      {.placement = ADManagerBase::RewardPlaceId::SignInReward, .opensNoAdDialog = false}};
};

class Compensation : public foundation::CompensationPort {
  // Having no manager counts as no panel opening.
  bool IsPanelOpening() override {
    return UpgradeManager::Instance() && UpgradeManager::Instance()->IsPanelOpening();
  }
};

class Boosts : public campus::BoostPort {
  // The pointer to member picks which boost to ask about, so the shops and checkouts queries share
  // one test for a missing controller. Without a controller neither boost is happening.
  static bool IsHappening(BoostStatus ADPopupController::*status) {
    const ADPopupController* offers = ADPopupController::Instance();
    return offers && (offers->*status).IsBoostEffectHappening();
  }

  double GetCurrentMainADFactor() const override {
    return MainADData::Instance().GetCurrentMainADFactor();
  }
  bool IsShopsBoostHappening() const override {
    return IsHappening(&ADPopupController::ShopsBoostStatus);
  }
  bool IsCheckoutsBoostHappening() const override {
    return IsHappening(&ADPopupController::CheckoutsBoostStatus);
  }
  int GetBusBoostValue() override {
    return ADPopupController::Instance()->BusBoostStatus.GetEffectValue();
  }
};

// Keeps no copy of the times or values: each call goes to VanData, so there is nothing here to
// refresh after a Reset.
class StreetRewards : public campus::StreetRewardPort {
  float GetStartTime() override { return VanData::Instance().GetStartTime(); }
  float GetWaitTime() override { return VanData::Instance().GetWaitTime(); }
  void Reset() override { VanData::Instance().Reset(); }
  double GetMoneyValue() override { return VanData::Instance().GetMoneyValue(); }
  double GetDiamondValue() override { return VanData::Instance().GetDiamondValue(); }
};

class Quests : public campus::QuestPort {
  void OnLessonFinishTeachStudent(int lessonIndex) override {
    QuestController::Instance().OnLessonFinishTeachStudent(lessonIndex);
  }
};

class ExitTime : public campus::ExitTimePort {
  void RecordExitGameTimeStamp() override {
    OfflinePanelController::Instance()->RecordExitGameTimeStamp();
  }
  void OnLoadSceneTrigger() override { OfflinePanelController::Instance()->OnLoadSceneTrigger(); }
};

}  // namespace

// Ads and StoreAds answer two separate ports: the first passes listeners to the ad service, the
// second plays through a RewardedAd of its own. The overrides are private, so other code reaches
// these adapters through the port types they are wired to, not through the adapter classes.
void WireRewards() {
  Wire<foundation::AdsPort, Ads>();
  Wire<foundation::CompensationPort, Compensation>();
  Wire<campus::BoostPort, Boosts>();
  Wire<campus::StreetRewardPort, StreetRewards>();
  Wire<campus::QuestPort, Quests>();
  Wire<campus::ExitTimePort, ExitTime>();
  Wire<store::AdPort, StoreAds>();
}

}  // namespace app
