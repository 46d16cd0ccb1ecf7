/*
 * Checks the move from one city to the next: its price, what is stored and reset, the arrival
 * sequence, the map panel and the ship. The tests start in the first city unless they restart with
 * another saved number. Most set the wallet to the exact price, start the move through a
 * controller or a tap, and then compare the city number, the money and the panels at chosen
 * moments. Fake reward and tutorial ports record the calls that the move makes on them.
 */
#include <algorithm>
#include <cmath>

#include "campus/areas/area_base.h"
#include "campus/cities/city_avatar_movement.h"
#include "campus/cities/city_panel2.h"
#include "campus/cities/city_panel2_controller.h"
#include "campus/cities/loading_scene_panel_controller.h"
#include "campus/cities/outside_city_detail_window.h"
#include "campus/cities/ship_movement.h"
#include "campus/economy_fixture.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace campus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RewardLog : UnlockRewardPort {
  void UnlockLesson(engine::Vec2 /*startPosition*/) override {}
  void UnlockCity() override { Note("piggy banks"); }
  void BeginPakcageCountDown() override { Note("package"); }
  void PlayCardChangeCity() override { Note("cards"); }
  void Note(const std::string& call) {
    // The city number at the time of the call goes into the note, so the log shows whether a call
    // came before or after the number was raised.
    calls.push_back(call + " in " + std::to_string(CityChain::HasUnlockCityNum()));
  }

  std::vector<std::string> calls;
};

struct FakeTutorial : TutorialPort {
  bool Step1_IsFinish() const override { return true; }
  void SetBlockMask(bool show) override { blocked = show; }

  bool blocked = false;
};

class CitiesTest : public EconomyTest {
 protected:
  static CityPanel2Controller& Cities() { return *CityPanel2Controller::Instance(); }
  static CityPanel2& Map() { return *Cities().cityPanel2; }

  // Counts the dots of one path that carry the red sprite, which mark the stretch already walked.
  // Paths count from 0, so path 2 leads from the third city to the fourth.
  static int WalkedDots(int path) {
    return static_cast<int>(std::ranges::count_if(
        Map().DotImgs[path].Imgs, [](const auto& dot) { return dot->sprite == Map().RedDot; }));
  }

  void RestartInCity(int number) {
    // The number has to be in the preferences before the game starts and reads it.
    BeforeStart([number] { platform::Prefs().SetInt("HasUnlockCityNum", number); });
    game.Restart();
  }
};

TEST_F(CitiesTest, FactorsMultiplyAndACardLowersThePrice) {
  const auto& cities = CityChain::CitysConfig();
  // Below the first index nothing has been multiplied yet, so the factor is 1.
  EXPECT_EQ(CityChain::GetCityFactorByIndex(-1), 1);
  EXPECT_EQ(CityChain::GetCityFactorByIndex(2),
            cities[0].multiplier * cities[1].multiplier * cities[2].multiplier);
  // An index past the end gives the same factor as the last one, 9.
  EXPECT_EQ(CityChain::GetCityFactorByIndex(99), CityChain::GetCityFactorByIndex(9));

  // The price is that of the next city: in the first one, that is entry 1 of the list.
  EXPECT_EQ(CityChain::GetCityUnlockPrice(), cities[1].price);
  UseFakeCards().factors = {{{CardType::CityCost, 0}, 0.5}};
  EXPECT_EQ(CityChain::GetCityUnlockPrice(), cities[1].price / 2);
}

TEST_F(CitiesTest, TheChangeIsStoredWholeBeforeTheReload) {
  // Every area gets levels and an unlocked state that differ from a fresh start, so an area left
  // out of the reset would show up below.
  for (const auto& area : AreaBase::AreaList()) area->status = {2, 1, 0, true};
  Wallet::SetDiamond(12);
  // Writes the old state out first. If the move did not store its own changes, the restart after
  // the kill would bring these values back.
  platform::Prefs().Flush();
  // With twice the price in hand, a balance of 0 afterwards proves that the money is cleared, not
  // just reduced by the price.
  Wallet::SetMoney(CityChain::GetCityUnlockPrice() * 2);
  CityChain::OnUnlockNewCity().Add(engine::Process(), [this] {
    heard.push_back(std::to_string(CityChain::HasUnlockCityNum()));
    EXPECT_EQ(Wallet::Money(), 0);
  });

  // The listener runs inside this call and already finds the new number and the empty wallet.
  ASSERT_TRUE(Cities().UnlockNewCity());
  EXPECT_THAT(heard, ElementsAre("2"));
  game.Kill();
  game.Start();

  EXPECT_EQ(CityChain::HasUnlockCityNum(), 2);
  EXPECT_EQ(Wallet::Money(), 0);
  EXPECT_EQ(Wallet::Diamond(), 12);
  for (const auto& area : AreaBase::AreaList()) {
    const bool first = area->GetID() == "lesson1" || area->GetID() == "portal1";
    EXPECT_EQ(area->status, (RoomStatus{.is_unlocked = first})) << area->GetID();
  }
}

