// The daily check-in. Once a calendar day the player takes the next entry of a repeating list, or
// watches an ad for a larger amount of it. A missed day costs nothing. The main screen's button
// appears only once the game clock can be trusted.
#pragma once

#include <vector>

#include "engine/core/state.h"
#include "rewards/ads/rewarded_ad.h"
#include "rewards/check_in/daily_check_item.h"

namespace store {
class StoreItem;
}

namespace rewards {

class DailyCheckManager : public engine::Component, public engine::Singleton<DailyCheckManager> {
 public:
  static constexpr char KEY_CHECK_IN_COUNT[] = "check_in_count";
  static constexpr char KEY_LAST_DAY_CHECK_IN[] = "last_day_check_in";

  DailyCheckManager();

  void Show();
  void Hide();
  void Refresh();
  void OnClickReceive();
  void OnClickDoubleAd();
  // Does nothing when today's reward has been taken.
  void CheckIn(bool isDouble);

  static int CheckInCount();
  // The day key of the last check-in; -1 before the first.
  static int LastDayCheckIn();
  static bool isTodayChecked();
  std::vector<DailyCheckUserItem> GetDailyCheckUserItems() const;
  engine::Sprite GetDailyCheckSprite(const DailyCheckUserItem& item) const;

  void ShowMainPanelBtn(bool isShow);
  void ShowDailyCheckMainBtnHint();

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;

  // The panel, a node with a Canvas.
  engine::Handle<engine::Node> Content;
  std::vector<DailyCheckItem> DailyCheckList;
  std::vector<engine::Handle<DailyCheckItemController>> dailyCheckItemControllerList;
  engine::Handle<engine::Node> btnArea, tomorowArea;
  engine::Handle<engine::Button> CloseBtn, ReceiveBtn, doubleAdBtn;
  engine::Handle<engine::Label> DoubleAdText;
  engine::Sprite CheckedSprite, ToCheckSprite, NAToCheckSprite, TomorowSprite, FinalDaySprite;

 private:
  static void GainCards(const std::string& cardId, int levels);
  static void GainCoinSeconds(int seconds);
  static void GainDiamond(int diamonds);
  void GainMagicBook(const std::string& storeItemId, int count);
  // One after the other, each with its own show.
  void GainMagicBookOne(const store::StoreItem& storeItem, int count);

  RewardedAd ad_;
};

}  // namespace rewards
