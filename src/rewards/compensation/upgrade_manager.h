// The one-off compensations. Its panel offers back the diamonds spent on research and presents a
// gift from the server. Once on a device it also fills the piggy banks for the progress made before
// they existed.
#pragma once

#include "engine/core/state.h"
#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "rewards/compensation/gift_data.h"

namespace foundation {
class TranslateTextUtil;
}

namespace rewards {

class UpgradeManager : public engine::Component, public engine::Singleton<UpgradeManager> {
 public:
  static constexpr char Tag[] = "UpgradeManager";

  // For the main screen's start.
  static void GetGift();
  // The gift that waits on the device, if there is a sound one.
  static std::optional<GiftData> giftData() { return ReadStoredGift(); }
  void ShowGiftPanel();
  void onReceive();
  bool IsPanelOpening() const;

  void Awake() override;
  void Start() override { OnCheckUpgrade(); }

  engine::Handle<engine::Node> bg;
  engine::Handle<engine::Image> panelBg, diamondImg;
  engine::Handle<foundation::TranslateTextUtil> titleTrans, descTrans;
  engine::Handle<engine::Label> diamondText;
  engine::Handle<engine::Button> ReceiveBtn;
  engine::Sprite diamondSprite, coinSprite;

 private:
  void OnCheckUpgrade();
  void SetOpen(bool open);
  void ShowAmount();

  double upgradedDiamond_ = 0;
  double addCoin_ = 0;
  // The panel shows the gift and not the refund.
  bool isGift_ = false;
};

}  // namespace rewards
