/*
 * Starts two store animations on a click and drives one material's fill every frame. The piggy
 * bank screen hands its parsed card config to the card controller on waking, before a click can
 * ask for the animation.
 */
#include "devtools/test_screens/animation_tests.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "store/cards/card_controller.h"
#include "store/piggy_bank/card_animation_controller.h"
#include "store/piggy_bank/piggy_bank_animation_manager.h"

namespace devtools {
using namespace engine;

void PiggyBankAnimationTest::Awake() {
  const foundation::Json config = cardConfig.Parse();
  Log::Info("{}", config.dump());
  store::CardController::Instance().InitConfig(config);
}

void PiggyBankAnimationTest::OnClick() const {
  store::PiggyBankAnimationManager::Instance()->show(nullptr, from->Position(), to->Position());
}

void CardAnimationTest::OnClick() {
  using enum store::GameItem::GameItemType;
  store::CardAnimationController::Instance()->PlayCardAddAnim(
      {{5, BlueCard}, {3, PurpleCard}}, /*isChangeCity=*/false, ScreenSize() / 2);
}

void BarTest::Update() {
  constexpr double kCycleSeconds = 10;
  // A little more than the cycle, so that the bar is never quite full.
  constexpr double kFullSeconds = 10.1;
  // The remainder restarts the bar every 10 seconds. At 25 seconds it is 5, which gives 5 / 10.1,
  // about 0.495; just before a restart the value is about 0.99.
  const double seconds = std::fmod(Time::SinceSceneLoad(), kCycleSeconds);
  material->SetFloat(kCutoff, static_cast<float>(seconds / kFullSeconds));
}

}  // namespace devtools
