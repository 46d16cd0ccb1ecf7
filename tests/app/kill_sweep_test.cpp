// Kills the game at the frames of every flow that grants something, from the tap to the end of its
// animation, starts it again and checks that the reward was granted exactly once, or not at all and
// is still offered. CTest kills at a sample of frames; with KILL_EVERY_FRAME=1 in the environment
// (tools/soak.sh) at each one.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "campus/cities/city_chain.h"
#include "campus/shops/shop_controller.h"
#include "campus/wallet/wallet.h"
#include "devtools/scratch_folder.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/config/text_asset_helper.h"
#include "foundation/widgets/coin_animation.h"
#include "platform/prefs/key_value_store.h"
#include "playtest/playthrough.h"
#include "playtest/sight.h"
#include "rewards/check_in/daily_check_manager.h"
#include "rewards/multiplier/main_ad_data.h"
#include "rewards/quests/quest_controller.h"
#include "rewards/wishes/gift_load_data.h"
#include "screens/tutorial/user_guide_controller.h"
#include "store/cards/card_controller.h"
#include "store/store_data_wrapper.h"

namespace {

using campus::Wallet;
using store::StoreDataWrapper;
using Tally = std::vector<double>;

// Thrown between two frames to stop the flow there.
struct KillHere {};

struct Flow {
  std::string name;
  // From a new game to the moment before the tap. It runs again before each kill.
  std::string setup;
  // From the tap to the end of the animation.
  std::string flow;
  // What the flow grants, and what it costs, as the running game holds it.
  std::function<Tally()> tally;
  // Whether the flow can still be taken.
  std::function<bool()> offered;
  // Money also grows by itself; this share of the reward is let pass.
  double slack = 0;
  // The tutorial is off but for the flows that are part of it.
  bool withTutorial = false;
  // It can be bought again, so that being offered after it was granted is right.
  bool repeatable = false;
  // A roll that ends with the game, killed or not, and comes again later.
  bool transient = false;
  // Laid over the shipped game data, in both its variants.
  std::string gameData = "{}";
};

// For the names of the tests.
void PrintTo(const Flow& flow, std::ostream* out) { *out << flow.name; }

int OwnedCopies() {
  int copies = 0;
  for (const store::Card& card : store::CardController::Instance().cards) {
    copies += card.GetOwnedCardNum();
  }
  return copies;
}

int FreeBooks() {
  return StoreDataWrapper::GetStoreItemFreeNum(store::kSmallBookId) +
         StoreDataWrapper::GetStoreItemFreeNum(store::kBigBookId);
}

const store::StoreItem& SmallBook() {
  return StoreDataWrapper::GetStoreItemByID(store::kSmallBookId);
}

long ReadyShops() {
  return std::ranges::count(engine::Scenes::Root().GetAllInChildren<campus::ShopController>(),
                            campus::ShopController::Status::cash, &campus::ShopController::status);
}

bool Shown(const std::string& path) { return playtest::FindShown(path) != nullptr; }

// What a restart is given before it is looked at: a purchase left unfinished comes again and the
// rest of a payment is paid.
constexpr double kSettleSeconds = 4;

struct Outcome {
  Tally before;
  Tally after;
  bool offered = false;
  // How many frames the flow took, when it was not killed.
  int frames = 0;
  // Whether an ad had been watched to its end, which is a payment as much as money is, and its
  // reward was no longer in flight.
  bool paid = false;
};

Outcome Play(const Flow& flow, int killAfterFrames) {
  devtools::ScratchFolder scratch;
  // Before the game, whose log they hear until it has ended.
  bool isFlowRunning = false;
  Outcome outcome;
  app::HeadlessOptions options{.folder = scratch.Path() / "pellmoor"};
  if (!flow.withTutorial) options.miscSettings["user_guide_close"] = true;
  app::HeadlessGame game(options);
  game.options.beforeStart = [&] {
    auto& documents = foundation::TextAssetHelper::Instance();
    for (foundation::TextAsset* variant : {&documents.game_data0, &documents.game_data1}) {
      foundation::Json json = variant->Parse();
      json["gameData"].merge_patch(foundation::Json::parse(flow.gameData));
      variant->replacement = json.dump();
    }
    engine::Log::OnLine().Add(engine::Process(), [&](engine::LogLevel, std::string_view line) {
      outcome.paid |= isFlowRunning && line.find("rewardVideoAd complete") != std::string::npos;
    });
  };
  playtest::Playthrough play(game);
  play.Run(flow.setup, flow.name + " setup");
  // What the setup did is not what is being tested. A flow may start the game itself, from nothing.
  if (game.IsRunning()) {
    platform::Prefs().Flush();
    outcome.before = flow.tally();
  }

  isFlowRunning = true;
  if (killAfterFrames != 0) {
    game.afterFrame = [&] {
      if (++outcome.frames != killAfterFrames) return;
      // A reward in flight is paid when it lands, and a kill before may take it along.
      if (foundation::CoinAnimation::IsAnyPending()) outcome.paid = false;
      throw KillHere{};
    };
    try {
      play.Run(flow.flow, flow.name);
    } catch (const KillHere&) {
    }
    game.afterFrame = nullptr;
  }
  isFlowRunning = false;
  // The whole flow ends as a player leaves, to find out what it grants.
  if (killAfterFrames < 0) {
    game.Quit();
  } else {
    game.Kill();
  }
  game.Start();
  game.Wait(kSettleSeconds);
  outcome.after = flow.tally();
  if (outcome.before.empty()) outcome.before.assign(outcome.after.size(), 0);
  outcome.offered = flow.offered();
  const std::vector<std::string> errors = game.Errors();
  if (!errors.empty()) throw std::runtime_error("an error escaped in the game: " + errors.front());
  return outcome;
}

// 0 for nothing granted, 1 for the whole reward, -1 for anything else.
int TimesGranted(const Flow& flow, const Tally& reward, const Outcome& outcome) {
  const auto near = [&](double times) {
    for (std::size_t index = 0; index < reward.size(); ++index) {
      const double change = outcome.after[index] - outcome.before[index];
      const double margin = flow.slack * std::abs(reward[index]) + 1e-9;
      if (std::abs(change - times * reward[index]) > margin) return false;
    }
    return true;
  };
  if (near(0)) return 0;
  if (near(1)) return 1;
  return -1;
}

std::string Describe(const Tally& before, const Tally& after) {
  std::string text;
  for (std::size_t index = 0; index < before.size(); ++index) {
    text += fmt::format(" {} -> {}", before[index], after[index]);
  }
  return text;
}

std::vector<int> KillFrames(int frames) {
  const char* every = std::getenv("KILL_EVERY_FRAME");
  std::set<int> chosen;
  if (every && std::string(every) == "1") {
    for (int frame = 0; frame <= frames; ++frame) chosen.insert(frame);
  } else {
    // The first frames hold the tap itself; the rest are spread over the animation.
    constexpr int kSpread = 8;
    for (int frame = 0; frame <= 2; ++frame) chosen.insert(std::min(frame, frames));
    for (int step = 1; step <= kSpread; ++step) chosen.insert(frames * step / kSpread);
  }
  return {chosen.begin(), chosen.end()};
}

class KillSweep : public testing::TestWithParam<Flow> {};

TEST_P(KillSweep, GrantsOnceOrStillOffers) {
  const Flow& flow = GetParam();
  const Outcome whole = Play(flow, -1);
  Tally reward(whole.after.size());
  for (std::size_t index = 0; index < reward.size(); ++index) {
    reward[index] = whole.after[index] - whole.before[index];
  }
  ASSERT_TRUE(std::ranges::any_of(reward, [](double change) { return change != 0; }))
      << flow.name << " granted nothing:" << Describe(whole.before, whole.after);
  ASSERT_TRUE(flow.repeatable || !whole.offered)
      << flow.name << " is offered again after it was taken";

  for (const int frame : KillFrames(whole.frames)) {
    SCOPED_TRACE(fmt::format("{}, killed after frame {} of {}", flow.name, frame, whole.frames));
    const Outcome killed = Play(flow, frame);
    const int times = TimesGranted(flow, reward, killed);
    EXPECT_NE(times, -1) << "granted in part:" << Describe(killed.before, killed.after);
    if (times == 0) {
      EXPECT_TRUE(killed.offered || flow.transient) << "lost, and no longer offered";
      EXPECT_FALSE(killed.paid) << "lost, after the ad was watched";
    } else if (times == 1 && !flow.repeatable) {
      EXPECT_FALSE(killed.offered) << "granted, and offered again";
    }
  }
}

double Money() { return Wallet::Money(); }
double Diamonds() { return Wallet::Diamond(); }
// What a purchase with real money grants.
Tally DiamondsAndCards() { return {Diamonds(), double(OwnedCopies())}; }

// The ad on the desktop is a clip of five seconds that pays when it runs out.
constexpr char kWatchAd[] = "until AdScreen\ngone AdScreen 8\n";
// A card show, card by card, or skipped after a purchase with real money.
constexpr char kWatchShowText[] =
    R"(tapuntil OpenCardController/NightSky OpenCardController/closeBtn 60
                                     tap OpenCardController/closeBtn
                                     wait 1)";
