/*
 * Drives the older city panel through scripted taps and the older login client through direct
 * calls. The panel tests open it from the developer tools, then compare its pages, the saved city
 * number and what a move leaves behind. The login test adds a new client for each case and
 * collects the answers that its callbacks receive.
 */
#include "campus/areas/shop_base.h"
#include "campus/areas/train.h"
#include "campus/wallet/wallet.h"
#include "devtools/older/city_panel_controller.h"
#include "devtools/older/play_fab_login.h"
#include "engine/scene/scenes.h"
#include "platform/calls/service_calls.h"
#include "support/game_test.h"

namespace devtools {
namespace {

using campus::Wallet;
using platform::Backend;
using platform::PlatformKind;

using OlderCityPanelTest = support::GameTest;

TEST_F(OlderCityPanelTest, PagesTellSoldCurrentAndNextApartAndEndAtTheLastCity) {
  // With nine cities unlocked, the panel opens on the ninth, the one in use. The left arrow goes
  // to the eighth, already sold, so the drag has to turn a page forward for the right arrow to
  // reach the tenth, which is for sale.
  Play(R"(plant HasUnlockCityNum 9
          devtools
          tap OlderCityPanel
          wait 1
          expect CityPanel/CityNum "9/10"
          until UsingTip
          tap CityPanel/LeftArrowBtn
          until hasUnlockText
          gone nextUnlockBtn
          drag CityPanel/Pages -60 0
          wait 3
          tap CityPanel/RightArrowBtn
          wait 1
          expect CityPanel/CityNum "10/10"
          until nextUnlockBtn
          fits CityPanel)");
  CityPanelController::SetHasUnlockCityNum(10);
  // With this much money, the price cannot be the reason for the refusal; only the end of the
  // chain can.
  Wallet::SetMoney(1e300);
  EXPECT_FALSE(CityPanelController::CanUnlockNewCity());
}

TEST_F(OlderCityPanelTest, AMoveTakesMoneyDiamondsAndClassroomsButNotTheStation) {
  Play("devtools\n tap OlderCityPanel\n tap CityPanel/RightArrowBtn\n money 1e30\n diamonds 50");
  // A second classroom and a raised station level give the move something to reset and something
  // to spare; without them the last checks would pass on untouched values.
  campus::ShopBase::ShopList()[1]->Unlock(true);
  campus::Train::Instance().status.item_1_level = 2;

  // The money is gone by the time the screen is black: the move is called off.
  Play("wait 2\n tap nextUnlockBtn\n money 0\n wait 5\n saved HasUnlockCityNum 1");
  // The event count of 2 includes the tap of the move that was called off, since the click is
  // reported before the money is taken.
  Play(R"(money 1e30
          wait 1.1
          tap nextUnlockBtn
          wait 5
          events 2 ui_city_unlock_click i=1
          saved HasUnlockCityNum 2
          gone BlackMask)");
  EXPECT_EQ(campus::CityChain::HasUnlockCityNum(), 2);
  EXPECT_LT(Wallet::Money(), 1000);
  EXPECT_EQ(Wallet::Diamond(), 0);
  EXPECT_EQ(campus::ShopBase::HasUnlockNum(), 1);
  EXPECT_EQ(campus::Train::Instance().status.item_1_level, 2);
}

using OlderLoginTest = support::GameTest;

TEST_F(OlderLoginTest, EachPlatformAnswersInItsOwnWay) {
  using Answers = std::vector<bool>;
  const struct {
    const char* what;
    PlatformKind kind;
    const char* failingCall;
    // To two logins with a callback, after the one that the client starts by itself.
    Answers expected;
  } cases[] = {
      {"Android never answers", PlatformKind::Android, nullptr, {}},
      {"an iPhone logs in by itself", PlatformKind::IPhone, nullptr, {true, true}},
      {"and only so", PlatformKind::IPhone, Backend::kGameServiceLoginCall, {false, false}},
      {"a developer", PlatformKind::Other, nullptr, {true, true}},
      {"is refused", PlatformKind::Other, Backend::kCustomIdLoginCall, {false, false}},
      {"or gets no entity", PlatformKind::Other, Backend::kEntityTokenCall, {false, false}},
  };
  Play("devtools");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // The failure has to be in place before the client exists, because the client starts a login
    // by itself.
    if (test.failingCall) platform::Calls().Fail(test.failingCall, platform::ServiceCalls::kAlways);
    auto& client = engine::Scenes::Root().AddChild().Add<PlayFabLogin>();
    client.platformKind = test.kind;
    // Lets the client's own login finish, so that the list holds only the answers to the two
    // logins below. An empty list then means silence, which differs from a refusal.
    game.Wait(1);

    Answers answers;
    for (int round = 0; round < 2; ++round) {
      client.Login({&client, [&answers](bool success) { answers.push_back(success); }});
      game.Wait(1);
    }
    EXPECT_EQ(answers, test.expected);
    EXPECT_EQ(!client.entityId.empty(), (test.expected == Answers{true, true}));
    // Removing the client and restoring the call keeps one case from reaching into the next.
    client.node().Destroy();
    if (test.failingCall) platform::Calls().Restore(test.failingCall);
  }
}

}  // namespace
}  // namespace devtools
