/*
 * Runs a cycle of load, show and reload that the network's events drive. InitAd starts the first
 * load. OnVideoLoaded stores the video and sets isRewardVideoReady_, which isRewardReady reports
 * and which blocks a second load. PlayRewardAd shows the stored video, and its events go on to the
 * callback delegates. A close clears the flag and loads again, while a failed load tries again
 * after a pause.
 */
#include "rewards/ads/ad_manager_network.h"

#include "engine/core/log.h"
#include "engine/core/state.h"
#include "engine/time/routine.h"
#include "foundation/save/user_info.h"
#include "foundation/util/internet_checker.h"
#include "platform/deployment.h"
#include "platform/prefs/key_value_store.h"

namespace rewards {
namespace {

using namespace engine;

// It belongs to the device, so the cloud save must not carry it.
constexpr char kFirstRequestedKey[] = "FirstRequested";
constexpr double kRetrySeconds = 10;
constexpr int kImageWidth = 1080;
constexpr int kImageHeight = 1920;

}  // namespace

void ADManagerNetwork::InitAd() {
  // A repeated call stops here, so it neither asks for permissions nor starts a second load.
  if (std::exchange(inited_, true)) return;
  if (platform::Prefs().GetInt(kFirstRequestedKey) == 0) {
    // Stored before the request, so the player is asked once per device, whatever the answer.
    platform::Prefs().SetInt(kFirstRequestedKey, 1);
    Use<platform::AdNetwork>().RequestPermissions();
  }
  LoadRewardAd();
}

void ADManagerNetwork::LoadRewardAd() {
  // OnVideoClosed has to clear the flag before it calls this, or the next video would never be
  // requested.
  if (isRewardVideoReady_) return Log::Error("广告已经加载");
  const platform::AdSlot slot{.slotId = GetPlaceIdString(RewardPlaceId::DragonReward),
                              .supportsDeepLinks = true,
                              .userId = foundation::UserInfo::ID(),
                              .imageWidth = kImageWidth,
                              .imageHeight = kImageHeight,
                              .orientation = platform::AdSlot::Orientation::Horizontal};
  Use<platform::AdNetwork>().LoadRewardVideo(slot, *this);
}

std::string ADManagerNetwork::GetPlaceIdString(RewardPlaceId /*rewardPlaceId*/) {
  return platform::Deployment().ad_slot_id;
}

bool ADManagerNetwork::isRewardReady(const std::string& /*placementId*/) {
  // On Android a loaded video counts as ready only while the device is online; elsewhere the flag
  // alone decides.
  const bool needsNetwork = platform::ThisDevice().Kind() == platform::PlatformKind::Android;
  return isRewardVideoReady_ &&
         (!needsNetwork || foundation::InternetChecker::IsInternetAvaiable());
}

void ADManagerNetwork::PlayRewardAd(const std::string& /*placementId*/) {
  // Tests the pointer and not the ready flag, so callers ask isRewardReady first, as
  // RewardedAd::Play does.
  if (!rewardAd_) return Log::Error("请先加载广告");
  rewardAd_->Show();
}

void ADManagerNetwork::CancelRewardAd() {
  if (rewardAd_) rewardAd_->CancelShow();
}

void ADManagerNetwork::OnVideoLoaded(std::shared_ptr<platform::RewardVideo> video) {
  Log::Info("rewardVideoAd loaded");
  // The listener is set before the move, which leaves `video` null.
  video->SetListener(*this);
  rewardAd_ = std::move(video);
  isRewardVideoReady_ = true;
}

void ADManagerNetwork::OnVideoCached() { Log::Info("rewardVideoAd cached"); }

void ADManagerNetwork::OnLoadFailed(int /*code*/, const std::string& message) {
  Log::Error("OnRewardError: {}", message);
  // Each failure schedules one new attempt, so loading goes on every ten seconds or so until a
  // video arrives.
  CallLater(this, kRetrySeconds, [this] { LoadRewardAd(); });
}

void ADManagerNetwork::OnVideoShown() {
  Log::Info("rewardVideoAd show");
  Log::Info("===> actionForSdkRewardDidOpen Callback at: ");
  rewardDidOpenCallbackDelegate_("");
}

void ADManagerNetwork::OnBarClicked() {
  Log::Info("rewardVideoAd bar click");
  rewardDidClickCallbackDelegate_("");
}

void ADManagerNetwork::OnVideoComplete() {
  Log::Info("rewardVideoAd complete");
  // Completion is what raises the given callback; OnRewardVerified only logs its values.
  rewardDidGivenCallbackDelegate_("");
}

void ADManagerNetwork::OnRewardVerified(bool verified, int amount, const std::string& name) {
  Log::Info("verify:{} amount:{} name:{}", verified, amount, name);
}

void ADManagerNetwork::OnVideoError() {
  Log::Error("rewardVideoAd error");
  rewardDidAbandonCallbackDelegate_("");
}

void ADManagerNetwork::OnVideoClosed() {
  Log::Info("rewardVideoAd close");
  rewardDidCloseCallbackDelegate_("");
  isRewardVideoReady_ = false;
  LoadRewardAd();
}

void ADManagerNetwork::OnDownload(const platform::AdDownload& download) {
  using enum platform::AdDownload::Stage;
  switch (download.stage) {
    case Active:
      return Log::Info("下载中，点击下载区域暂停");
    case Paused:
      return Log::Info("下载暂停，点击下载区域继续");
    case Failed:
      return Log::Error("下载失败，点击下载区域重新下载");
    case Finished:
      return Log::Info("下载完成，点击下载区域重新下载");
    case Installed:
      return Log::Info("安装完成，点击下载区域打开");
  }
}

}  // namespace rewards
