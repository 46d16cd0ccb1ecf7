// The view of the main screen: the counters, a button for every panel and their badges.
// MainPanelController wires and refreshes most of it; the daily check-in looks after its own button
// and the income multiplier after its badge.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {
class TopBanner;
}

namespace screens {

class MainPanel : public engine::Component {
 public:
  void SetQuestImg(bool finish);
  void PlayCoinArrowAnim();
  void PauseCoinArrowAnim();

  engine::Handle<foundation::TopBanner> topBanner;
  engine::Handle<engine::Label> CoinText;

  engine::Handle<engine::Button> CityBtn, AttributeBtn, QuestBtn, feedbackBtn, SettingBtn, ADBtn,
      DiamondUpgradeBtn, StoreBtn, CardBtn, Pig1Btn, Pig2Btn, Package1Btn, Package2Btn, MessageBtn,
      DailyMainBtn, InviteBtn, GiftLoadBtn;
  engine::Handle<engine::Node> CityBtnAlert, StoreBtnRedDot;
  engine::Sprite QuestBtnUnFinishImg, QuestBtnFinishImg;
  engine::Handle<engine::Label> Package1TimeText, Package2TimeText;
  engine::Handle<engine::Image> DailyMainHint, CoinArrow;

  // The badge's node also carries a Button.
  engine::Handle<engine::Image> BoostImage;
  engine::Handle<engine::Label> BoostLeftTime;
  std::vector<engine::Sprite> BoostSprites;

  engine::Handle<engine::Button> DebugAddMoneyBtn, DebugAddDiamondBtn, FCMButton, TestDormitoryBtn,
      TesLessonBtn, TestPortalBtn;

 private:
  engine::Tween coinArrowAnimSequence_;
};

}  // namespace screens