TEST_F(CitiesTest, TheArrivalPlaysOnceAndEndsInTheCards) {
  const auto& rewards = engine::Provide<UnlockRewardPort>(std::make_unique<RewardLog>());
  Wallet::SetMoney(CityChain::GetCityUnlockPrice());
  Play("forget");
  Cities().OnAvatarMoveFinish();

  // At 1.9 seconds nothing has been granted. At 3.5 the screen is black, with the piggy banks
  // called while the number was still 1 and the package once it was 2.
  game.Wait(1.9);
  EXPECT_EQ(LoadingScenePanelController::Instance()->islandImage->Alpha(), 0);
  EXPECT_THAT(rewards.calls, IsEmpty());
  game.Wait(1.6);
  EXPECT_EQ(LoadingScenePanelController::Instance()->blackBack->Alpha(), 1);
  EXPECT_THAT(rewards.calls, ElementsAre("piggy banks in 1", "package in 2"));
  Play("gone LoadingScenePanel 3\n events 0 enter_game_scene");

  // The cards wait for the reloaded scene, and the two earlier calls must not be made again there.
  ReloadScene();
  Play("wait 4\n events 1 enter_game_scene");
  EXPECT_THAT(rewards.calls, ElementsAre("piggy banks in 1", "package in 2", "cards in 2"));
}

TEST_F(CitiesTest, ARefusedPaymentLetsPlayGoOn) {
  Cities().Show();
  const engine::Vec2 rest = Map().cityAvatarMovement->avatar->LocalPosition();
  Wallet::SetMoney(CityChain::GetCityUnlockPrice());
  Cities().OnClickUnlockBtn();
  game.Wait(1);
  EXPECT_GT(WalkedDots(0), 1);
  // The click was made with enough money; taking it away while the avatar walks makes the payment
  // fail at the end of the walk.
  Wallet::ClearMoney();

  Play("until LoadingScenePanel 3\n gone LoadingScenePanel 7");
  EXPECT_EQ(CityChain::HasUnlockCityNum(), 1);
  EXPECT_EQ(Map().cityAvatarMovement->avatar->LocalPosition(), rest);
  EXPECT_EQ(WalkedDots(0), 0);

  // After a refusal the panel must be usable again, so a second attempt with the money in hand
  // goes through.
  Wallet::SetMoney(CityChain::GetCityUnlockPrice());
  Play("tap CityPanel2/UnlockBtn\n wait 6\n saved HasUnlockCityNum 2");
}

TEST_F(CitiesTest, TapsAreBlockedForAsLongAsTheShipSails) {
  const auto& tutorial = engine::Provide<TutorialPort>(std::make_unique<FakeTutorial>());
  const ShipMovement& voyage = *ShipMovement::Instance();
  OutsideCityDetailWindow::Instance()->OnUnlockBtnClick();
  // The voyage takes about four seconds. The checks at 3.9 and 4.1 seconds stand just before and
  // just after its end.
  game.Wait(3.9);
  EXPECT_TRUE(tutorial.blocked);
  EXPECT_FALSE(LoadingScenePanelController::isChangeCity());

  game.Wait(0.2);
  EXPECT_FALSE(tutorial.blocked);
  EXPECT_TRUE(LoadingScenePanelController::isChangeCity());
  EXPECT_LT(Distance(voyage.Ship->Position(), voyage.End->Position() - voyage.Bias), 0.01);
}

TEST_F(CitiesTest, TheMapDragsBetweenTheFirstCityAndTheCurrentOne) {
  RestartInCity(4);
  Cities().Show();
  const float atCurrent = Map().map->AnchoredPosition().y;
  EXPECT_LT(atCurrent, 0);
  // In the fourth city the path leading to it is fully red, and the path leading onward has no red
  // dot yet.
  EXPECT_EQ(WalkedDots(2), std::ssize(Map().DotImgs[2].Imgs));
  EXPECT_EQ(WalkedDots(3), 0);

  // The map already rests at the limit for the current city, so a drag this way leaves it in
  // place; four drags the other way reach the opposite limit.
  Play("drag screen 0 40 0.2\n wait 1");
  EXPECT_EQ(Map().map->AnchoredPosition().y, atCurrent);
  Play("repeat 4 drag screen 0 -40 0.2\n wait 1");
  EXPECT_EQ(Map().map->AnchoredPosition().y, Map().maxMapAnchoredPositionY);
}

TEST_F(CitiesTest, TheCurrentCityStaysInViewWhenTheWindowIsResized) {
  RestartInCity(10);
  // The panel opens in a narrow window which then becomes wider and lower. The tap on the tenth
  // city works only if the map has been placed again to keep it in view.
  Play(R"(resize 420x980
          tap MainPanel/CityBtn
          resize 720x960
          tap CityPanel2/City10/BigButton
          expect CityDetailWindow/Title Cloudcrown)");
}

TEST_F(CitiesTest, NothingIsForSaleInOrBeyondTheLastCity) {
  // 10 is the last city, and 12 stands for a saved number past the end.
  for (const int number : {10, 12}) {
    RestartInCity(number);
    // Even this sum stays below an infinite price, so the purchase is refused without a special
    // case for the wallet.
    Wallet::SetMoney(1e300);
    EXPECT_TRUE(std::isinf(CityChain::GetCityUnlockPrice()));
    EXPECT_FALSE(Cities().UnlockNewCity());
    Cities().Show();
    Play(R"(until City10/Pop
            gone CityPanel2/UnlockBtn
            tap CityPanel2/CloseBtn
            wait 4
            look IslandUnlock
            tap IslandUnlock/ButtonNormal
            expect OutsideCityDetailWindow/Title Cloudcrown
            tap OutsideCityDetailWindow/UnlockBtn
            events 0 game_island_goto_click)");
  }
}

TEST_F(CitiesTest, ADamagedCityNumberStartsFromTheFirst) {
  RestartInCity(0);
  EXPECT_EQ(CityChain::HasUnlockCityNum(), 1);
  // The corrected number is also written back to the store, not just returned.
  Play("saved HasUnlockCityNum 1");
}

}  // namespace
}  // namespace campus
