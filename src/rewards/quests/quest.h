// One quest of the game data: its goal, its reward and the keys of its texts.
#pragma once

#include <string>

namespace foundation {
class ConfigValue;
}

namespace rewards {

enum class QuestRewardType { MONEY, DIAMOND };

// A state of the campus, or a count that is collected while the quest is current.
enum class QuestContext { GLOBAL, QUEST };

// The goals by their names in the game data. Three of them end in a classroom's number there.
enum class QuestGoal {
  reachlevel_dormitory,
  reachlevel_lesson,
  build_lesson,
  reach_money,
  reach_evolution,
  reachemployee_train,
  attendedcustomers_lesson,
  trucks_collected,
};

struct Quest {
  // A reward, context or goal that is not known is logged and replaced by a default.
  static Quest From(const foundation::ConfigValue& record);

  const std::string& GetDescKey() const { return description; }
  bool IsGuide() const { return is_guide; }
  // The goal's amount as the player counts it: beds and not bed levels.
  double GetContextRequestValue() const;

  std::string id;
  std::string description;
  double reward_amount = 0;
  double goal_value = 0;
  // A guide quest has a tracker, and a second text with a picture, which is numbered from 1.
  bool is_guide = false;
  int desc_img = 0;
  std::string description2;

  QuestRewardType rewardType = QuestRewardType::MONEY;
  QuestContext context = QuestContext::QUEST;
  QuestGoal goal = QuestGoal::attendedcustomers_lesson;
  // From 0, for the goals that name a classroom.
  int lessonIndex = 0;
};

}  // namespace rewards
