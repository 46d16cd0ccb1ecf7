// Every button that plays a rewarded ad, by taps, with every way in which the ad can go.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <string>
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
     "hasWatchOfflineADNum"},
    {"Visitor", "game_vip", "look VipController\ntap VipController", "ADPopupWindow/PlayBtn",
     [] {
       return static_cast<int>(Wallet::Money() / campus::ShopBase::GetTotalShopsPerMinProfit() /
                               99);
     },
     "hasWatchVipADNum", true, true},
    {"Teachers", "ui_pop_3", "tap ADPopup/ShopsBtn", "ADPopupWindow2/PlayBtn",
     [] { return campus::ShopBase::IsBoostEffectHappenning() ? 1 : 0; }, "hasWatchShopsADNum", true,
     true},
    {"Ship", "ui_pop_1", "tap ADPopup/BusBtn", "ADPopupWindow2/PlayBtn",
     [] { return Prefs().GetInt("hasWatchBusADNum"); }, "hasWatchBusADNum", true, true},
};

// The visitor comes every two seconds and brings a hundred minutes of income.
class AdOfferFixture : public RewardsFixture {
 protected:
  AdOfferFixture() {
    game.options.miscSettings["debug_car_active"] = true;
    sections["bonusCars"]["VIP_0"] = {{"probabilities", {1}},
                                      {"min_amount", {6000}},
                                      {"max_amount", {6000}},
                                      {"min_wait_time", {2}},
                                      {"max_wait_time", {2}}};
  }
};

class AdButtonTest : public AdOfferFixture, public testing::WithParamInterface<AdButton> {
 protected:
  AdButtonTest() {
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

// How an offer's window can end while its video does not answer.
enum class WindowEnd { TakenAnotherWay, Closed, SceneReplaced };

struct LeftAd {
  AdButton offer;
  WindowEnd end;
  // Ends the window.
  std::string ending;
  // Brings the button back for the next press.
  std::string reopening;
  // Comes before the press, for an offer that can only be taken another way once it holds
  // something.
  const char* before = nullptr;
  // What the other way paid.
  int grantedMeanwhile = 0;
};

void PrintTo(const LeftAd& left, std::ostream* out) {
  constexpr std::array kEnds = {"TakenAnotherWay", "Closed", "SceneReplaced"};
  *out << left.offer.name << kEnds.at(static_cast<std::size_t>(left.end));
}

const AdButton kStoreBook = {
    "StoreBook",
    nullptr,
    "tap MainPanel/StoreBtn\nwait 0.5",
    "small_card_collection/BuyBtn",
    [] {
      return store::StoreDataWrapper::GetStoreItemByID("small_card_collection").GetAdWatchTimes();
    },
    nullptr};

// Every offer, each way its window can end, and the press after.
std::vector<LeftAd> LeftAds() {
  std::vector<LeftAd> cases;
  const auto add = [&cases](const AdButton& offer, const char* close, const char* reopen) {
    // After the reload the offers begin anew, as after a start.
    const std::string again = fmt::format("wait 10\n{}", offer.open);
    cases.push_back({offer, WindowEnd::Closed, close, reopen ? reopen : offer.open});
    cases.push_back({offer, WindowEnd::SceneReplaced, "", again});
  };
  const auto find = [](std::string_view name) {
    return *std::ranges::find(kButtons, name, &AdButton::name);
  };
  add(find("Multiplier"), "tap ADPanel/CloseButton", nullptr);
  add(find("Wish"), "tap GiftLoadPanel/CloseBtn", nullptr);
  add(find("CheckIn"), "tap DailyCheckManager/CloseBtn\ngone DailyCheckManager/Content", nullptr);
  // Collecting is the offline earnings' only way out; a new absence brings a new offer.
  add(find("Offline"), "tap OfflineView/CloseBtn", nullptr);
  add(find("Visitor"), "tap ADPopupWindow/CloseBtn",
      "wait 5\nlook VipController\ntap VipController");
  add(find("Teachers"), "tap ADPopupWindow2/CloseBtn", nullptr);
  add(find("Ship"), "tap ADPopupWindow2/CloseBtn", nullptr);
  add(kStoreBook, "tap StorePanel/CloseBtn", nullptr);
  // The plain reward, and tomorrow's panel.
  cases.push_back({find("CheckIn"), WindowEnd::TakenAnotherWay, "tap DailyCheckManager/ReceiveBtn",
                   "plant last_day_check_in 0\ntap DailyCheckManager/CloseBtn\n"
                   "gone DailyCheckManager/Content\ntap MainPanel/DailyMainBtn",
                   nullptr, 1});
  // The pile is received while its second ad waits, past the fixture's waiting time; its payment
  // then runs to the end.
  cases.push_back({find("Wish"), WindowEnd::TakenAnotherWay,
                   "wait 101\ntap GiftLoadPanel/ReceiveGiftBtn",
                   "until BuySuccessPanel\ntap BuySuccessPanel/BigButton\nwait 3",
                   "tap GiftLoadPanel/WatchADBtn\nuntil AdScreen\ngone AdScreen 8"});
  return cases;
}

class LeftAdTest : public AdOfferFixture, public testing::WithParamInterface<LeftAd> {
 protected:
  const AdButton& Offer() const { return GetParam().offer; }
  void Press() { Play(fmt::format("tap {}", Offer().button)); }
  std::size_t Shown() const { return Logged("rewardVideoAd show").size(); }
};

// The video that was asked for answers after the window has gone. It is never shown, nothing is
// reported or paid, and the next press plays and pays.
TEST_P(LeftAdTest, AnAdWhoseWindowHasGoneIsWithdrawn) {
  Play("wait 10");
  Play(Offer().open);
  if (GetParam().before) Play(GetParam().before);
  const int granted = Offer().granted();
  const std::size_t shown = Shown();

  Play("stall ads.play");
  Press();
  Play("wait 1\nforget");
  if (GetParam().end == WindowEnd::SceneReplaced) {
    ReloadScene();
  } else {
    Play(GetParam().ending);
  }
  Play("restore ads.play\nwait 6\ngone AdScreen 0");
  EXPECT_EQ(Shown(), shown);
  if (const char* prefix = Offer().eventPrefix) {
    for (const char* ending : {"reward_show", "reward_given", "reward_close", "reward_abandon"}) {
      Play(fmt::format("events 0 {}_{}", prefix, ending));
    }
  }
  EXPECT_EQ(Offer().granted(), granted + GetParam().grantedMeanwhile);

  Play(GetParam().reopening);
  const int beforeNextPress = Offer().granted();
  Press();
  Play("until AdScreen\ngone AdScreen 8\nwait 3");
  EXPECT_EQ(Offer().granted(), beforeNextPress + 1);
}

INSTANTIATE_TEST_SUITE_P(Rewards, LeftAdTest, testing::ValuesIn(LeftAds()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace rewards
