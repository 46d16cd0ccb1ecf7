/*
 * Measures the game along two paths that meet in the journal. Fees come in one by one through the
 * listener, which is provided as the quests' port, while Watch adds up time and reads the state of
 * the campus after each stretch of play. Both add to the newest city's record, and only once the
 * opening is over, so that fees and seconds cover the same span. After about a minute of play
 * SampleIncome divides one by the other and starts afresh.
 */
#include "balance/observer.h"

#include <algorithm>
#include <limits>

#include "campus/areas/parking.h"
#include "campus/areas/shop_base.h"
#include "campus/cities/city_chain.h"
#include "campus/classrooms/lessons_controller.h"
#include "campus/ports.h"
#include "campus/students/student_manager.h"
#include "engine/time/units.h"
#include "rewards/multiplier/main_ad_data.h"
#include "rewards/quests/quest_controller.h"

namespace balance {

using namespace campus;

namespace {

constexpr double kSampleSeconds = 60;
// An upgrade is useful when it adds at least this share to the income.
constexpr double kUsefulGain = 0.005;

double ShownPerSecond() { return ShopBase::GetTotalShopsPerMinProfit() / 60; }

// Where the flow of students to the best-paying classroom is held up.
Bottleneck FindQueue() {
  const LessonController& room =
      *LessonsController::Instance()->getLessonById(ShopBase::GetMaxProductPriceIndex());
  // Teachers are checked first: with more students queued than teachers to take them, further beds
  // or trains would only feed the queue.
  if (room.AssignQueueStudentsCount() > room.Area().GetCurrentEmployeeNum()) {
    return Bottleneck::Teachers;
  }
  return StudentManager::Instance()->isDomitoryFull() ? Bottleneck::Beds : Bottleneck::Trains;
}

}  // namespace

// The campus tells the quests of every fee, which sets fees apart from all other money.
class Observer::FeeListener : public QuestPort {
 public:
  explicit FeeListener(Observer& observer) : observer_(observer) {}

  void OnLessonFinishTeachStudent(int lessonIndex) override {
    // A fee of 50 while 600 a minute is shown is worth 50 / 10 = 5 seconds. Counted this way,
    // early and late fees weigh alike however far the income has grown.
    const double worth =
        ShopBase::ShopList()[lessonIndex]->GetProductSellValue() / ShownPerSecond();
    if (observer_.journal_.openingOver) {
      observer_.journal_.cities.back().paidSeconds += worth;
      observer_.samplePaidSeconds_ += worth;
    }
    // Passed on because the listener sits in the port, and the quests still have to hear of the
    // lesson.
    rewards::QuestController::Instance().OnLessonFinishTeachStudent(lessonIndex);
  }

 private:
  Observer& observer_;
};

Observer::Observer(app::HeadlessGame& game) : game_(game), firstStart_(game.clock().UtcNow()) {}

void Observer::ListenToFees() { engine::Provide<QuestPort>(std::make_unique<FeeListener>(*this)); }

Moment Observer::Now() const {
  // Played time is the sum of what Watch was told. Days come from the game's clock and so include
  // the breaks between visits.
  return {playedSeconds_,
          game_.clock().UtcNow().SecondsSince(firstStart_) / engine::kSecondsPerDay};
}

void Observer::Watch(double seconds) {
  playedSeconds_ += seconds;
  // Comes first so that a stretch that ends in a new city counts there, and because adding a
  // record may move the others in memory, which would leave the reference below dangling.
  NoteMilestones();
  if (!journal_.openingOver) return;

  CityRecord& city = journal_.cities.back();
  city.playedSeconds += seconds;
  // The bot's latest choice outranks the state of the queues.
  const Bottleneck bottleneck = wantsLessonLevels_ ? Bottleneck::LessonLevels : FindQueue();
  city.bottleneckSeconds.at(static_cast<std::size_t>(bottleneck)) += seconds;
  // Overwritten on each call, so a record ends with the last state seen in its city.
  city.classrooms = ShopBase::HasUnlockNum();
  city.lastLessonLevel = ShopBase::ShopList()[city.classrooms - 1]->GetCurrentProductLevel();
  city.beds = Parking::Instance().GetParkingSpotNum();
  city.questsDone = rewards::QuestController::Instance().hasFinishQuestNum();

  sampleSeconds_ += seconds;
  if (sampleSeconds_ >= kSampleSeconds) SampleIncome();
}

void Observer::NoteChoice(const std::vector<Offer>& offers, const Upgrade& choice) {
  wantsLessonLevels_ = choice.track == Track::Lesson;

  // The next goal gives a price even when no offer is useful.
  double cheapest = NextGoal().Price();
  for (const Offer& offer : offers) {
    if (offer.gain >= kUsefulGain) cheapest = std::min(cheapest, offer.price);
  }
  double& longest = journal_.cities.back().longestWaitSeconds;
  // A price of 900 at 10 a second shown, with 0.75 of it paid, takes 900 / 7.5 = 120 seconds.
  longest = std::max(longest, cheapest / (ShownPerSecond() * recentPaidShare_));
}

void Observer::NoteMilestones() {
  // The list holds the most ever built, so a later city adds to it only by going beyond that
  // number.
  if (ShopBase::HasUnlockNum() > std::ssize(journal_.classrooms)) {
    journal_.classrooms.push_back(Now());
  }
  if (CityChain::HasUnlockCityNum() > std::ssize(journal_.cities)) {
    journal_.cities.push_back({.arrival = Now()});
  }
  if (!journal_.questsOver && !rewards::QuestController::Instance().currentQuest()) {
    journal_.questsOver = Now();
  }
}

void Observer::SampleIncome() {
  // Fees worth 45 seconds in a stretch of 60 give 0.75. Both sums go back to zero for the next
  // sample.
  recentPaidShare_ = std::exchange(samplePaidSeconds_, 0) / std::exchange(sampleSeconds_, 0);
  const double shown = ShopBase::GetTotalShopsPerMinProfit() /
                       rewards::MainADData::Instance().GetCurrentMainADFactor();
  journal_.income.push_back({Now(), shown, shown * recentPaidShare_});
}

}  // namespace balance
