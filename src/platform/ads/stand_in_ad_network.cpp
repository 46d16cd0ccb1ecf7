/*
 * Plays the part of an ad network by turning each request into a service call and reporting the
 * outcome to the listener. A load hands over a new video; showing it starts a second call, which
 * opens the AdScreen, and the screen's callbacks become listener events. Clicks on the bar drive a
 * separate download, whose state is kept in `stage_`.
 */
#include "platform/ads/stand_in_ad_network.h"

#include <utility>

#include "engine/core/state.h"
#include "engine/time/time.h"
#include "platform/ads/ad_screen.h"
#include "platform/calls/service_calls.h"

namespace platform {
namespace {

using namespace engine;
using Fault = ServiceCalls::Fault;
using Stage = AdDownload::Stage;

constexpr std::int64_t kDownloadBytes = 1 << 20;
constexpr double kDownloadSeconds = 2;

// Its pending calls keep it alive, because the listener lets go of it when the next one is loaded.
class StandInVideo : public RewardVideo,
                     public Object,
                     public std::enable_shared_from_this<StandInVideo> {
 public:
  explicit StandInVideo(ServiceCalls& calls) : calls_(calls) {}

  void SetListener(AdListener& listener) override { listener_ = listener; }

  // A repeated Show starts no second call but does undo a cancel. Show, CancelShow, Show before
  // Begin runs therefore leaves one pending call, and it plays.
  void Show() override {
    isCancelled_ = false;
    if (std::exchange(wasShown_, true)) return;
    calls_.Start(AdNetwork::kPlayCall,
                 [self = shared_from_this()](const Fault& fault) { self->Begin(fault); });
  }

  // Without an earlier Show there is nothing to call off, so the flag stays false and cannot
  // swallow a later show.
  void CancelShow() override { isCancelled_ = wasShown_; }

 private:
  void Begin(const Fault& fault) {
    if (std::exchange(isCancelled_, false)) {
      // Lets the next Show start a fresh call; the listener hears nothing of the cancelled one.
      wasShown_ = false;
      return;
    }
    if (!listener_) return;
    AdScreen* screen = TryUse<AdScreen>();
    if (!screen) listener_->OnNoActivity();
    if (fault || !screen) {
      listener_->OnVideoError();
      listener_->OnVideoClosed();
      return;
    }
    screen->Play({this, &StandInVideo::OnBarClicked}, {this, &StandInVideo::OnEnd});
    listener_->OnVideoShown();
  }

  void OnEnd(bool watched) {
    if (!listener_) return;
    if (watched) {
      listener_->OnVideoComplete();
      listener_->OnRewardVerified(true, 1, "reward");
    }
    listener_->OnVideoClosed();
  }

  void OnBarClicked() {
    if (listener_) listener_->OnBarClicked();
    // Before the first click `stage_` is empty, which matches none of these cases, so the download
    // starts, as it does again after Failed. Resuming from Paused starts no new call, since the
    // first is still waiting.
    if (stage_ == Stage::Installed) return;
    if (stage_ == Stage::Active) return Reach(Stage::Paused);
    if (stage_ != Stage::Paused) StartDownload();
    Reach(Stage::Active);
  }

  void StartDownload() {
    const auto self = shared_from_this();
    const double dueSeconds = Time::RealtimeSinceStartup() + kDownloadSeconds;
    calls_.Start(
        AdNetwork::kDownloadCall,
        [self](const Fault& fault) {
          if (fault) return self->Reach(Stage::Failed);
          self->Reach(Stage::Finished);
          self->Reach(Stage::Installed);
        },
        [self, dueSeconds] {
          // Pausing holds the download back without moving its due time: started at 10 s and
          // resumed at 15 s, it is already due.
          return self->stage_ == Stage::Active && Time::RealtimeSinceStartup() >= dueSeconds;
        });
  }

  void Reach(Stage stage) {
    stage_ = stage;
    const bool isWhole = stage == Stage::Finished || stage == Stage::Installed;
    if (!listener_) return;
    listener_->OnDownload(
        {stage, kDownloadBytes, isWhole ? kDownloadBytes : 0, "stand-in.app", "Stand-in"});
  }

  ServiceCalls& calls_;
  Handle<AdListener> listener_;
  bool wasShown_ = false;
  // The show was called off before its screen opened.
  bool isCancelled_ = false;
  std::optional<Stage> stage_;
};

}  // namespace

void StandInAdNetwork::RequestPermissions() { calls_.StartNow(kPermissionsCall); }

void StandInAdNetwork::LoadRewardVideo(const AdSlot& /*slot*/, AdListener& listener) {
  // Captures the calls and a listener handle rather than `this`; if the listener has gone by then,
  // no video is made.
  calls_.Start(kLoadCall, [&calls = calls_, to = Handle<AdListener>(listener)](const Fault& fault) {
    if (!to) return;
    if (fault) return to->OnLoadFailed(fault->code, fault->message);
    to->OnVideoLoaded(std::make_shared<StandInVideo>(calls));
    to->OnVideoCached();
  });
}

}  // namespace platform
