/*
 * Checks how the game starts with different devices, stored settings, config documents and remote
 * answers, and what it does when one of them is missing or broken. BeforeStart hooks change the
 * store, the documents or the ports before the game reads them, while game.options describes the
 * device. ConfigValue is also tested without a game, because its messages must lead to the faulty
 * member.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "foundation/config/text_asset_helper.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/ports.h"
#include "foundation/startup/game_loader.h"
#include "foundation/startup/graphic_quality_controller.h"
#include "platform/prefs/key_value_store.h"
#include "support/game_test.h"

namespace foundation {
namespace {

using namespace engine;
using Lang = GameConfig::LangEnum;
using platform::Prefs;
using testing::HasSubstr;
using StartupTest = support::GameTest;

TEST_F(StartupTest, TheFirstDeviceLanguageStaysChosen) {
  game.options.device.language = platform::DeviceLanguage::ChineseTraditional;
  game.Start();
  // The first start stores the choice, and the stored value then wins over the device's French.
  EXPECT_EQ(Prefs().GetInt("CurLang"), 11);
  game.options.device.language = platform::DeviceLanguage::French;
  game.Restart();
  EXPECT_EQ(GameConfig::CurLang(), Lang::TraditionalChinese);
}

TEST_F(StartupTest, MissingTextsAndSettingsFallBack) {
  BeforeStart([] {
    Prefs().SetInt("CurLang", 99);
    // The unusable 99 falls back to the first entry, which is why that one is replaced here.
    TextAssetHelper::Instance().LangConfigs[0].langText.replacement =
        R"({"hello": "Hello {0}", "number": 3})";
    EXPECT_EQ(GameConfig::GetTranslation("hello", {"Ada"}), "MissTrans hello");
    EXPECT_FALSE(GameConfig::has_load_config());
  });
  game.Start();
  EXPECT_EQ(GameConfig::GetTranslation("hello", {"Ada"}), "Hello Ada");
  // A placeholder without its argument and a value that is not a text both count as missing.
  EXPECT_EQ(GameConfig::GetTranslation("hello"), "MissTrans hello");
  EXPECT_EQ(GameConfig::GetTranslation("number"), "MissTrans number");

  // The start itself must log nothing, so that the two entries counted below come from the two
  // calls in between.
  EXPECT_THAT(Logged("Error in GetMscConfigValue"), testing::IsEmpty());
  EXPECT_EQ(GameConfig::GetMscConfigValue<int>("no_such_setting"), 0);
  EXPECT_FALSE(GameConfig::GetMscConfigValue<bool>("DormitoryMaxQueue"));
  EXPECT_EQ(Logged("Error in GetMscConfigValue").size(), 2);
}

TEST_F(StartupTest, TheGameDataVariantIsChosenOnceAtLoad) {
  struct Remote : RemoteSettingsPort {
    std::optional<std::int64_t> GetLongValue(const std::string&) override { return index; }
    // Empty during the start, so the game loads without a remote choice.
    std::optional<std::int64_t> index;
  };
  Remote* remote = nullptr;
  BeforeStart([&] { remote = &Provide<RemoteSettingsPort>(std::make_unique<Remote>()); });
  game.Start();
  // Set after loading: the checking getter now returns the second document, while the plain getter
  // keeps the one it already had.
  remote->index = 1;
  const Json second = TextAssetHelper::Instance().game_data1.Parse();
  EXPECT_TRUE(GameConfig::CheckAndGetGameDataJsonObject() == second);
  EXPECT_NE(&GameConfig::GetGameDataJsonObject(), &GameConfig::CheckAndGetGameDataJsonObject());
}

TEST_F(StartupTest, ABrokenDocumentIsNamedAndCostsNoSavedValue) {
  game.Start();
  Prefs().SetInt("kept", 7);
  // The value is stored before the failing starts, which must not overwrite or drop it.
  game.Quit();

  const std::pair<TextAsset TextAssetHelper::*, const char*> documents[] = {
      {&TextAssetHelper::game_data1, "game-data-1.json"},
      {&TextAssetHelper::card_data, "card-data.json"}};
  for (const auto& [document, file] : documents) {
    // The hook runs later, inside Start, so it holds its own copy of the member pointer.
    BeforeStart([broken = document] { (TextAssetHelper::Instance().*broken).replacement = "{,"; });
    EXPECT_THAT([&] { game.Start(); }, testing::ThrowsMessage<ConfigError>(HasSubstr(file)));
    game.Kill();
  }
  game.Start();
  EXPECT_EQ(Prefs().GetInt("kept"), 7);
}

TEST(ConfigValueTest, NamesTheFileAndTheMember) {
  // 2.0 passes as a whole number but 2.5 does not. An absent member throws when indexed, while Get
  // returns the given default.
  const Json json = Json::parse(R"({"rooms": [{"cost": 2.0, "levels": [1, 2.5]}]})");
  const ConfigValue room = ConfigValue("rooms.json", json)["rooms"].Items().at(0);
  EXPECT_EQ(room["cost"].As<int>(), 2);
  EXPECT_EQ(room.Get("speed", 4.0), 4);
  EXPECT_THAT([&] { room["speed"]; },
              testing::ThrowsMessage<ConfigError>("rooms.json: rooms[0].speed is missing"));
  EXPECT_THAT([&] { room["levels"].As<std::vector<int>>(); },
              testing::ThrowsMessage<ConfigError>(HasSubstr("rooms[0].levels[1] must be a whole")));
}

TEST_F(StartupTest, WeakDevicesRunAtHalfTheFrameRate) {
  using enum GraphicQualityController::DeviceLevelEnum;
  // The rows stand on both sides of each limit: 1536 is the first MID, 2049 the first NONE and
  // 4096 the first HIGH. NONE runs at the full rate, so just LOW and MID are halved.
  const std::tuple<int, GraphicQualityController::DeviceLevelEnum, int> cases[] = {
      {1535, LOW, 30},  {1536, MID, 30},  {2048, MID, 30},
      {2049, NONE, 60}, {4095, NONE, 60}, {4096, HIGH, 60}};
  for (const auto& [megabytes, level, frameRate] : cases) {
    game.options.device.memoryMegabytes = megabytes;
    game.Launch();
    EXPECT_EQ(GraphicQualityController::DeviceLevel(), level) << megabytes;
    EXPECT_EQ(game.app().targetFrameRate, frameRate) << megabytes;
    game.Kill();
  }
}

TEST_F(StartupTest, TheNetworkErrorSpeaksTheDevicesLanguage) {
  game.options.device.language = platform::DeviceLanguage::German;
  Play(R"(
    language English
    fail backend.time
    launch
    until NetworkError
    expect NetworkErrorText "Bitte überprüfen Sie Ihr Netzwerk!"
  )");
}

}  // namespace
}  // namespace foundation
