/*
 * Uses the saved count of finished quests as an index into the configured order and loads the
 * quest at that place on first request. Progress is either read live from the campus or taken from
 * two saved counters, which the event handlers raise only while a matching quest is current.
 * CheckCurrentQuest drives the chain: it announces a met goal once and, when the award is marked
 * as taken, advances the count, zeroes the counters and announces the next quest. Claiming an
 * award sets that mark, which runs the check at once, and then starts the payment.
 */
#include "rewards/quests/quest_controller.h"

#include <algorithm>
#include <stdexcept>

#include "campus/areas/parking.h"
#include "campus/areas/shop_base.h"
#include "campus/areas/train.h"
#include "campus/cities/city_chain.h"
#include "campus/wallet/wallet.h"
#include "engine/core/state.h"
#include "foundation/config/config_value.h"
#include "foundation/config/game_config.h"
#include "foundation/save/user_save_manager.h"
#include "rewards/payout.h"
#include "rewards/saved_range.h"

namespace rewards {
namespace {

using namespace engine;
using campus::ShopBase;
using foundation::GameConfig;
using foundation::NewGuideHelper;
using foundation::UserSaveManager;

constexpr char kFinishedKey[] = "hasFinishQuestNum";
constexpr char kAwardTakenKey[] = "HasGetCurrentQuestAward";
constexpr char kTaughtKey[] = "TeachStudentNum";
constexpr char kCollectedKey[] = "TruckCollectedNum";
constexpr double kCheckSeconds = 0.5;

// Apart from the controller, so that subscribing loads no configuration.
struct QuestEvents {
  Event<const Quest*> onComplete;
  Event<const Quest*> onNew;
};

}  // namespace

QuestController::QuestController()
    : questOrder_(GameConfig::GameData()["questOrder"].As<std::vector<std::string>>()) {
  NewGuideHelper::ReceiveCommandDelegate().Add(this,
                                               &QuestController::OnTruckCollectedEventReceive);
}

QuestController& QuestController::Instance() { return State<QuestController>(); }

Event<const Quest*>& QuestController::OnQuestComplete() { return State<QuestEvents>().onComplete; }

Event<const Quest*>& QuestController::OnQuestNew() { return State<QuestEvents>().onNew; }

void QuestController::ResetSavedValues() {
  Instance().hasFinishQuestNum_.reset();
  Instance().DropQuest();
}

// The flag is cleared together with the pointer, so that the completion of the next quest can be
// announced.
void QuestController::DropQuest() {
  currentQuest_ = nullptr;
  hasSendFinishEventMessage_ = false;
}

int QuestController::hasFinishQuestNum() {
  // Read once and then cached, so after the save has been replaced the new number is seen only
  // once ResetSavedValues has run.
  if (!hasFinishQuestNum_) hasFinishQuestNum_ = ReadSavedCount(kFinishedKey);
  return *hasFinishQuestNum_;
}

void QuestController::SetHasFinishQuestNum(int count) {
  hasFinishQuestNum_ = count;
  UserSaveManager::SetInt(kFinishedKey, count);
  DropQuest();
}

const Quest* QuestController::currentQuest() {
  if (!currentQuest_) GetNextQuest();
  return currentQuest_;
}

void QuestController::GetNextQuest() {
  // Past the end the pointer stays null, which is how currentQuest reports a finished chain.
  if (hasFinishQuestNum() >= QuestNum()) return;
  const std::string& id = questOrder_.at(hasFinishQuestNum());
  // Map nodes do not move, so pointers handed out earlier stay valid while more quests are loaded.
  // Loading an id again assigns to the same object.
  currentQuest_ = &(loaded_[id] = Quest::From(GameConfig::GameData()["quests"][id]));
}

const Quest& QuestController::RequireQuest() {
  if (!currentQuest()) throw std::logic_error("every quest is finished");
  return *currentQuest_;
}

bool QuestController::HasGetCurrentQuestAward() const {
  return ReadSavedCount(kAwardTakenKey) == 1;
}

void QuestController::SetHasGetCurrentQuestAward(bool taken) {
  UserSaveManager::SetInt(kAwardTakenKey, taken ? 1 : 0);
  CheckCurrentQuest();
}

int QuestController::TeachStudentNum() const { return ReadSavedCount(kTaughtKey); }

void QuestController::SetTeachStudentNum(int count) { UserSaveManager::SetInt(kTaughtKey, count); }

int QuestController::TruckCollectedNum() const { return ReadSavedCount(kCollectedKey); }

void QuestController::SetTruckCollectedNum(int count) {
  UserSaveManager::SetInt(kCollectedKey, count);
}

bool QuestController::IsCurrentQuestFinish() {
  // The null test has to come first, because GetCurrentValue throws when no quest is left.
  return currentQuest() && GetCurrentValue() >= GetTargetValue();
}

bool QuestController::IsLessonLevelOverThanRequest(const ShopBase& lesson, const Quest& quest) {
  return lesson.GetCurrentProductLevel() >= quest.goal_value;
}

double QuestController::GetCurrentValue() {
  const Quest& quest = RequireQuest();
  using enum QuestGoal;
  switch (quest.goal) {
    case reachlevel_dormitory:
      return campus::Parking::Instance().GetParkingSpotNum();
    case reachlevel_lesson:
      return ShopBase::ShopList().at(quest.lessonIndex)->GetCurrentProductLevel();
    case build_lesson:
      // The index counts from 0: build_lesson3 has index 2 and is met once three are unlocked.
      return ShopBase::HasUnlockNum() > quest.lessonIndex ? 1 : 0;
    case reach_money:
      return campus::Wallet::Money();
    case reach_evolution:
      // One city is subtracted, so a goal_value of 1 is met with two unlocked cities.
      return campus::CityChain::HasUnlockCityNum() - 1 >= quest.goal_value ? 1 : 0;
    case reachemployee_train:
      return campus::Train::Instance().GetCurrentCabinNum();
    case attendedcustomers_lesson:
      return TeachStudentNum();
    case trucks_collected:
      return TruckCollectedNum();
  }
  return 0;
}

double QuestController::GetTargetValue() {
  const Quest& quest = RequireQuest();
  // GetCurrentValue answers 0 or 1 for these two goals and has already compared the requested
  // amount, so their target is 1 and not goal_value.
  const bool isYesOrNo =
      quest.goal == QuestGoal::build_lesson || quest.goal == QuestGoal::reach_evolution;
  return isYesOrNo ? 1 : quest.GetContextRequestValue();
}

void QuestController::OnLessonFinishTeachStudent(int lessonIndex) {
  const Quest* quest = currentQuest();
  if (quest && quest->goal == QuestGoal::attendedcustomers_lesson &&
      quest->lessonIndex == lessonIndex) {
    SetTeachStudentNum(TeachStudentNum() + 1);
  }
}

void QuestController::OnTruckCollected() {
  const Quest* quest = currentQuest();
  if (quest && quest->goal == QuestGoal::trucks_collected) {
    SetTruckCollectedNum(TruckCollectedNum() + 1);
  }
}

void QuestController::OnTruckCollectedEventReceive(NewGuideHelper::Command command) {
  if (command == NewGuideHelper::Command::OnClickShop) OnTruckCollected();
}

void QuestController::CheckCurrentQuest() {
  if (!IsCurrentQuestFinish()) return;
  // The flag is set before the event is raised, so a check made by a listener cannot announce the
  // quest a second time.
  if (!std::exchange(hasSendFinishEventMessage_, true)) OnQuestComplete()(currentQuest());
  if (!HasGetCurrentQuestAward()) return;

  // This drops the current quest, so the next call of currentQuest loads the following one. The
  // counters have to be zero before OnQuestNew is raised, or its listeners would see this quest's
  // progress on the next. The award key is written directly, since its setter would run this check
  // again.
  SetHasFinishQuestNum(hasFinishQuestNum() + 1);
  for (const char* key : {kTaughtKey, kCollectedKey, kAwardTakenKey}) {
    UserSaveManager::SetInt(key, 0);
  }
  OnQuestNew()(currentQuest());
}

Routine QuestController::CheckCurrentQuestPerSec() {
  while (true) {
    co_await Seconds(kCheckSeconds);
    CheckCurrentQuest();
  }
}

bool QuestController::ReceiveCurrentQuestAward() {
  if (!IsCurrentQuestFinish() || HasGetCurrentQuestAward()) return false;
  // The reference stays good although the next line usually moves the chain on, because the quest
  // remains in loaded_.
  const Quest& quest = RequireQuest();
  // Marked before paying: once the chain has moved, a second call is judged against the next quest
  // and cannot pay this award again.
  SetHasGetCurrentQuestAward(true);

  if (quest.rewardType == QuestRewardType::MONEY) {
    PayMoney(quest.reward_amount);
  } else {
    // Reported first, because the report adds the amount to a balance that must not contain it
    // yet.
    TraceDiamondGain(DiamondSource::Quest, quest.reward_amount);
    PayDiamonds(quest.reward_amount);
  }
  return true;
}

}  // namespace rewards
