/*
 * Turns game events into analytics. Awake subscribes the handlers: a rewarded ad raises a saved
 * counter, an unlocked city or classroom sends the state of the campus, and quest events send
 * numbered steps. Each unlock report covers the stretch since the previous one, so after sending
 * it zeroes the counters and stores the present moment as the new start. That moment is kept both
 * in the save and in memory, and ResetSavedValues drops the copy in memory when the save has been
 * replaced.
 */
#include "app/reporters/game_reporter.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "campus/areas/parking.h"
#include "campus/areas/shop_base.h"
#include "campus/areas/train.h"
#include "campus/cities/city_chain.h"
#include "foundation/config/game_config.h"
#include "foundation/save/user_info.h"
#include "foundation/save/user_save_manager.h"
#include "foundation/text/number_format.h"
#include "foundation/util/tools.h"
#include "rewards/boosts/ad_popup_controller.h"
#include "rewards/multiplier/ad_panel_controller.h"
#include "rewards/offline/offline_panel_controller.h"
#include "rewards/quests/quest_controller.h"
#include "rewards/saved_range.h"
#include "rewards/visitor/vip_controller.h"
#include "services/analytics/analytics.h"
#include "services/play_time/game_time_helper.h"

namespace app {
namespace {

using namespace engine;
using campus::ShopBase;
using foundation::Tools;
using foundation::UserSaveManager;
using rewards::ADPopupController;
using rewards::QuestController;
using services::Analytics;

constexpr char kLastTimeKey[] = "lastUnlockTimeStamp";
constexpr char kLastPlayTimeKey[] = "lastUnlockPlayTime";
// Rooms at index 0 to 5 go into the first list and all later ones into the second.
constexpr std::size_t kClassroomsInFirstList = 6;
constexpr int kReportedCompletions = 6;
constexpr int kReportedAwards = 2;

// The ads of one kind that were rewarded since the last unlock report.
struct AdCounter {
  // A function and not the event itself, so the table can be constant and the event is fetched
  // only when Awake subscribes.
  Event<>& (*onWatched)();
  const char* key;
  // Null for one that is counted and not reported.
  const char* parameter;
};

// One row is enough for an ad to be counted, reported and zeroed, as all three loops run over this
// table.
constexpr AdCounter kAdCounters[] = {
    {rewards::ADPanelController::OnADWatchComplete, "hasWatchDoubleADNum", "double_ad"},
    {rewards::VipController::OnADWatchComplete, "hasWatchVipADNum", "vip_ad"},
    {ADPopupController::OnBusWatchComplete, "hasWatchBusADNum", "pop_ad1"},
    {ADPopupController::OnShopsWatchComplete, "hasWatchShopsADNum", "pop_ad3"},
    {ADPopupController::OnCheckoutsWatchComplete, "hasWatchCheckoutsADNum", nullptr},
    {rewards::OfflinePanelController::OnADWatchComplete, "hasWatchOfflineADNum", "offline_ad"},
};

struct Moment {
  // In milliseconds on the game clock.
  std::int64_t timeStamp;
  // In seconds, unlike the time stamp, so only the latter is divided by 1000 in a report.
  std::int64_t playSeconds;
};

// Empty until the first read, which fills it from the save.
struct LastUnlock {
  std::optional<Moment> moment;
};

// Before the first report, the first start of the game.
Moment LastUnlockMoment() {
  std::optional<Moment>& last = State<LastUnlock>().moment;
  if (!last) {
    const std::int64_t firstStart =
        Tools::ConvertNowTimeToUnixTimeStamp(foundation::UserInfo::FirstOpenAppTimeStamp());
    last = {rewards::ReadSavedTime(kLastTimeKey, firstStart),
            rewards::ReadSavedTime(kLastPlayTimeKey)};
  }
  return *last;
}

// Covers begin up to but not including end, and numbers the rooms from 1. A single room at index 0
// with product level 3, 2 employees and efficiency level 4 gives {1:"3,2,4"}. An empty range gives
// {}.
std::string DescribeClassrooms(std::size_t begin, std::size_t end) {
  std::string entries;
  for (std::size_t index = begin; index < std::min(end, ShopBase::ShopList().size()); ++index) {
    const ShopBase& room = *ShopBase::ShopList()[index];
    entries += fmt::format("{}{}:\"{},{},{}\"", index == begin ? "" : ",", index + 1,
                           room.GetCurrentProductLevel(), room.GetCurrentEmployeeNum(),
                           room.GetCurrentEfficiencyLevel());
  }
  return "{" + entries + "}";
}

// Measures from the last unlock in two ways: t1 is time on the clock, including time away, and t2
// is time played. Stamps of 30000 and 90500 make t1 60, since the division drops the rest.
void SendCampus(const std::string& name, const Moment& now, std::optional<int> stage) {
  const Moment last = LastUnlockMoment();
  const campus::Train& train = campus::Train::Instance();
  services::AnalyticsEvent& event = Analytics::CreateEvent(name);
  event.Record("lesson_1_5", DescribeClassrooms(0, kClassroomsInFirstList))
      .Record("lesson_6_11",
              DescribeClassrooms(kClassroomsInFirstList, ShopBase::ShopList().size()))
      .Record("dormitory", campus::Parking::Instance().GetParkingSpotNum())
      .Record("train", fmt::format("{{c:{},t:{}}}", train.GetCurrentCabinNum(),
                                   foundation::FormatGeneral(train.GetCurrentWaitTime())))
      .Record("t1", (now.timeStamp - last.timeStamp) / 1000)
      .Record("t2", now.playSeconds - last.playSeconds);
  if (stage) event.Record("s", *stage);
  for (const AdCounter& counter : kAdCounters) {
    if (counter.parameter) event.Record(counter.parameter, rewards::ReadSavedCount(counter.key));
  }
  event.Send();
}

void ReportWhenUnlockCityOrLesson() {
  // Leaves before the reset as well, so the counters and the last moment stay as they were.
  if (foundation::GameConfig::hasAddMoneyButton()) return;
  const Moment now{Tools::GetUnixTimeStamp(), services::GameTimeHelper::GetTotalPlayTime()};
  // Two cities and 7 classrooms give 207. The two numbers can be told apart as long as there are
  // fewer than 100 classrooms.
  const int stage = campus::CityChain::HasUnlockCityNum() * 100 + ShopBase::HasUnlockNum();
  SendCampus("unlock_polong", now, stage);
  SendCampus(fmt::format("unlock_polong_{}", stage), now, std::nullopt);

  // Only after both events, which read the counters and the last moment; any earlier and they
  // would report zeros.
  for (const AdCounter& counter : kAdCounters) UserSaveManager::SetInt(counter.key, 0);
  State<LastUnlock>().moment = now;
  // Saved as text, because a present-day time in milliseconds does not fit a 32-bit int.
  UserSaveManager::SetString(kLastTimeKey, std::to_string(now.timeStamp));
  UserSaveManager::SetString(kLastPlayTimeKey, std::to_string(now.playSeconds));
}

void ReportWhenFinishQuest(const rewards::Quest* quest) {
  // A count of 0 is reported as 1 and a count of 5 as 6; from 6 on nothing is sent.
  const int number = QuestController::Instance().hasFinishQuestNum() + 1;
  if (!quest || number > kReportedCompletions) return;
  Analytics::CreateEvent(fmt::format("guide_quest_finished_{}", number)).Send();
}

void ReportWhenGetQuestReward(const rewards::Quest* quest) {
  // Takes the count as it stands, without adding one: 2 is still reported, 3 is not.
  const int number = QuestController::Instance().hasFinishQuestNum();
  if (!quest || number > kReportedAwards) return;
  Analytics::CreateEvent(fmt::format("guide_quest_receive_{}", number)).Send();
}

}  // namespace

void GameReporter::ResetSavedValues() { State<LastUnlock>().moment.reset(); }

void GameReporter::Awake() {
  Analytics::Init();
  for (const AdCounter& counter : kAdCounters) {
    // The key is copied into the handler, which outlives this loop.
    counter.onWatched().Add(this, [key = counter.key] {
      UserSaveManager::SetInt(key, rewards::ReadSavedCount(key) + 1);
    });
  }
  campus::CityChain::OnUnlockNewCity().Add(this, &ReportWhenUnlockCityOrLesson);
  ShopBase::OnLessonUnlock().Add(this, &ReportWhenUnlockCityOrLesson);
  QuestController::OnQuestNew().Add(this, &ReportWhenGetQuestReward);
  QuestController::OnQuestComplete().Add(this, &ReportWhenFinishQuest);
}

}  // namespace app
