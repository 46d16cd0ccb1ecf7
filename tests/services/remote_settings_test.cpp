/*
 * Checks what reaches the game from outside and steers it: version numbers, the settings that
 * force an update or mark a developer, and the player's data on the backend. The tests write their
 * input into the device options, the setting defaults or the embedded backend, then read the
 * outcome from flags and from the answers that Listen and Heard collect. What has to hold during
 * startup is set before the game starts.
 */
#include "foundation/save/user_info.h"
#include "platform/analytics/analytics_client.h"
#include "platform/backend/embedded_backend.h"
#include "platform/deployment.h"
#include "services/login/login.h"
#include "services/player_data/play_fab_client.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/services_fixture.h"
#include "services/update/force_update_controller.h"
#include "services/update/version.h"

namespace services {
namespace {

using platform::Backend;
using platform::Calls;
using platform::PlatformKind;

using RemoteSettingsTest = ServicesFixture;

TEST(VersionTest, ReadsTheFirstThreeNumbersAndComparesThemAsNumbers) {
  // Anything but a digit separates numbers, missing ones are 0 and a fourth is ignored. A number
  // too large for an int ends the reading, so 7.12345678901.2 keeps its 7 but not its last 2.
  const std::pair<const char*, const char*> cases[] = {
      {"v1-0 5", "1.0.5"}, {"2.1", "2.1.0"},           {"1.2.3.4", "1.2.3"},
      {"none", "0.0.0"},   {"12345678901.2", "0.0.0"}, {"7.12345678901.2", "7.0.0"}};
  for (const auto& [text, parsed] : cases) EXPECT_EQ(Version::Parse(text).ToString(), parsed);

  // As text, 1.10.0 would sort below 1.9.12; as numbers, 10 beats 9. An equal version isn't
  // higher.
  EXPECT_TRUE(Version::Parse("1.10.0").HigherThan(Version::Parse("1.9.12")));
  EXPECT_FALSE(Version::Parse("1.0.5").HigherThan(Version::Parse("1.0.5")));
}

TEST_F(RemoteSettingsTest, AnOldGameIsStoppedAsSoonAsTheSettingsCome) {
  game.options.device.appVersion = "0.9.9";
  // Holds back the settings, so that the check a second later finds no verdict yet.
  BeforeStart([] { Calls().Stall(platform::AnalyticsClient::kReadinessCall); });
  game.Start();
  game.Wait(1);
  EXPECT_FALSE(ForceUpdateController::isNeedToUpdate());

  Calls().Restore(platform::AnalyticsClient::kReadinessCall);
  Play(R"(
    tap GeneralPopupPanel/MidYesBtn
    wait 1
    until GeneralPopupPanel/MidYesBtn
    fits GeneralPopupPanel)");
  EXPECT_TRUE(ForceUpdateController::isNeedToUpdate());
  // One tap opens the store page once, and the popup has to be there again afterwards, so the old
  // game can't be played on.
  EXPECT_THAT(platform::ThisVirtualDevice().openedUrls,
              testing::ElementsAre(platform::Deployment().store_page_url));
}

TEST_F(RemoteSettingsTest, TheDevelopersListMatchesByPlatformCaseOrPlayerId) {
  game.options.device.advertisingId = "aB";
  game.Start();
  RemoteConfigManager& settings = *RemoteConfigManager::Instance();
  // Puts the entry into one list and leaves the others empty, so a match can only come from that
  // list. The setting is stored as JSON text and read again on each check.
  const auto check = [&](const std::string& list, const std::string& entry) {
    Json lists = Json::parse(R"({"gaid":[],"fbid":[],"userid":[]})");
    lists[list].push_back(entry);
    (*settings.configDefaults)[RemoteConfigManager::KeyDebugAddMoneyUserList] = lists.dump();
    settings.isUserInDebugAddButton(Listen());
    return Heard();
  };
  // The device's id is aB. It's compared in lower case here and in upper case on an iPhone, so the
  // entry must have the platform's case.
  EXPECT_EQ(check("gaid", "AB"), Answers{false});
  EXPECT_FALSE(Login::isUseLocalTime());
  EXPECT_EQ(check("gaid", "ab"), Answers{true});
  EXPECT_TRUE(settings.isDebugAddEnable());
  // Changed while the game runs: the platform is looked up at each check.
  platform::ThisVirtualDevice().facts.kind = PlatformKind::IPhone;
  EXPECT_EQ(check("fbid", "AB"), Answers{true});
  EXPECT_EQ(check("userid", foundation::UserInfo::ID()), Answers{true});
  Calls().Fail(platform::Device::kAdvertisingIdCall);
  EXPECT_EQ(check("gaid", ""), Answers{false});
  // The button follows the latest check, while local time, once switched on by a match, stays on.
  EXPECT_FALSE(settings.isDebugAddEnable());
  EXPECT_TRUE(Login::isUseLocalTime());

  (*settings.configDefaults)[RemoteConfigManager::KeyDebugAddMoneyUserList] = R"({"gaid":[]})";
  // A list that lacks its other keys throws, and the callback gets no answer.
  EXPECT_ANY_THROW(settings.isUserInDebugAddButton(Listen()));
  EXPECT_EQ(Heard(), Answers{});
}

class PlayerDataTest : public ServicesFixture {
 protected:
  // Each answer overwrites value, failed ones included, so value belongs to the last answer that
  // came.
  void Request(const std::string& key) {
    PlayFabClient::UserData::Instance()->GetUserDataJson(
        key, {engine::Process(), [this, answer = Listen()](bool success, const Json& object) {
                value = object;
                answer(success);
              }});
  }

