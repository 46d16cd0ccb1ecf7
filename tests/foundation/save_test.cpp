/*
 * Checks what stays in the key-value store: registered key names, damaged values, the user's
 * identity, controller data and the rewards that are paid when a flight lands. The tests end or
 * interrupt the game in several ways, then read the store again. FlyInTest keeps its counts of
 * claims and payments in the store itself, so they can still be compared after a restart.
 */
#include <nlohmann/json.hpp>

#include "campus/wallet/wallet.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/storage_controller_base.h"
#include "foundation/save/storage_manager.h"
#include "foundation/save/user_info.h"
#include "foundation/save/user_save_manager.h"
#include "platform/prefs/key_value_store.h"
#include "support/game_test.h"

namespace foundation {
namespace {

using namespace engine;
using platform::Prefs;
using SaveTest = support::GameTest;

TEST_F(SaveTest, RegistersEachNewNameOncePerType) {
  game.Start();
  UserSaveManager::SetHasNewKey(false);
  UserSaveManager::SetInt("hasEverLongPress", 1);
  EXPECT_FALSE(UserSaveManager::hasNewKey()) << "a built-in name";

  UserSaveManager::SetInt("fresh", 1);
  EXPECT_TRUE(UserSaveManager::hasNewKey());
  UserSaveManager::SetHasNewKey(false);
  // A new value under a known name is not a new key.
  UserSaveManager::SetInt("fresh", 2);
  EXPECT_FALSE(UserSaveManager::hasNewKey());
  EXPECT_EQ(Prefs().GetInt("fresh"), 2);

  // The same name used for a text is registered again among the strings, and its entry among the
  // integers stays.
  UserSaveManager::SetString("fresh", "text");
  EXPECT_TRUE(UserSaveManager::KeyInt().contains("fresh"));
  EXPECT_TRUE(UserSaveManager::KeyString().contains("fresh"));
}

TEST_F(SaveTest, ADamagedValueIsSetAsideAndReadsAsAbsent) {
  game.Start();
  const std::function<bool()> readsAsAbsent[] = {
      [] { return ReadSavedDouble("value", 5) == 5; },
      [] { return ReadSavedInt64("value", 5) == 5; }, [] { return ReadSavedInt("value", 5) == 5; },
      [] { return ReadSavedObject("value") == Json::object(); }};
  for (const auto& read : readsAsAbsent) {
    // Both texts are wrong for all four readers: the first is neither a number nor JSON, the
    // second is valid JSON but not an object.
    for (const char* text : {"12 coins", "[1]"}) {
      Prefs().SetString("value", text);
      EXPECT_TRUE(read());
      EXPECT_EQ(Prefs().GetString("value_damaged"), text);
      EXPECT_FALSE(Prefs().HasKey("value"));
    }
  }
  // Four readers times two texts.
  EXPECT_EQ(Logged("\"value\" is damaged").size(), 8);
}

TEST_F(SaveTest, TheIdentityIsMadeOnceAndKept) {
  game.Start();
  const std::string id = UserInfo::ID();
  const std::string saved = Prefs().GetString("UserData");
  // The id starts with the 17 digits of the first opening time, from the year down to
  // milliseconds, which the saved record holds as its timestamp.
  EXPECT_THAT(id, testing::MatchesRegex("202703010900[0-9]{6}0[0-9]{5}"));
  EXPECT_EQ(saved, R"({"Device":"Android","FirstOpenAppTimeStamp":)" + id.substr(0, 17) +
                       R"(,"ID":")" + id + R"(","Version":"1.0.0","ADID":""})");
  EXPECT_EQ(UserInfo::ADID(), game.options.device.advertisingId);

  // Neither a newer app version nor a later start may rewrite the record, so it still says 1.0.0.
  game.options.device.appVersion = "1.1.0";
  game.Restart(3600);
  EXPECT_EQ(UserInfo::ID(), id);
  EXPECT_EQ(Prefs().GetString("UserData"), saved);
}

TEST_F(SaveTest, AnIdentityWithAnImpossibleDateKeepsItsId) {
  BeforeStart([] { Prefs().SetString("UserData", R"({"FirstOpenAppTimeStamp":7,"ID":"me"})"); });
  game.Start();
  EXPECT_EQ(UserInfo::ID(), "me");
  // Dividing drops the nine digits from hours to milliseconds and leaves the date. 7 is no date,
  // so the current day has replaced it.
  EXPECT_EQ(UserInfo::FirstOpenAppTimeStamp() / 1'000'000'000, 20270301);
  EXPECT_TRUE(Prefs().HasKey("UserData_damaged"));
}

TEST_F(SaveTest, EveryFlushStoresTheControllersAndAReloadDropsTheRest) {
  StorageControllerBase notes("notes");
  game.Start();
  StorageManager::Instance()->RegisterStorageController(notes);
  notes.data["page"] = 1;
  Prefs().Flush();
  EXPECT_EQ(Prefs().GetString("notes"), "{\n  \"page\": 1\n}");

  notes.data["page"] = 2;
  // Page 2 was not flushed, so reloading brings back page 1.
  StorageManager::Instance()->ReloadStorage();
  EXPECT_EQ(notes.data["page"], 1);
  // The controller is a local registered with the running game, so the game has to end before it
  // is destroyed.
  game.Kill();
}

class FlyInTest : public support::GameTest {
 protected:
  static void Pay() { Prefs().SetInt("paid", Prefs().GetInt("paid") + 1); }
  // Counts the claim at once but leaves the payment to the landing, so the two counters differ by
  // one for each flight in the air.
  static void Claim() {
    Prefs().SetInt("claimed", Prefs().GetInt("claimed") + 1);
    GameCanvasManager::Instance()->PlayCoinAddAnim({GameCanvasManager::Instance().Get(), &Pay});
  }
};

TEST_F(FlyInTest, EachRewardIsPaidOnceWhateverCutsTheFlightShort) {
  const std::function<void()> interruptions[] = {
      [&] { game.Wait(1); },   [&] { Claim(), game.Wait(1); },
      [&] { ReloadScene(); },  [&] { game.Away(1); },
      [&] { game.Restart(); }, [&] { Prefs().Flush(), game.Kill(), game.Start(); }};
  game.Start();
  for (const auto& interrupt : interruptions) {
    Claim();
    game.Wait(0.3);
    ASSERT_EQ(Prefs().GetInt("paid"), Prefs().GetInt("claimed") - 1);
    interrupt();
    ASSERT_EQ(Prefs().GetInt("paid"), Prefs().GetInt("claimed"));
    // Gives a leftover flight time to land, so that a double payment would upset the next round.
    game.Wait(2);
  }
  // Six rounds claim once each, and the second round claims once more.
  EXPECT_EQ(Prefs().GetInt("paid"), 7);
}

TEST_F(FlyInTest, AChainOfFlightsIsPaidToItsEndByAFlush) {
  game.Start();
  // Landing this flight calls Claim, which starts another one. The flush must pay that one too,
  // because the kill leaves it no time to land.
  GameCanvasManager::Instance()->PlayDiamondAddAnim({Process(), &Claim}, true, 70);
  Prefs().Flush();
  game.Kill();
  game.Start();
  EXPECT_EQ(Prefs().GetInt("paid"), 1);
  Play("event receive_reward t=2 m=70");
}

TEST_F(FlyInTest, FrozenCountersDoNotOutliveTheScene) {
  game.Start();
  // The freeze is static state, so it would carry over into the new scene if nothing reset it.
  campus::Wallet::SetFreeze(true);
  ReloadScene();
  EXPECT_FALSE(campus::Wallet::freeze());
}

TEST_F(FlyInTest, TheHubsOwnFlushWaitsForTheLanding) {
  game.Start();
  Claim();
  GameCanvasManager::Instance()->SetCameraActivity();
  game.Wait(0.3);
  // Unlike a direct flush of the store, the hub's own saving must not cut the flight short; the
  // payment is stored after it lands.
  EXPECT_EQ(Prefs().GetInt("paid"), 0);
  game.Wait(1);
  game.Kill();
  game.Start();
  EXPECT_EQ(Prefs().GetInt("paid"), 1);
}

}  // namespace
}  // namespace foundation
