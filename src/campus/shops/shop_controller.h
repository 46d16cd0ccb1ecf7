// One shop of the street. It is grey until its countdown ends, then stays lit until the player taps
// it for a rolled reward.
#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {
class ClickAreaManager;
class MoneyShow;
}  // namespace foundation

namespace campus {

class ShopController : public engine::Component {
 public:
  enum class Status { idle, coolingdown, cash };
  enum class AwardType { money, gem };

  static constexpr engine::Color WhiteColor{1, 1, 1, 1};
  static constexpr engine::Color GreyColor{0.5f, 0.5f, 0.5f, 1};

  Status status() const { return status_; }
  void SetStatus(Status status);
  void UpdateStatus();
  void SetActiveAward(bool active);
  void OnClick();

  void Start() override;

  // A countdown always ends in money; a gem is only paid when the shop is lit without one.
  AwardType awardType = AwardType::money;
  // In engine time.
  double CashAvaiableTime = 0;
  engine::Handle<engine::Node> coinObject;
  engine::Handle<engine::Node> diamondObject;
  engine::Handle<foundation::ClickAreaManager> clickAreaManager;
  engine::Handle<engine::SpriteRenderer> shopSpriteRenderer;
  engine::Handle<foundation::MoneyShow> moneyShow;
  engine::Handle<engine::ParticleSystem> psMoney;

 private:
  Status status_ = Status::idle;
};

}  // namespace campus