  Json value;
};

TEST_F(PlayerDataTest, OnlyAJsonObjectIsASuccessAndClearingRemovesIt) {
  game.Start();
  auto& server = dynamic_cast<platform::EmbeddedBackend&>(engine::Use<Backend>());
  server.SetPlayerData("object", R"({"n":3})");
  server.SetPlayerData("array", "[3]");
  Calls().Fail(Backend::kGetPlayerDataCall);
  for (const char* key : {"object", "array", "absent", "object"}) Request(key);
  // The first request meets the failing call, the array isn't an object and the third key doesn't
  // exist; only the repeated first key succeeds.
  EXPECT_EQ(Heard(), (Answers{false, false, false, true}));
  EXPECT_EQ(value["n"], 3);

  Calls().Fail(Backend::kRemovePlayerDataCall);
  PlayFabClient::UserData::Instance()->ClearUserData("object", Listen());
  PlayFabClient::UserData::Instance()->ClearUserData("object", Listen());
  Request("object");
  // The failed removal is reported, the second one works, and the key is then gone for the request
  // after it.
  EXPECT_EQ(Heard(), (Answers{false, true, false}));
}

TEST_F(PlayerDataTest, RequestsWaitForTheLoginAndFailWithIt) {
  BeforeStart([] {
    Calls().Fail(Backend::kCustomIdLoginCall, 2);
    Calls().Stall(Backend::kCustomIdLoginCall);
  });
  game.Launch();
  // The instance appears some time after the launch, and the lines below use it without a check.
  ASSERT_TRUE(game.Until([] { return PlayFabClient::UserData::Instance() != nullptr; }));
  Request("gift");
  PlayFabClient::UserData::Instance()->ClearUserData("gift", Listen());
  EXPECT_EQ(Heard(3), Answers{});
  Calls().Restore(Backend::kCustomIdLoginCall);
  Calls().Fail(Backend::kCustomIdLoginCall);
  EXPECT_EQ(Heard(1.5), (Answers{false, false}));
  // Both requests failed with the login and didn't reach the backend.
  EXPECT_EQ(Calls().Count(Backend::kGetPlayerDataCall), 0);
}

}  // namespace
}  // namespace services
