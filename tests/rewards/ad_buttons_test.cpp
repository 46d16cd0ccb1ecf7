// Every button that plays a rewarded ad, by taps, with every way in which the ad can go.

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "rewards/ads/rewarded_ad.h"
#include "rewards/check_in/daily_check_manager.h"
#include "rewards/multiplier/main_ad_data.h"
#include "rewards/rewards_fixture.h"
#include "rewards/wishes/gift_load_data.h"

namespace rewards {
namespace {

struct AdButton {
  const char* name;
  const char* eventPrefix;
  // Brings the button onto the screen.
  const char* open;
  const char* button;
  // How often the reward was granted, and the counter that the unlock report reads.
  int (*granted)();
  const char* counterKey;
  bool hasNoAdDialog = true;
  bool closesOnFailure = false;
  // Closes the offer and opens it again, for a button that is checked only then.
  const char* reopen = nullptr;
  // Turns the offer down, for one that can be.
  const char* decline = nullptr;
};

void PrintTo(const AdButton& button, std::ostream* out) { *out << button.name; }

const AdButton kButtons[] = {
    {"Multiplier", "ui_double", "tap MainPanel/ADBtn", "ADPanel/ADBtn",
     [] { return MainADData::Instance().HasWatchADNum(); }, "hasWatchDoubleADNum"},
    {"Wish", "wish", "tap MainPanel/GiftLoadBtn", "GiftLoadPanel/WatchADBtn",
     [] { return GiftLoadData::Instance().HasWatchADNum(); }, nullptr},
    {"CheckIn", "sign_in", "tap MainPanel/DailyMainBtn", "DailyCheckManager/doubleAdBtn",
     DailyCheckManager::CheckInCount, nullptr, false, false,
     "tap DailyCheckManager/CloseBtn\ngone DailyCheckManager/Content\ntap MainPanel/DailyMainBtn"},
    // Two hours of income, paid twice.
    {"Offline", "ui_offline", "away 7200", "OfflineView/ADBtn",
     [] {
       return static_cast<int>(Wallet::Money() / campus::ShopBase::GetTotalShopsPerMinProfit() /
                               239);
     },
     "hasWatchOfflineADNum", true, false, nullptr, "OfflineView/CloseBtn"},
    {"Visitor", "game_vip", "look VipController\ntap VipController", "ADPopupWindow/PlayBtn",
     [] {
       return static_cast<int>(Wallet::Money() / campus::ShopBase::GetTotalShopsPerMinProfit() /
                               99);
     },
     "hasWatchVipADNum", true, true, nullptr, "ADPopupWindow/CloseBtn"},
    {"Teachers", "ui_pop_3", "tap ADPopup/ShopsBtn", "ADPopupWindow2/PlayBtn",
     [] { return campus::ShopBase::IsBoostEffectHappenning() ? 1 : 0; }, "hasWatchShopsADNum", true,
     true, nullptr, "ADPopupWindow2/CloseBtn"},
    {"Ship", "ui_pop_1", "tap ADPopup/BusBtn", "ADPopupWindow2/PlayBtn",
     [] { return Prefs().GetInt("hasWatchBusADNum"); }, "hasWatchBusADNum", true, true, nullptr,
     "ADPopupWindow2/CloseBtn"},
};

class AdButtonTest : public RewardsFixture, public testing::WithParamInterface<AdButton> {
 protected:
  AdButtonTest() {
    game.options.miscSettings["debug_car_active"] = true;
    sections["bonusCars"]["VIP_0"] = {{"probabilities", {1}},
                                      {"min_amount", {6000}},
                                      {"max_amount", {6000}},
                                      {"min_wait_time", {2}},
                                      {"max_wait_time", {2}}};
    Play("wait 10");
    Play(GetParam().open);
    Play("wait 0.5\nfits");
  }

  void Press() { Play(fmt::format("tap {}", GetParam().button)); }
  void ExpectReported(int count, std::string_view ending) {
    Play(fmt::format("events {} {}_{}", count, GetParam().eventPrefix, ending));
  }
  void ExpectGranted(int count) {
    game.Wait(3);
    EXPECT_EQ(GetParam().granted(), count);
    ExpectReported(count, "reward_given");
    if (const char* key = GetParam().counterKey) {
      EXPECT_EQ(Prefs().GetInt(key), count);
    }
  }
};

TEST_P(AdButtonTest, AWatchedAdPaysOnce) {
  Press();
  Play(fmt::format("until AdScreen\ncovered {}\ntap AdScreen/ActionBar\ngone AdScreen 6",
                   GetParam().button));
  ExpectGranted(1);
  for (const char* ending : {"ad_btn_click", "reward_show", "reward_click", "reward_close"}) {
    ExpectReported(1, ending);
  }
}

TEST_P(AdButtonTest, AnAdClosedEarlyPaysNothing) {
  Press();
  Play("wait 4\ntap AdScreen/CloseBtn\ngone AdScreen");
  ExpectGranted(0);
  ExpectReported(1, "reward_close");
}

TEST_P(AdButtonTest, AFailedAdPaysNothingAndCanBeTriedAgain) {
  Play("fail ads.play 1");
  Press();
  ExpectGranted(0);
  ExpectReported(1, "reward_abandon");
  if (GetParam().closesOnFailure) return Play(fmt::format("gone {}", GetParam().button));
  Press();
  game.Wait(6);
  ExpectGranted(1);
}

TEST_P(AdButtonTest, WithoutAnAdTheOfferStays) {
  Play("network off");
  Press();
  if (GetParam().hasNoAdDialog) Play("wait 0.5\nfits\ntap ADNotReadyPanel/Btn\nevents 1 ad_fail");
  ExpectGranted(0);
  Play("gone ADNotReadyPanel\nnetwork on");
  Press();
  game.Wait(6);
  ExpectGranted(1);
}

// Its video does not answer, and another offer asks for it meanwhile. The video plays for that
// offer, and this button takes a press again.
TEST_P(AdButtonTest, AStalledAdThatAnotherOfferTookOverLeavesTheButtonFree) {
  Play("stall ads.play");
  Press();
  Play("wait 1");
  RewardedAd other({.eventPrefix = "other", .opensNoAdDialog = false});
  ASSERT_TRUE(other.Play(nullptr));
  Play("restore ads.play\nuntil AdScreen\ngone AdScreen 8");
  ExpectGranted(0);
  if (const char* reopen = GetParam().reopen) Play(reopen);
  Press();
  Play("until AdScreen\ngone AdScreen 8");
  ExpectGranted(1);
}

INSTANTIATE_TEST_SUITE_P(Rewards, AdButtonTest, testing::ValuesIn(kButtons),
                         testing::PrintToStringParamName());

// The offers that the player can turn down.
class DeclinedAdButtonTest : public AdButtonTest {};

std::vector<AdButton> DeclinableButtons() {
  std::vector<AdButton> buttons;
  std::ranges::copy_if(kButtons, std::back_inserter(buttons),
                       [](const AdButton& button) { return button.decline != nullptr; });
  return buttons;
}

// The player turns the offer down while its video does not answer, and the video pays nothing
// later.
TEST_P(DeclinedAdButtonTest, AnOfferTurnedDownWhileItsAdWaitedIsNotPaidByIt) {
  Play("stall ads.play");
  Press();
  Play(
      fmt::format("wait 1\ntap {}\nrestore ads.play\nwait 8\ngone AdScreen 0", GetParam().decline));
  ExpectGranted(0);
}

INSTANTIATE_TEST_SUITE_P(Rewards, DeclinedAdButtonTest, testing::ValuesIn(DeclinableButtons()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace rewards
