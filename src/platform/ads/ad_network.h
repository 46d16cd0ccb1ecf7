// The network that supplies rewarded videos. A video is loaded ahead of time and shown once. All
// events arrive on the main thread, never from inside the call that causes them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"

namespace platform {

struct AdSlot {
  enum class Orientation { Vertical, Horizontal };

  std::string slotId;
  bool supportsDeepLinks = false;
  std::string userId;
  int imageWidth = 0;
  int imageHeight = 0;
  Orientation orientation = Orientation::Vertical;
};

// The download of an advertised app, which the video's call-to-action bar starts and pauses.
struct AdDownload {
  enum class Stage { Active, Paused, Failed, Finished, Installed };

  Stage stage = Stage::Active;
  std::int64_t totalBytes = 0;
  std::int64_t currentBytes = 0;
  std::string fileName;
  std::string appName;
};

class RewardVideo;

class AdListener : public engine::Object {
 public:
  virtual void OnVideoLoaded(std::shared_ptr<RewardVideo> video) = 0;
  virtual void OnVideoCached() = 0;
  virtual void OnLoadFailed(int code, const std::string& message) = 0;

  virtual void OnVideoShown() = 0;
  virtual void OnBarClicked() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnRewardVerified(bool verified, int amount, const std::string& name) = 0;
  virtual void OnVideoError() = 0;
  // The last event of every video, however it went.
  virtual void OnVideoClosed() = 0;
  // There is no screen to show the video on.
  virtual void OnNoActivity() = 0;

  virtual void OnDownload(const AdDownload& download) = 0;
};

class RewardVideo {
 public:
  virtual ~RewardVideo() = default;
  // Who hears of its playing and of its download.
  virtual void SetListener(AdListener& listener) = 0;
  virtual void Show() = 0;
  // Calls off a show that has not begun, which leaves the video loaded for a later one. A video on
  // the screen plays on.
  virtual void CancelShow() = 0;
};

class AdNetwork {
 public:
  // The names of its calls in ServiceCalls.
  static constexpr char kPermissionsCall[] = "ads.permissions";
  static constexpr char kLoadCall[] = "ads.load";
  static constexpr char kPlayCall[] = "ads.play";
  static constexpr char kDownloadCall[] = "ads.download";

  virtual ~AdNetwork() = default;
  virtual void RequestPermissions() = 0;
  virtual void LoadRewardVideo(const AdSlot& slot, AdListener& listener) = 0;
};

}  // namespace platform
