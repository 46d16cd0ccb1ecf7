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

// The goals by their names in the game data. Between a first and an eleventh lie the other
// classrooms.
enum class GlobalContextParameter {
  reachlevel_dormitory,
  reachlevel_lesson1,
  reachlevel_lesson11 = reachlevel_lesson1 + 10,
  build_lesson1,
  build_lesson11 = build_lesson1 + 10,
  reach_money,
  reach_evolution,
  reachemployee_train,
};
enum class QuestContextParameter {
  attendedcustomers_lesson1,
  attendedcustomers_lesson11 = attendedcustomers_lesson1 + 10,
  trucks_collected,
};

// The same goals without their classroom.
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
  static Quest From(const foundation::ConfigValue& record);
  // Parses the record's reward, context and goal. One that is not known is logged and replaced by a
  // default.
  void init(const foundation::ConfigValue& record);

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
  // Only the one of its context is set.
  GlobalContextParameter goalParameterGlobal = {};
  QuestContextParameter goalParameterQuest = {};
  QuestGoal goal = QuestGoal::attendedcustomers_lesson;
  // From 0, for the goals that name a classroom.
  int lessonIndex = 0;
};

}  // namespace rewards
