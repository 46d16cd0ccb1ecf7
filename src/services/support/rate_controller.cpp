/*
 * Listens for lesson unlocks and passes on to the rate prompt those that come late enough in the
 * game.
 */
#include "services/support/rate_controller.h"

#include "foundation/config/game_config.h"
#include "platform/rating/rate_prompt.h"
#include "services/ports.h"

namespace services {
namespace {

constexpr int kFirstCity = 2;
constexpr int kFewestClassrooms = 3;

}  // namespace

void RateController::Start() {
  engine::Use<ProgressPort>().OnLessonUnlock().AddUnique(this, &RateController::updateRateBox);
}

void RateController::updateRateBox() {
  const auto& progress = engine::Use<ProgressPort>();
  // Both thresholds must be met: 2 cities with 2 classrooms is still too early, 2 with 3 is
  // enough. Unlocks turned away here are not counted by the prompt either.
  if (foundation::GameConfig::GetMscConfigValue<bool>("debug_max_level_when_unlock") ||
      progress.HasUnlockCityNum() < kFirstCity || progress.HasUnlockNum() < kFewestClassrooms) {
    return;
  }
  auto& prompt = engine::Use<platform::RatePrompt>();
  // The event is counted first, so the popup request below already includes this unlock.
  prompt.IncreaseCustomEvents();
  prompt.ShowRatePopup();
}

}  // namespace services
