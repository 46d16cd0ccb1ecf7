/*
 * Drives a whole game from its first start to a stopping point by repeating one round: collect
 * what is due, buy on the advisor's word, let time pass. Play strings the opening, the first
 * sitting and the later visits together and asks IsDone between them. Game time has to be told to
 * the observer as it passes, because the loops measure their length by the observer's played
 * seconds. A loop that waited on the game alone would never see its end come nearer.
 */
#include "balance/bot.h"

#include <array>
#include <stdexcept>

#include "balance/advisor.h"
#include "campus/cities/city_chain.h"
#include "campus/shops/shops_controller.h"
#include "campus/wallet/wallet.h"
#include "foundation/config/text_asset_helper.h"
#include "playtest/playthrough.h"
#include "playtest/sight.h"
#include "rewards/ads/ad_manager.h"
#include "rewards/ads/ad_manager_fake.h"
#include "rewards/check_in/daily_check_manager.h"
#include "rewards/multiplier/ad_panel_controller.h"
#include "rewards/offline/offline_panel_controller.h"
#include "rewards/quests/quest_controller.h"
#include "screens/tutorial/user_guide_controller.h"
#include "store/items/store_item_ids.h"
#include "store/store_data_wrapper.h"

namespace balance {

using campus::CityChain;
using campus::Wallet;

namespace {

constexpr double kLongestSittingSeconds = 3 * 3600;
constexpr double kLongestDays = 120;
constexpr double kVisitSeconds = 600;
// From the start of one visit to the start of the next: morning, noon and evening.
constexpr std::array kHoursBetweenVisits{5, 7, 12};
constexpr int kMultiplierAdsPerVisit = 2;

// How long a player takes over things.
constexpr double kGlanceSeconds = 1;
constexpr double kReadingSeconds = 4;
constexpr double kErrandSeconds = 2;
// Includes the first purchase, so one errand buys at most ten times.
constexpr int kLevelsPerErrand = 10;
constexpr double kAdSeconds = 20;
constexpr double kShowSeconds = 10;
constexpr double kMoveSeconds = 10;

app::HeadlessOptions GameOptions(const BotOptions& bot, const std::filesystem::path& scratch) {
  app::HeadlessOptions options;
  options.folder = scratch / "pellmoor";
  options.seed = bot.seed;
  options.frameSeconds = bot.frameSeconds;
  return options;
}

const store::StoreItem& Item(const char* id) {
  return store::StoreDataWrapper::GetStoreItemByID(id);
}

}  // namespace

// Members are built in the order of their declaration: the scratch folder before the game that
// gets a path inside it, and the game before the observer that refers to it. The hook captures
// this, so the bot must stay where it was built.
Bot::Bot(const BotOptions& options)
    : options_(options), game_(GameOptions(options, scratch_.Path())) {
  game_.options.beforeStart = [this] {
    observer_.ListenToFees();
    auto& documents = foundation::TextAssetHelper::Instance();
    if (options_.variant == 1) documents.game_data0.replacement = documents.game_data1.Text();
  };
}

const Journal& Bot::Play() {
  game_.Start();
  PlayOpening();
  while (CityChain::HasUnlockCityNum() == 1 && !IsDone()) PlayFor(kErrandSeconds);
  // Plays on for ten minutes in the second city before the first break, unless arriving there was
  // already the goal.
  if (!IsDone()) PlayFor(kVisitSeconds);

  for (std::size_t visit = 0; !IsDone(); ++visit) {
    const std::size_t ofDay = visit % kHoursBetweenVisits.size();
    // The table counts from start to start, so the length of a visit is taken off: five hours
    // leave 5 * 3600 - 600 = 17400 seconds. The three gaps add up to 24 hours, so the first visit
    // of each day comes a day after the last such one.
    game_.Restart(kHoursBetweenVisits.at(ofDay) * 3600 - kVisitSeconds);
    Visit(ofDay == 0);
  }
  if (const auto errors = game_.Errors(); !errors.empty()) throw std::runtime_error(errors.front());
  return observer_.journal();
}

bool Bot::IsDone() const {
  const Moment now = observer_.Now();
  // While only one city is open, the length of the sitting alone decides.
  if (CityChain::HasUnlockCityNum() == 1) return now.playedSeconds > kLongestSittingSeconds;
  if (now.days > kLongestDays) return true;
  if (CityChain::HasUnlockCityNum() < options_.lastCity) return false;
  // With lastCity at 2 the run ends on arrival, since another city follows. Where none follows, it
  // goes on until the quests are over or the days run out.
  return CityChain::HasNextCity() || observer_.journal().questsOver;
}

// With real taps. The tutorial's later steps only point at what the bot does anyway.
void Bot::PlayOpening() {
  playtest::Playthrough hands(game_);
  while (!screens::UserGuideController::Instance()->IsMainStepsFinish()) {
    if (IsDone()) return;
    // Taps may take game time of their own, so the round is measured on the game's clock and
    // reported once at its end. Using the bot's own Wait here would count the pauses twice.
    const engine::DateTime start = game_.clock().UtcNow();
    game_.Wait(kGlanceSeconds);
    if (playtest::FindShown("Dialog/Next")) {
      game_.Wait(kReadingSeconds);
      hands.Run("tap Dialog/BigButton");
    }
    for (const std::string pointedAt : {"ButtonHolder/QuestBtn", "ButtonHolder/GoBtn"}) {
      if (playtest::FindShown(pointedAt)) hands.Run("tap " + pointedAt);
    }
    observer_.Watch(game_.clock().UtcNow().SecondsSince(start));
  }
  observer_.NoteOpeningOver();
}

void Bot::PlayFor(double seconds) {
  // A length of zero or less plays no round at all. The last round is not cut short and may run
  // past the end.
  const double end = observer_.Now().playedSeconds + seconds;
  while (observer_.Now().playedSeconds < end) {
    Collect();
    Shop();
    Wait(kErrandSeconds);
  }
}

void Bot::Visit(bool isFirstOfDay) {
  const double end = observer_.Now().playedSeconds + kVisitSeconds;
  rewards::ADManager::Install(std::make_unique<rewards::ADManagerFake>());
  rewards::OfflinePanelController::Instance()->OnADBtnClick();
  Wait(kAdSeconds);
  for (int ad = 0; ad < kMultiplierAdsPerVisit; ++ad) {
    rewards::ADPanelController::Instance()->PlayAD();
    Wait(kAdSeconds);
  }
  if (isFirstOfDay) TakeDailyGifts();
  if (Wallet::Diamond() >= Item(store::kBigBookId).costValue) {
    BuyBook(store::kBigBookId, kShowSeconds);
  }
  // Ads and gifts come out of the ten minutes. A visit with neither gifts nor a big book has spent
  // 20 + 2 * 20 = 60 seconds by now and plays for 540.
  PlayFor(end - observer_.Now().playedSeconds);
}

void Bot::TakeDailyGifts() {
  rewards::DailyCheckManager::Instance()->OnClickReceive();
  Wait(kShowSeconds);
  // The small book's cost is read as a number of ads, with one purchase call and one ad's time for
  // each.
  for (int ad = 0; ad < Item(store::kSmallBookId).WholeCost(); ++ad) {
    BuyBook(store::kSmallBookId, kAdSeconds);
  }
}

void Bot::Collect() {
  rewards::QuestController::Instance().ReceiveCurrentQuestAward();
  for (const auto& shop : campus::ShopsController::Instance()->shopControllers) shop->OnClick();
}

void Bot::Shop() {
  const std::vector<Offer> offers = ListOffers();
  const Upgrade choice = Advise(offers);
  observer_.NoteChoice(offers, choice);
  if (!choice.Buy()) return;
  if (choice.track == Track::City) return Wait(kMoveSeconds);

  // The button is held for as long as more of the same is good value.
  for (int level = 1; level < kLevelsPerErrand; ++level) {
    // The first choice stands until its levels are bought, then the advisor is asked again. With
    // levels at 3, rounds 1 and 2 repeat the choice, and rounds 3 to 9 go on only if fresh advice
    // names the same track and classroom.
    const Upgrade next = level < choice.levels ? choice : Advise(ListOffers());
    if (next.track != choice.track || next.classroom != choice.classroom || !next.Buy()) return;
  }
}

void Bot::BuyBook(const char* id, double seconds) {
  store::StoreDataWrapper::BuyStoreItemByID(id);
  Wait(seconds);
}

// Moves the game and the observer on together, which keeps played time in step with the game.
void Bot::Wait(double seconds) {
  game_.Wait(seconds);
  observer_.Watch(seconds);
}

}  // namespace balance
