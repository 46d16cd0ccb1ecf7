/*
 * Turns a record of the game data into a Quest. From copies the plain fields and then calls init,
 * which reads the reward, the context and the goal; the context decides which of the two goal
 * tables is searched. ReadGoal matches the goal's text against that table and stores the result in
 * three forms: the parameter, the goal without its classroom, and the classroom's index. Text that
 * matches nothing is logged and replaced by a default, so a bad value does not stop the load.
 */
#include "rewards/quests/quest.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "campus/areas/area_registry.h"
#include "campus/areas/parking.h"
#include "engine/core/log.h"
#include "foundation/config/config_value.h"

namespace rewards {
namespace {

using engine::Log;
using enum GlobalContextParameter;
using enum QuestContextParameter;

template <class Parameter>
struct GoalName {
  std::string_view name;
  QuestGoal goal;
  Parameter first;
  // With several, a classroom's number follows the name.
  Parameter last = first;
};

constexpr GoalName<GlobalContextParameter> kGlobalGoals[] = {
    {"reachlevel_dormitory", QuestGoal::reachlevel_dormitory, reachlevel_dormitory},
    {"reachlevel_lesson", QuestGoal::reachlevel_lesson, reachlevel_lesson1, reachlevel_lesson11},
    {"build_lesson", QuestGoal::build_lesson, build_lesson1, build_lesson11},
    {"reach_money", QuestGoal::reach_money, reach_money},
    {"reach_evolution", QuestGoal::reach_evolution, reach_evolution},
    {"reachemployee_train", QuestGoal::reachemployee_train, reachemployee_train},
};

constexpr GoalName<QuestContextParameter> kCountedGoals[] = {
    {"attendedcustomers_lesson", QuestGoal::attendedcustomers_lesson, attendedcustomers_lesson1,
     attendedcustomers_lesson11},
    {"trucks_collected", QuestGoal::trucks_collected, trucks_collected},
};

// Changes nothing for a text that names none of the known goals.
template <class Parameter>
bool ReadGoal(Quest& quest, Parameter& parameter, std::string_view text, const auto& known) {
  for (const auto& [name, goal, first, last] : known) {
    // The size of the range tells the two kinds of row apart: a single value is matched by the
    // bare name, a range by the name with a number from 1 appended. "build_lesson3" matches at
    // index 2, which gives build_lesson1 + 2 and a lessonIndex of 2.
    const int count = static_cast<int>(last) - static_cast<int>(first) + 1;
    for (int index = 0; index < count; ++index) {
      if (text != (count > 1 ? fmt::format("{}{}", name, index + 1) : std::string(name))) continue;
      parameter = Parameter{static_cast<int>(first) + index};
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
  quest.init(record);
  return quest;
}

void Quest::init(const foundation::ConfigValue& record) {
  const auto resource = record.Get<std::string>("reward_resource");
  if (resource != "gems" && resource != "gold") Log::Error("Wrong Quest Config");
  // Only "gems" selects diamonds, so an unknown resource is paid as money.
  rewardType = resource == "gems" ? QuestRewardType::DIAMOND : QuestRewardType::MONEY;

  const auto contextText = record.Get<std::string>("goal_context");
  if (contextText != "GLOBAL" && contextText != "QUEST") Log::Error("Wrong Quest Config");
  context = contextText == "GLOBAL" ? QuestContext::GLOBAL : QuestContext::QUEST;

  const auto goalText = record.Get<std::string>("goal_parameter");
  if (context == QuestContext::GLOBAL) {
    if (ReadGoal(*this, goalParameterGlobal, goalText, kGlobalGoals)) return;
    Log::Error("Wrong Quest config or context is a Quest but Global{}", record.json().dump());
    // A Quest starts out with a counted goal, which does not fit a global context, so a global one
    // has to be set here. The record's goal_value is kept.
    ReadGoal(*this, goalParameterGlobal, "reachlevel_lesson1", kGlobalGoals);
  } else if (!ReadGoal(*this, goalParameterQuest, goalText, kCountedGoals)) {
    // The member defaults stay in force: attendedcustomers_lesson for the first classroom.
    Log::Error("Wrong Quest config or context is a Global but Quest");
  }
}

double Quest::GetContextRequestValue() const {
  // Progress for the dormitory is read from Parking in spots, so the levels are converted to be
  // comparable: a goal_value of 3 becomes 3 * kBedsPerLevel.
  return goal == QuestGoal::reachlevel_dormitory ? goal_value * campus::Parking::kBedsPerLevel
                                                 : goal_value;
}

}  // namespace rewards
