// The chain of quests. The saved number of finished quests says which one is current; taking its
// award moves the chain on at once. It lasts for the run, and so does every Quest it hands out.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "foundation/guide/new_guide_helper.h"
#include "rewards/quests/quest.h"

namespace campus {
class ShopBase;
}

namespace rewards {

class QuestController : public engine::Object {
 public:
  QuestController();

  static QuestController& Instance();
  // After a cloud download.
  static void ResetSavedValues();
  // Once for a quest in a run, when its goal is first found met.
  static engine::Event<const Quest*>& OnQuestComplete();
  // With the next quest, which is null after the last.
  static engine::Event<const Quest*>& OnQuestNew();

  int hasFinishQuestNum();
  // Drops the current quest and raises nothing.
  void SetHasFinishQuestNum(int count);
  int QuestNum() const { return static_cast<int>(questOrder_.size()); }
  // Null once every quest is finished.
  const Quest* currentQuest();

  bool IsCurrentQuestFinish();
  static bool IsLessonLevelOverThanRequest(const campus::ShopBase& lesson, const Quest& quest);
  // Each is false unless the current quest has that kind of goal.
  bool IsLessonUnlockNumOverThanRequest() { return IsMet(QuestGoal::build_lesson); }
  bool IsCityUnlockNumOverThanRequest() { return IsMet(QuestGoal::reach_evolution); }
  bool IsMoneyOverThanRequest() { return IsMet(QuestGoal::reach_money); }
  bool IsTrainCabinNumOverThanRequest() { return IsMet(QuestGoal::reachemployee_train); }
  // These two need a current quest.
  double GetCurrentValue();
  double GetTargetValue();

  bool HasGetCurrentQuestAward() const;
  // Checks the quest too, so true moves the chain on from a goal that is met.
  void SetHasGetCurrentQuestAward(bool taken);
  int TeachStudentNum() const;
  void SetTeachStudentNum(int count);
  int TruckCollectedNum() const;
  void SetTruckCollectedNum(int count);

  void CheckCurrentQuest();
  // Checks twice a second.
  engine::Routine CheckCurrentQuestPerSec();
  // False, with nothing paid, unless the goal is met.
  bool ReceiveCurrentQuestAward();

  void OnLessonFinishTeachStudent(int lessonIndex);
  void OnTruckCollected();
  void OnTruckCollectedEventReceive(foundation::NewGuideHelper::Command command);

 private:
  bool IsMet(QuestGoal goal) { return IsCurrentQuestFinish() && currentQuest_->goal == goal; }
  const Quest& RequireQuest();
  void GetNextQuest();
  void DropQuest();

  std::vector<std::string> questOrder_;
  std::map<std::string, Quest> loaded_;
  std::optional<int> hasFinishQuestNum_;
  const Quest* currentQuest_ = nullptr;
  bool hasSendFinishEventMessage_ = false;
};

}  // namespace rewards
