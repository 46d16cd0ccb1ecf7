/*
 * Checks how events reach two receivers, the analytics client and the native plugin, and how play
 * time is counted in sessions. Events for the client wait until its readiness check has passed,
 * while the plugin hears them at once, so each is read from its own log. The service calls are
 * stalled or failed by name, mostly before the start, because the check runs as the game starts.
 * The play time tests move the game's clock and compare the events and totals that result.
 */
#include "services/analytics/analytics.h"

#include "foundation/save/user_info.h"
#include "platform/analytics/file_analytics_client.h"
#include "platform/analytics/native_plugins.h"
#include "services/play_time/game_time_helper.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/services_fixture.h"

namespace services {
namespace {

using platform::AnalyticsClient;
using platform::Calls;
using platform::Prefs;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AnalyticsTest : public ServicesFixture {
 protected:
  // The last argument of each plugin call of that method.
  static std::vector<std::string> PluginCalls(const std::string& method) {
    std::vector<std::string> calls;
    for (const Json& line : Lines("native_report.jsonl")) {
      if (line["method"] == method) calls.push_back(line["args"].back());
    }
    return calls;
  }
  // Keeps the order in which the parameters were written; the test of the general parameters
  // relies on it.
  static std::vector<std::string> NamesOf(const Json& parameters) {
    std::vector<std::string> names;
    for (const auto& parameter : parameters.items()) names.push_back(parameter.key());
    return names;
  }
};

TEST_F(AnalyticsTest, EventsWaitForTheClientAndArriveOnceInOrderAsTheyWereSent) {
  BeforeStart([] { Calls().Stall(AnalyticsClient::kReadinessCall); });
  game.Start();
  Analytics::CreateRawEvent("probe").Record("i", 1).Record("m", "kept").Send();
  // The event still carries m from the line above, and Record replaces i. The second Send is for
  // the plugin alone, so the client gets 2.5 only once.
  Analytics::CreateRawEvent("probe").Record("i", 2.5).Send().Send(
      AnalyticsEvent::ReportPlatform::UPTrace);
  EXPECT_THAT(Lines("analytics.jsonl"), IsEmpty());
  EXPECT_EQ(PluginCalls("Report").back(), "{\n  \"i\": 2.5,\n  \"m\": \"kept\"\n}");

  Calls().Restore(AnalyticsClient::kReadinessCall);
  // One step after the check can pass is enough to empty the queue.
  game.Step();
  // With the plugin failing, the third event must still reach the client.
  Calls().Fail(platform::NativePlugins::kCall);
  Analytics::CreateRawEvent("probe").Record("i", 3).Send();
  // The first entry still says 1, though the same event was changed to 2.5 while it waited: the
  // values are fixed when Send is called.
  EXPECT_EQ(Json(Events("probe")).dump(),
            R"([{"i":1,"m":"kept"},{"i":2.5,"m":"kept"},{"i":3,"m":"kept"}])");
  EXPECT_EQ(Lines("analytics.jsonl").at(0)["name"], "enter_loading_scene");
  EXPECT_EQ(dynamic_cast<platform::FileAnalyticsClient&>(engine::Use<AnalyticsClient>()).userId,
            foundation::UserInfo::ID());
  EXPECT_EQ(PluginCalls("SetUUID").back(), game.options.device.advertisingId);
}

TEST_F(AnalyticsTest, AfterAFailedCheckTheGameRunsAndOnlyThePluginHears) {
  BeforeStart([] { Calls().Fail(AnalyticsClient::kReadinessCall); });
  game.Start();
  game.Wait(2);
  EXPECT_THAT(Lines("analytics.jsonl"), IsEmpty());
  EXPECT_THAT(PluginCalls("Report"), testing::Not(IsEmpty()));
  EXPECT_FALSE(RemoteConfigManager::isInited());
  // Remote values need the client as well, and asking for one too early throws instead of
  // answering with a default.
  EXPECT_THROW(RemoteConfigManager::Instance()->GetLongValue("invite_percent"),
               RemoteConfigNotReady);
}

TEST_F(AnalyticsTest, GeneralParametersComeFirstAndTheDayCountIsTheRuns) {
  constexpr double kDaySeconds = 86'400;
  game.Start();
  EXPECT_THAT(NamesOf(Events("enter_loading_scene").at(0)),
              ElementsAre("Money", "CityUnlcok", "LessonUnlcok", "HasPlayDays", "Gem", "t"));
  // The run starts 2.5 days in and then spends another in the background, 3.5 in all. The event
  // must say 2, as the days are counted when the run starts.
  game.Restart(2.5 * kDaySeconds);
  game.Away(kDaySeconds);
  Play("money 1234\n diamonds 56");
  Analytics::CreateEvent("probe").Send();
  const Json sent = Events("probe").at(0);
  EXPECT_EQ(sent["Money"], 1234);
  EXPECT_EQ(sent["Gem"], 56);
  EXPECT_EQ(sent["HasPlayDays"], 2);
  EXPECT_GT(sent["Income"], 0);
}

using PlayTimeTest = ServicesFixture;

TEST_F(PlayTimeTest, CountsPlayButNotAbsenceAndEndsEachSessionOnce) {
  // A saved total that is no number must count as zero and not stop the start.
  BeforeStart([] { Prefs().SetString("total_play_time", "12 o'clock"); });
  game.Start();
  game.Wait(61);
  EXPECT_NEAR(Events("fps").at(0)["fps"].get<double>(), 60, 1);
  EXPECT_THAT(Events("stay_loading_scene"), IsEmpty());

  game.Away(3600);
  EXPECT_THAT(Events("time_data"), SizeIs(3));
  game.Wait(10.5);
  // Going to the background ends the session, and the quit that follows must not end it again,
  // hence two events in all.
  game.app().EnterBackground();
  game.Restart();
  const std::vector<Json> sessions = Events("home");
  ASSERT_THAT(sessions, SizeIs(2));
  EXPECT_EQ(sessions[1]["t"], 10);
  EXPECT_EQ(Prefs().GetInt("session_id"), 2);
  // About 61 and 10.5 seconds of play plus the starts. The hour away would push the total far past
  // the margin of 4.
  EXPECT_NEAR(GameTimeHelper::GetTotalPlayTime(), 74, 4);

  Prefs().SetString("total_play_time", "5000");
  // Makes the helper read the saved total again in place of the one it holds.
  GameTimeHelper::ResetSavedValues();
  EXPECT_EQ(GameTimeHelper::GetTotalPlayTime(), 5000);
}

TEST_F(PlayTimeTest, ATimerFiresOnceUnlessCancelled) {
  game.Start();
  int fired = 0;
  const auto timer = std::make_shared<foundation::CustomTimer>();
  timer->waitForSeconds = 5;
  timer->OnTimeout = {engine::Process(), [&] { ++fired; }};
  GameTimeHelper::AddOnceTimer(timer);
  game.Wait(4.9);
  EXPECT_EQ(fired, 0);
  // Adding the same timer again does not put off the first timeout: 4.9 and 0.3 seconds make 5.2.
  // Anything due from this second add would come at 9.9, and the cancel below keeps it quiet.
  GameTimeHelper::AddOnceTimer(timer);
  game.Wait(0.3);
  EXPECT_EQ(fired, 1);
  timer->isCanceled = true;
  game.Wait(10);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace services
