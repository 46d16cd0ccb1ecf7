// The wish panel, which is its own view: the six gifts, the ad button that earns the next one, and
// the button that receives the pile as a chain of overlays, one for each kind of gift.
#pragma once

#include <array>

#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "rewards/ads/rewarded_ad.h"
#include "rewards/wishes/gift_load_data.h"

namespace foundation {
class SpriteText;
}

namespace rewards {

class GiftLoadPanelController : public engine::Component,
                                public engine::Singleton<GiftLoadPanelController> {
 public:
  GiftLoadPanelController();

  void ShowWithoutAnim();
  void HideWithoutAnim();
  void UpdateUI();
  void SetLeftTime();
  void SetGiftText();
  // The label of a gift at the present income; empty for an index that names none.
  static std::string GetTextString(int index);

  void OnClickWatchADBtn();
  void PlayAD() { ad_.Play(&node()); }
  void OnClickCloseBtn() { HideWithoutAnim(); }
  void OnClickReceiveGiftBtn();

  void Awake() override { RegisterInstance(); }
  void Start() override;

  engine::Handle<engine::Label> Title, Desc, HasWatchADNum, LeftTime, LeftTimeValue,
      WatchADBtnTitle, ReceiveGiftBtnTitle;
  engine::Handle<foundation::SpriteText> WatchADBtnSpriteText;
  engine::Handle<engine::Button> CloseBtn, WatchADBtn, ReceiveGiftBtn;
  std::array<engine::Handle<engine::Label>, kWishGiftCount> GiftTextList;
  std::array<engine::Handle<engine::Node>, kWishGiftCount> GiftImageList, GiftTickList;

 private:
  void InitUI();
  static void UpdateScene();
  void RewardDidGivenCallback();

  // The payment: money, diamonds, the small book and the big book.
  void AddGift1();
  void AddGift2();
  void AddGift3();
  void AddGift6();
  void PresentBook(int index, engine::Callback<> next);
  void EndPayment();

  RewardedAd ad_;
};

}  // namespace rewards
