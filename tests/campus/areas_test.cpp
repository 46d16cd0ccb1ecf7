/*
 * Checks what classrooms, gates, the dormitory and the station cost, earn and save. Most tests
 * take the live area objects, give them round figures through Simple, set a status or the money
 * directly, and compare the results with numbers that can be worked out by hand. Listen collects
 * events by name in heard, in the order they arrive, so it has to be called before the action
 * under test. The tests of saving go through Prefs instead: they store or delete records, restart
 * or reload, and look at the statuses that come back.
 */
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "campus/areas/parking.h"
#include "campus/areas/portal.h"
#include "campus/areas/shop_base.h"
#include "campus/areas/train.h"
#include "campus/cities/city_chain.h"
#include "campus/economy_fixture.h"
#include "foundation/config/text_asset_helper.h"

namespace campus {
namespace {

using platform::Prefs;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Covers every price in these tests, so a purchase refused with this much money was refused
// because the track has ended.
constexpr double kPlenty = 1e300;

class AreasTest : public EconomyTest {
 protected:
  // Round figures that do not move when the shipped economy is tuned.
  template <class Area>
  static Area& Simple(Area& area) {
    // Changes the area in place, so every later call on it sees these figures. The fraction in
    // max_level is dropped, which makes 3 the last level. Lists of two prices allow two purchases
    // each. Prices that grow follow base_cost * (1 + grow_cost)^(level - 1), so they are 100 at
    // level 1 and 150 at level 2.
    area.config = {.build_cost = 500,
                   .base_cost = 100,
                   .grow_cost = 0.5,
                   .grow_production = 0.25,
                   .start_speed = 10,
                   .start_sell_price = 4.9,
                   .max_level = 3.9,
                   .max_queue = 4,
                   .bonus_level = {10, 25, 50},
                   .bonus_parameter = {2, 3, 4},
                   .employee_price = {11, 12},
                   .salary_price = {21, 22},
                   .salary_bonus = {0.25, 1}};
    return area;
  }
};

TEST_F(AreasTest, ANewGameHasTheFirstClassroomAndGate) {
  AreaBase::SaveAllStatusToLocal();
  std::vector<std::string> built;
  for (const auto& area : AreaBase::AreaList()) {
    // Areas that are not built get a record too, not just the two that are.
    EXPECT_TRUE(Prefs().HasKey(area->GetID() + "RoomStatus"));
    if (area->status.is_unlocked) built.push_back(area->GetID());
  }
  EXPECT_EQ(AreaBase::AreaList().size(), 21);
  EXPECT_THAT(built, ElementsAre("lesson1", "portal1"));
  EXPECT_EQ(Prefs().GetString("lesson1RoomStatus"),
            R"({"item_1_level":1,"item_2_level":1,"item_3_level":0,"is_unlocked":true})");
  EXPECT_EQ(ShopBase::GetShopByID("lesson11"), &Lesson11Classroom::Instance());
  // The train is an area but no shop, so the lookup among shops must not find it.
  EXPECT_EQ(ShopBase::GetShopByID("train"), nullptr);
}

TEST_F(AreasTest, EveryTrackChargesItsPricesAndEnds) {
  ShopBase& room = Simple(Lesson1Classroom::Instance());
  Portal& gate = Simple(*Portal::PortalList().front());
  Parking& dormitory = Simple(Parking::Instance());
  Train& station = Simple(Train::Instance());
  Listen(Wallet::OnMoneyChange(), "paid");
  Listen(ShopBase::OnLessonUpgrade(), "room");
  Listen(Portal::OnPortalUpgrade(), "gate");
  Listen(Parking::OnDormitoryUpgrade(), "dormitory");
  Listen(Train::OnTrainUpgrade(), "station");

  // level refers to the live status, so it shows each purchase without being read again through
  // the area.
  const struct {
    const char* event;
    std::function<bool()> buy;
    const int& level;
    std::vector<double> prices;
  } tracks[] = {
      {"room",
       [&] { return room.UpgradeProductLevel(false); },
       room.status.item_1_level,
       {100, 150}},
      {"room", [&] { return room.UpgradeEmployeeNum(false); }, room.status.item_2_level, {11, 12}},
      {"room", [&] { return room.UpgradeEfficiencyLevel(); }, room.status.item_3_level, {21, 22}},
      {"gate", [&] { return gate.Upgrade(); }, gate.status.item_1_level, {100, 150}},
      {"dormitory",
       [&] { return dormitory.UpgradeParkingLevel(); },
       dormitory.status.item_1_level,
       {11, 12}},
      {"dormitory",
       [&] { return dormitory.UpgradeAdvertiseLevel(); },
       dormitory.status.item_2_level,
       {100, 150}},
      {"station", [&] { return station.UpgradeCabinNum(); }, station.status.item_1_level, {11, 12}},
      {"station",
       [&] { return station.UpgradeSpeedLevel(); },
       station.status.item_2_level,
       {21, 22}},
  };
  for (const auto& track : tracks) {
    SCOPED_TRACE(&track - tracks);
    // Tracks do not all start alike: in the first classroom item_3_level begins at 0 and the other
    // two at 1. Only the difference is compared.
    const int first = track.level;
    for (const double price : track.prices) {
      // Cleared before the attempt that is one coin short, so the list below also proves that a
      // refusal announces nothing and that SetMoney itself is not heard. The payment must be
      // announced before the upgrade.
      heard.clear();
      Wallet::SetMoney(price - 1);
      EXPECT_FALSE(track.buy());
      Wallet::SetMoney(price);
      EXPECT_TRUE(track.buy());
      EXPECT_EQ(Wallet::Money(), 0);
      EXPECT_THAT(heard, ElementsAre("paid", track.event));
    }
    Wallet::SetMoney(kPlenty);
    EXPECT_FALSE(track.buy());
    EXPECT_EQ(track.level, first + 2);
  }
}

TEST_F(AreasTest, ForcedUpgradesAreFreeAndSilent) {
  ShopBase& room = Simple(Lesson2Classroom::Instance());
  Listen(Wallet::OnMoneyChange(), "paid");
  Listen(ShopBase::OnLessonUpgrade(), "upgrade");
  Listen(ShopBase::OnLessonUnlock(), "unlock");
  room.Unlock(true);
  // Five rounds are more than either track holds, so forced upgrades must stop at the last level
  // too.
  for (int i = 0; i < 5; ++i) {
    room.UpgradeProductLevel(true);
    room.UpgradeEmployeeNum(true);
  }
  // Both tracks end at 3: the product level by max_level, the employees because two prices lead up
  // from level 1.
  EXPECT_EQ(room.status, (RoomStatus{3, 3, 0, true}));
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AreasTest, BonusStepsFollowTheLessonLevel) {
  ShopBase& room = Simple(Lesson1Classroom::Instance());
  // The steps are at 10, 25 and 50 with factors 2, 3 and 4, and a step counts as reached at its
  // own level. At 30 two are reached, so the product is 2 * 3 = 6 and the next factor is 4. Below
  // the first step the last one is still given as 10 with index 0, and beyond the final step the
  // next one stays 50.
  const struct {
    int level, next, last, lastIndex, reached, nextFactor;
    double product;
  } cases[] = {{5, 10, 10, 0, 0, 2, 1},
               {10, 25, 10, 0, 1, 3, 2},
               {30, 50, 25, 1, 2, 4, 6},
               {60, 50, 25, 2, 3, 4, 24}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.level);
    room.status.item_1_level = expected.level;
    EXPECT_EQ(room.GetProductNextBounsLevel(), expected.next);
    EXPECT_EQ(room.GetProductLastBounsLevel(), expected.last);
    EXPECT_EQ(room.GetProductLastBounsLevelIndex(), expected.lastIndex);
    EXPECT_EQ(room.GetCurrentLessonIndex(), expected.reached);
    EXPECT_EQ(room.GetProductNextBounsFactor(), expected.nextFactor);
    EXPECT_EQ(room.config.BonusProduct(expected.level), expected.product);
  }
}

TEST_F(AreasTest, AnUpgradeAnnouncesItsBonusStepAndTheNewIncome) {
  ShopBase& room = Simple(Lesson1Classroom::Instance());
  // Simple ends the track at 3, so the limit has to be raised before level 9 can be upgraded.
  room.config.max_level = 100;
  room.status.item_1_level = 9;
  double announced = 0;
  Listen(ShopBase::OnLessonUpgradeBonusFactorChange(), "step");
  Listen(Wallet::OnIncomePerMinChange(), "income");
  Wallet::OnIncomePerMinChange().Add(engine::Process(), [&](double income) { announced = income; });
  // A second Init must not subscribe the wallet twice.
  Wallet::Init();

  Wallet::SetMoney(kPlenty);
  room.UpgradeProductLevel(false);
  room.UpgradeProductLevel(false);
  // Only this classroom is built so far, so its own income is the whole total.
  EXPECT_EQ(announced, room.GetPerMinIncome());
  Lesson2Classroom::Instance().Unlock(false);
  // The upgrade from 9 to 10 reaches a step and gives the first two entries, step before income.
  // The one from 10 to 11 gives only income, as does the unlock.
  EXPECT_THAT(heard, ElementsAre("step", "income", "income", "income"));
  EXPECT_GT(announced, room.GetPerMinIncome());
}

TEST_F(AreasTest, FeeAndPaceTakeEveryFactor) {
  ShopBase& room = Simple(Lesson3Classroom::Instance());
  room.status = {30, 2, 1, true};
  // Cards for one classroom are keyed by its index from 0, so the third classroom has 2. The total
  // income card uses 0.
  UseFakeCards().factors = {{{CardType::LessonIncome, 2}, 1.7},
                            {{CardType::LessonSpeed, 2}, 0.5},
                            {{CardType::LessonUpgradeCost, 2}, 0.25},
                            {{CardType::TotalIncome, 0}, 1.3}};
  FakeBoosts& boosts = UseFakeBoosts();
  boosts.multiplier = 2.2;
  CityChain::SetHasUnlockCityNum(3);

  // Exactly, so that a change in the order of the factors shows.
  const double fee = 6 * (4.9 * 0.25 * 29 + 4.9) * 1.7 * 2.2 * (CityChain::GetCityFactor() * 1.3);
  // The leading 6 is the bonus product 2 * 3 for level 30, and 29 is the number of levels above
  // the first. The city factor and the total card are multiplied together first, since rounding
  // depends on the grouping.
  EXPECT_EQ(room.GetProductSellValue(), fee);
  EXPECT_EQ(room.GetUpgradeProductLevelCost(), 100 * std::pow(1.5, 29) * 0.25);
  // The 10 seconds are halved by the speed card and divided by 1.25 for the first salary bonus,
  // which gives 4.
  EXPECT_EQ(room.GetSingleEmployeePerCustomerWorkTimeSecWithBoost(), 4);

  boosts.shops = true;
  EXPECT_EQ(room.GetSingleEmployeePerCustomerWorkTimeSecWithBoost(), 0.3);
  // The boost shortens the working time but leaves this figure alone. It still counts 60 / 4 = 15
  // customers a minute for each of 2 employees, so 30 fees.
  EXPECT_EQ(room.GetPerMinIncome(), 30 * fee);
}

TEST_F(AreasTest, TotalsCoverTheBuiltClassroomsAndTheFirstWinsATie) {
  const double fees[] = {5, 9, 9, 2, 2};
  for (int index = 0; index < 5; ++index) {
    ShopBase& room = Simple(*ShopBase::ShopList()[index]);
    // Dividing by the city factor cancels it out of the fee, so at level 1 each room charges just
    // the number in the table.
    room.config.start_sell_price = fees[index] / CityChain::GetCityFactor();
    room.Unlock(true);
  }
  EXPECT_EQ(ShopBase::GetTotalShopsPerCustomerProfit(), 27);
  // Each room has one employee who takes 10 seconds, so 6 customers a minute. Five rooms make 30
  // customers a minute and a stay of 50 seconds in all.
  EXPECT_EQ(ShopBase::GetTotalShopsPerMinProfit(), 27 * 6);
  EXPECT_EQ(ShopBase::GetTotalShopsPerMinWorkingSpeed(), 30);
  EXPECT_EQ(ShopBase::GetTotalShopsPerCustomerStayTime(), 50);
  // Rooms 1 and 2 tie at 9, and rooms 3 and 4 at 2. The lower index wins in both cases, and rooms
  // that are not built do not compete.
  EXPECT_EQ(ShopBase::GetMaxProductPriceIndex(), 1);
  EXPECT_EQ(ShopBase::GetMinProductPriceIndex(), 3);
}

TEST_F(AreasTest, StationAndGateRates) {
  Train& station = Simple(Train::Instance());
  station.status.item_1_level = 2;
  // A train every 10 seconds makes 6 a minute, and 2 cabins with 4 students each bring 6 * 2 * 4 =
  // 48.
  EXPECT_EQ(station.GetPerMinComeStudents(), 48);
  station.status.item_2_level = 3;
  EXPECT_EQ(station.GetCurrentWaitTime(), 9);
  station.StopComingTrain();
  EXPECT_EQ(station.GetPerMinComeStudents(), 0);

  Portal& gate = Simple(*Portal::PortalList().front());
  gate.status.item_1_level = 25;
  // The 7 is the growth up to level 25: 1 + 0.25 * 24.
  EXPECT_DOUBLE_EQ(Portal::GetTotalServeCustomerSpeedPerMin(), 6 * 4.9 * 7);
  UseFakeBoosts().checkouts = true;
  Portal::PortalList().back()->Unlock(true);
  // With the boost each of the two open gates serves a customer in 0.25 seconds, so 240 a minute.
  // The average below is the time at one gate, not 60 / 480. The second gate keeps its shipped
  // figures, so the boosted pace does not depend on them.
  EXPECT_EQ(Portal::GetTotalServeCustomerSpeedPerMin(), 480);
  EXPECT_EQ(Portal::GetAverageServeSingleCustomerTime(), 0.25);
}

TEST_F(AreasTest, AFlushStoresThePriceTogetherWithTheLevel) {
  // Exactly the price, so after the restart a balance of 0 shows that the payment was stored and
  // 12 spots show that the level was. Storing just one of them would lose the player's money or
  // give the upgrade away.
  Wallet::SetMoney(Parking::Instance().GetUpgradeParkingCost());
  Parking::Instance().UpgradeParkingLevel();
  Prefs().Flush();
  game.Kill();
  game.Start();
  EXPECT_EQ(Wallet::Money(), 0);
  EXPECT_EQ(Parking::Instance().GetParkingSpotNum(), 12);
}

TEST_F(AreasTest, SavedStatusesAreMendedOneByOne) {
  // The records are, in turn, cut short, out of range, of a wrong type, not an object, and partly
  // filled with an unknown name. Each is mended by itself, so a bad one does not affect its
  // neighbours.
  RestartWith({
      {"lesson1RoomStatus", R"({"item_1_level":7,"item_2_)"},
      {"lesson2RoomStatus",
       R"({"item_1_level":9e12,"item_2_level":-4,"item_3_level":99,"is_unlocked":true})"},
      {"lesson3RoomStatus", R"({"item_1_level":"high"})"},
      {"portal2RoomStatus", "[3]"},
      {"trainRoomStatus", R"({"item_2_level":2,"paint":"red"})"},
  });
  const ShopBase& second = Lesson2Classroom::Instance();
  EXPECT_EQ(Lesson1Classroom::Instance().status, (RoomStatus{1, 1, 0, true}));
  // Numbers out of range are pulled to the nearest limit, even 9e12, which does not fit an int.
  // The unlocked flag beside them is kept.
  EXPECT_EQ(second.status,
            (RoomStatus{second.GetMaxProductLevel(), 1, second.GetMaxEfficiencyLevel(), true}));
  EXPECT_EQ(Lesson3Classroom::Instance().status, RoomStatus{});
  // The missing item_1_level takes its default of 1, and the unknown paint is ignored.
  EXPECT_EQ(Train::Instance().status, (RoomStatus{1, 2}));
  // The unreadable text is kept under a second key, so it is not lost when the area is saved
  // again.
  EXPECT_EQ(Prefs().GetString("portal2RoomStatus_damaged"), "[3]");
}

TEST_F(AreasTest, ALostStatusLeavesNoGapAmongWhatIsBuilt) {
  constexpr char kBuilt[] = R"({"is_unlocked":true})";
  RestartWith({{"lesson2RoomStatus", kBuilt},
               {"lesson3RoomStatus", R"({"is_unl)"},
               {"lesson4RoomStatus", kBuilt},
               {"portal1RoomStatus", "{}"}});
  // The third record is cut off, but the fourth classroom is built, so the third must count as
  // built as well. The first has no record here and is built from the start, which makes 4.
  EXPECT_TRUE(Lesson3Classroom::Instance().IsUnlocked());
  EXPECT_EQ(ShopBase::HasUnlockNum(), 4);
  // An empty record does not say that the gate is unlocked, yet the first gate must be open in any
  // case.
  EXPECT_EQ(Portal::HasUnlockNum(), 1);
}

// As after a download of a game that had not built it yet.
TEST_F(AreasTest, AStatusThatIsNoLongerSavedIsTheFirstAgain) {
  for (ShopBase* classroom : {&Lesson1Classroom::Instance(), &Lesson2Classroom::Instance()}) {
    classroom->Unlock(true);
    classroom->status.item_1_level = 5;
    Prefs().DeleteKey(classroom->GetID() + "RoomStatus");
  }
  // With no record to read, loading has to reset the status in memory; keeping it would leave
  // level 5 in place. The first classroom returns to unlocked, the second to not built.
  AreaBase::LoadAllStatusFromLocal();
  EXPECT_EQ(Lesson1Classroom::Instance().status, (RoomStatus{.is_unlocked = true}));
  EXPECT_EQ(Lesson2Classroom::Instance().status, RoomStatus{});
}

TEST_F(AreasTest, ARecordThatLacksWhatItsKindReadsIsNamed) {
  const std::pair<const char*, const char*> gaps[] = {{"lesson4", "build_cost"},
                                                      {"lesson1", "bonus_level"},
                                                      {"portal8", "base_cost"},
                                                      {"dormitory", "employee_price"},
                                                      {"train", "start_speed"}};
  for (const auto& gap : gaps) {
    // Removes one field from one record of the game data before the start. The pair is captured by
    // value, so the callback does not depend on the loop variable.
    BeforeStart([gap] {
      foundation::TextAsset& document = foundation::TextAssetHelper::Instance().game_data0;
      foundation::Json data = document.Parse();
      data["gameData"]["generators"][gap.first].erase(gap.second);
      document.replacement = data.dump();
    });
    game.Kill();
    // The message has to name the document, the record and the field, so that the gap can be found
    // from the error alone.
    EXPECT_THAT([this] { game.Start(); },
                testing::ThrowsMessage<foundation::ConfigError>(testing::AllOf(
                    HasSubstr("game-data.json"), HasSubstr(gap.first), HasSubstr(gap.second))));
  }
  // A start without an edit must succeed again, which shows that neither the failed starts nor the
  // changed data linger.
  game.Kill();
  game.Start();
}

}  // namespace
}  // namespace campus