constexpr char kPayAndSkipShowText[] = R"(wait 0.5
                                          tap PurchaseDialog/Buy
                                          until OpenCardController/SkipBtn
                                          tap OpenCardController/SkipBtn
                                          until OpenCardController/closeBtn 15
                                          tap OpenCardController/closeBtn
                                          wait 1)";

// A first start in a later city would fill the piggy banks for the earlier ones. The second
// classroom fills them.
constexpr char kSecondCityText[] = R"(start
                                      plant HasUnlockCityNum 2
                                      restart
                                      diamonds 0
                                      money 1e15
                                      wait 4
                                      look OutsideButton2
                                      tap OutsideButton2
                                      wait 3
)";

// The tutorial's store step, up to its free book.
constexpr char kFirstBookOfferedText[] = R"(plant Step1_IsFinishStatus 1
                                            plant Step2_IsFinishStatus 1
                                            plant Step3_IsFinishStatus 1
                                            plant NewUserAddMoney_IsGivenStatus 1
                                            start
                                            classrooms 3
                                            until ButtonHolder/StoreBtn 5
                                            tap ButtonHolder/StoreBtn
                                            until ButtonHolder/OtherText
)";

std::vector<Flow> Flows() {
  const std::string watchAd = kWatchAd;
  const std::string watchShow = kWatchShowText;
  const std::string payAndSkipShow = kPayAndSkipShowText;
  const std::string secondCity = kSecondCityText;
  // Ten lessons meet the first quest.
  const std::string firstQuestMet = R"(money 1e6
                                       diamonds 0
                                       wait 4
                                       look Classroom1
                                       tap Classroom1
                                       tap LessonPanel/Item1UpgradeButton 10
                                       tap LessonPanel/CloseBtn
)";
  const std::string firstBookOffered = kFirstBookOfferedText;
  const std::string firstBookShown = firstBookOffered + R"(tap ButtonHolder/BuyBtn
                                                             tapuntil OpenCardController/NightSky OpenCardController/closeBtn 60
)";
  return {
      {.name = "TutorialBook",
       .setup = firstBookOffered,
       .flow = "tap ButtonHolder/BuyBtn\n" + watchShow,
       .tally = [] { return Tally{double(OwnedCopies())}; },
       .offered = [] { return !screens::UserGuideController::Instance()->StepStore_IsFinish(); },
       .withTutorial = true},
      {.name = "NewPlayersMoney",
       .setup = "plant Step1_IsFinishStatus 1\n",
       .flow = "start\nwait 3\n",
       .tally = [] { return Tally{Money()}; },
       .offered =
           [] { return !screens::UserGuideController::Instance()->NewUserAddMoney_IsGiven(); },
       .slack = 0.2,
       .withTutorial = true},
      {.name = "TutorialFirstReward",
       .setup = "plant Step1_IsFinishStatus 1\nplant NewUserAddMoney_IsGivenStatus 1\n" +
                firstQuestMet + R"(until ButtonHolder/QuestBtn 5
                   tap ButtonHolder/QuestBtn
                   until ButtonHolder/GetAwardBtn)",
       .flow = "tap ButtonHolder/GetAwardBtn\nwait 3\n",
       .tally = [] { return Tally{Diamonds()}; },
       .offered = [] { return rewards::QuestController::Instance().hasFinishQuestNum() == 0; },
       .withTutorial = true},
      {.name = "QuestReward",
       .setup = firstQuestMet + R"(wait 0.5
                   tap MainPanel/QuestBtn
                   wait 0.5)",
       .flow = "tap QuestPanel/GetAwardBtn\nwait 3\n",
       .tally = [] { return Tally{Diamonds()}; },
       .offered = [] { return rewards::QuestController::Instance().hasFinishQuestNum() == 0; }},
      {.name = "CheckIn",
       .setup = "money 0\ndiamonds 0\nwait 3\ntap MainPanel/DailyMainBtn\nwait 0.5\n",
       .flow = "tap DailyCheckManager/ReceiveBtn\nwait 3\n",
       .tally = [] { return Tally{Diamonds()}; },
       .offered = [] { return !rewards::DailyCheckManager::isTodayChecked(); }},
      {.name = "CheckInCards",
       .setup = "plant check_in_count 1\nwait 3\ntap MainPanel/DailyMainBtn\nwait 0.5\n",
       .flow = "tap DailyCheckManager/ReceiveBtn\nwait 3\n",
       .tally = [] { return Tally{double(OwnedCopies())}; },
       .offered = [] { return !rewards::DailyCheckManager::isTodayChecked(); }},
      {.name = "CheckInCoins",
       .setup = "plant check_in_count 2\nmoney 0\nwait 3\ntap MainPanel/DailyMainBtn\nwait 0.5\n",
       .flow = "tap DailyCheckManager/ReceiveBtn\nwait 3\n",
       .tally = [] { return Tally{Money()}; },
       .offered = [] { return !rewards::DailyCheckManager::isTodayChecked(); },
       .slack = 0.05},
      {.name = "CheckInWithAd",
       .setup = "money 0\ndiamonds 0\nwait 3\ntap MainPanel/DailyMainBtn\nwait 0.5\n",
       .flow = "tap DailyCheckManager/doubleAdBtn\n" + watchAd + "wait 3\n",
       .tally = [] { return Tally{Diamonds()}; },
       .offered = [] { return !rewards::DailyCheckManager::isTodayChecked(); }},
      {.name = "OfflineEarnings",
       .setup = "money 0\nwait 3\nrestart 3600\nuntil OfflineView\n",
       .flow = "tap OfflineView/CloseBtn\nwait 3\n",
       .tally = [] { return Tally{Money()}; },
       .offered = [] { return Shown("OfflineView"); },
       .slack = 0.05},
      {.name = "OfflineEarningsDoubled",
       .setup = "money 0\nwait 3\nrestart 3600\nuntil OfflineView\n",
       .flow = "tap OfflineView/ADBtn\n" + watchAd + "wait 3\n",
       .tally = [] { return Tally{Money()}; },
       .offered = [] { return Shown("OfflineView"); },
       .slack = 0.05},
      {.name = "IncomeMultiplier",
       .setup = "wait 3\ntap MainPanel/ADBtn\n",
       .flow = "tap ADPanel/ADBtn\n" + watchAd + "wait 1\n",
       .tally = [] { return Tally{double(rewards::MainADData::Instance().HasWatchADNum())}; },
       .offered = [] { return rewards::MainADData::Instance().HasWatchADNum() == 0; }},
      {.name = "WishPile",
       .setup = R"(set GiftLoadWaitTimeSec 100
                   money 0
                   diamonds 0
                   plant GiftLoadHasWatchADNum 6
                   restart
                   away 101
                   tap MainPanel/GiftLoadBtn)",
       .flow = R"(tap GiftLoadPanel/ReceiveGiftBtn
                  wait 0.5
                  tap BuySuccessPanel/BigButton
                  wait 2.5
                  tap BuySuccessPanel/BigButton
                  wait 2.5
                  tap BuySuccessPanel/BigButton
                  wait 2.5
                  tap BuySuccessPanel/BigButton
                  wait 2.5)",
       .tally =
           [] {
             return Tally{Money(), Diamonds(), double(FreeBooks())};
           },
       .offered = [] { return rewards::GiftLoadData::Instance().HasWatchADNum() > 0; },
       .slack = 0.05},
      {.name = "DiamondPack",
       .setup = "diamonds 0\nwait 3\ntap MainPanel/StoreBtn\nwait 0.5\n",
       .flow = R"(tap gem_collection_3.999/BuyBtn
                  wait 0.5
                  tap PurchaseDialog/Buy
                  tap BuySuccessPanel/BigButton
                  wait 3)",
       .tally = [] { return Tally{Diamonds()}; },
       .offered = [] { return true; },
       .repeatable = true},
      {.name = "BookForDiamonds",
       .setup = "diamonds 1e4\nwait 3\ntap MainPanel/StoreBtn\nwait 0.5\n",
       .flow = "tap big_card_collection/BuyBtn\n" + watchShow,
       .tally =
           [] {
             return Tally{double(OwnedCopies()), -Diamonds()};
           },
       .offered = [] { return true; },
       .repeatable = true},
      {.name = "CoinsForDiamonds",
       .setup = "diamonds 1e4\nmoney 0\nwait 3\ntap MainPanel/StoreBtn\nwait 0.5\n",
       .flow = R"(tap small_gold_collection/BuyBtn
                  until BuySuccessPanel/CoinAnim1
                  tap BuySuccessPanel/BigButton
                  wait 3)",
       .tally =
           [] {
             return Tally{-Diamonds(), Money()};
           },
       .offered = [] { return true; },
       .slack = 0.05,
       .repeatable = true},
      {.name = "FirstAdTowardABook",
       .setup = "wait 3\ntap MainPanel/StoreBtn\nwait 0.5\n",
       .flow = "tap small_card_collection/BuyBtn\n" + watchAd + "wait 1\n",
       .tally = [] { return Tally{double(SmallBook().GetAdWatchTimes())}; },
       .offered = [] { return SmallBook().GetAdWatchTimes() == 0; }},
      {.name = "BookForAds",
       .setup = "wait 3\ntap MainPanel/StoreBtn\nwait 0.5\ntap small_card_collection/BuyBtn\n" +
                watchAd + "wait 1\n",
       .flow = "tap small_card_collection/BuyBtn\n" + watchAd + watchShow,
       .tally = [] { return Tally{double(OwnedCopies())}; },
       .offered = [] { return !SmallBook().IsAdBoughtToday(); }},
      {.name = "StreetShop",
       .setup = R"(money 0
                   wait 3
                   restart 60
                   look Shop1
                   wait 1)",
       // A panel that closes flushes.
       .flow = R"(tap ShopStreet/Coin
                  wait 1
                  tap MainPanel/StoreBtn
                  wait 0.5
                  tap StorePanel/CloseBtn
                  wait 1)",
       .tally = [] { return Tally{Money()}; },
       .offered = [] { return ReadyShops() > 0; },
       .slack = 0.1,
       .transient = true,
       .gameData = R"({"bonusCars": {"VANS": {"min_amount": [600, 600, 600],
                                              "max_amount": [600, 600, 600]}}})"},
      {.name = "Visitor",
       .setup = "money 0\nwait 15\nlook VipController\ntap VipController\n",
       .flow = "tap ADPopupWindow/PlayBtn\n" + watchAd + "wait 3\n",
       .tally = [] { return Tally{Money()}; },
       .offered = [] { return Shown("VipController/Dragon"); },
       .slack = 0.1,
       .transient = true,
       .gameData = R"({"bonusCars": {"VIP_0": {"start_time": 4,
                                               "min_wait_time": [5, 5, 5],
                                               "max_wait_time": [5, 5, 5],
                                               "min_amount": [600, 600, 600],
                                               "max_amount": [600, 600, 600]}}})"},
      {.name = "FreeBook",
       .setup = "plant freeNum_big_card_collection 1\nwait 3\ntap MainPanel/StoreBtn\nwait 0.5\n",
       .flow = "tap big_card_collection/BuyBtn\n" + watchShow,
       .tally = [] { return Tally{double(OwnedCopies())}; },
       .offered = [] { return FreeBooks() > 0; }},
      {.name = "CheckInBook",
       .setup = R"(plant check_in_count 6
                   wait 3
                   tap MainPanel/DailyMainBtn
                   wait 0.5)",
       .flow = "tap DailyCheckManager/ReceiveBtn\n" + watchShow,
       .tally = [] { return Tally{double(OwnedCopies() + FreeBooks())}; },
       .offered = [] { return !rewards::DailyCheckManager::isTodayChecked(); }},
      {.name = "PiggyBank",
       .setup = secondCity + R"(tap MainPanel/Pig1Btn
                                 wait 0.5)",
       .flow = "tap PurplePiggyBankPanel/BuyBtn\n" + payAndSkipShow,
       .tally = DiamondsAndCards,
       .offered = [] { return !StoreDataWrapper::IsPiggyBankEmpty(store::PiggyBankType::purple); }},
      {.name = "LegendaryPackage",
       .setup = secondCity + R"(tap MainPanel/Package1Btn
                                 wait 0.5)",
       .flow = "tap LegendaryPackagePanel/BuyBtn\n" + payAndSkipShow,
       .tally = DiamondsAndCards,
       .offered =
           [] {
             return !StoreDataWrapper::GetPackageStoreItem(store::PackageType::legendary)
                         .IsHiding();
           }},
      {.name = "NewbiePackage",
       // It is offered once the tutorial has given the first book.
       .setup = firstBookShown + R"(diamonds 0
                                     tap OpenCardController/closeBtn
                                     tap StorePanel/CloseBtn
                                     until MainPanel/Package2Btn
                                     tap MainPanel/Package2Btn
                                     wait 0.5)",
       .flow = "tap NewbiePackagePanel/BuyBtn\n" + payAndSkipShow,
       .tally = DiamondsAndCards,
       .offered =
           [] {
             return !StoreDataWrapper::GetPackageStoreItem(store::PackageType::newbie).IsHiding();
           },
       .withTutorial = true},
      {.name = "CityChange",
       .setup = "money 1e13\nwait 3\ntap MainPanel/CityBtn\nwait 0.5\n",
       .flow = R"(tap CityPanel2/City2/UnlockBtn
                  until LoadingScenePanel/descText 5
                  gone LoadingScenePanel 7
                  wait 1)",
       .tally =
           [] {
             return Tally{double(campus::CityChain::HasUnlockCityNum()), -Money()};
           },
       .offered = [] { return campus::CityChain::HasUnlockCityNum() == 1; }},
  };
}

INSTANTIATE_TEST_SUITE_P(Flows, KillSweep, testing::ValuesIn(Flows()),
                         [](const testing::TestParamInfo<Flow>& info) { return info.param.name; });

}  // namespace
