// The VIP visitor, who lands in the campus after a random wait and stays until tapped. Its window
// offers a rolled reward for a watched ad. Every scene load starts it over.
#pragma once

#include <cstdint>

#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "rewards/ads/rewarded_ad.h"

namespace engine {
class HitBox;
}
namespace foundation {
class ClickAreaManager;
}

namespace rewards {

class VipController : public engine::Component {
 public:
  enum class Status { idle, coolingdown, cash };
  enum class AwardType { money, gem };

  VipController();

  static engine::Event<>& OnADWatchComplete();

  Status status() const { return status_; }
  void OnClick();
  void PlayAD();
  void OnClickClose();
  // Closes the window and sends the visitor away.
  void Close();

  void Awake() override { SetStatus(Status::idle); }
  void Start() override;
  void Update() override;

  engine::Handle<engine::Node> readyLook;
  engine::Handle<engine::HitBox> tapCollider;
  engine::Handle<foundation::ClickAreaManager> clickAreaManager;

 private:
  void SetStatus(Status status);
  void Check(double now);
  void OpenWindow();
  double AwardValue() const;
  void RewardDidGivenCallback();
  void Describe(AdStep step, services::AnalyticsEvent& event) const;

  RewardedAd ad_;
  Status status_ = Status::idle;
  AwardType awardType_ = AwardType::money;
  // In seconds of engine time.
  float waitStartTime_ = 0;
  float waitTime_ = 0;
  double lastCheckTime_ = 0;
  double cashAvaiableTime_ = 0;
  // When it last landed, in milliseconds on the game clock.
  std::int64_t showTimeStamp_ = -1;
};

}  // namespace rewards
