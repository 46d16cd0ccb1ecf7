#include "rewards/quests/quest.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <span>

#include "campus/areas/parking.h"
#include "engine/core/log.h"
#include "foundation/config/config_value.h"

namespace rewards {
namespace {

using engine::Log;

constexpr int kClassroomCount = 11;

struct GoalName {
  std::string_view name;
  QuestGoal goal;
  // Whether a classroom's number follows the name.
  bool numbered = false;
};

constexpr GoalName kGlobalGoals[] = {
    {"reachlevel_dormitory", QuestGoal::reachlevel_dormitory},
    {"reachlevel_lesson", QuestGoal::reachlevel_lesson, true},
    {"build_lesson", QuestGoal::build_lesson, true},
    {"reach_money", QuestGoal::reach_money},
    {"reach_evolution", QuestGoal::reach_evolution},
    {"reachemployee_train", QuestGoal::reachemployee_train},
};

constexpr GoalName kCountedGoals[] = {
    {"attendedcustomers_lesson", QuestGoal::attendedcustomers_lesson, true},
    {"trucks_collected", QuestGoal::trucks_collected},
};

bool ReadGoal(Quest& quest, std::string_view parameter, std::span<const GoalName> known) {
  for (const auto& [name, goal, numbered] : known) {
    for (int index = 0; index < (numbered ? kClassroomCount : 1); ++index) {
      if (parameter != (numbered ? fmt::format("{}{}", name, index + 1) : std::string(name))) continue;
      quest.goal = goal;
      quest.lessonIndex = index;
      return true;
    }
  }
  return false;
}

}  // namespace

Quest Quest::From(const foundation::ConfigValue& record) {
  Quest quest{.id = record.Get<std::string>("id"),
              .description = record.Get<std::string>("description"),
              .reward_amount = record.Get<double>("reward_amount"),
              .goal_value = record.Get<double>("goal_value"),
              .is_guide = record.Get<bool>("is_guide"),
              .desc_img = record.Get<int>("desc_img"),
              .description2 = record.Get<std::string>("description2")};

  const auto resource = record.Get<std::string>("reward_resource");
  if (resource == "gems") {
    quest.rewardType = QuestRewardType::DIAMOND;
  } else if (resource != "gold") {
    Log::Error("Wrong Quest Config");
  }

  const auto context = record.Get<std::string>("goal_context");
  const auto parameter = record.Get<std::string>("goal_parameter");
  if (context == "GLOBAL") {
    quest.context = QuestContext::GLOBAL;
    quest.goal = QuestGoal::reachlevel_lesson;
    if (!ReadGoal(quest, parameter, kGlobalGoals)) {
      Log::Error("Wrong Quest config or context is a Quest but Global{}", record.json().dump());
    }
    return quest;
  }
  if (context != "QUEST") Log::Error("Wrong Quest Config");
  if (!ReadGoal(quest, parameter, kCountedGoals)) {
    Log::Error("Wrong Quest config or context is a Global but Quest");
  }
  return quest;
}

double Quest::GetContextRequestValue() const {
  return goal == QuestGoal::reachlevel_dormitory ? goal_value * campus::Parking::kBedsPerLevel
                                                 : goal_value;
}

}  // namespace rewards
