/*
 * Turns a list of received items into a timed series of flights to one target. PlayCardAddAnim
 * either keeps the list for the next scene or starts the Fly routine, which launches the cards at
 * intervals and the diamonds at the end. The landing of the first card starts the button's shake,
 * and the landing of the diamonds stops it, with a timer as a second way out. Cards come from a
 * pool and return to it when they land.
 */
#include "store/piggy_bank/card_animation_controller.h"

#include <optional>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/app.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/sound/sound_controller.h"
#include "store/piggy_bank/card_animation.h"
#include "store/ports.h"

namespace store {
using namespace engine;

namespace {

constexpr char kShake[] = "shake";
constexpr char kOverShake[] = "overshake";
constexpr int kFlightsPerItem = 3;
// In case the diamonds never land.
constexpr double kLongestShakeSeconds = 10;

// Held in the engine's state and not in the controller, which is a component of the scene, while
// the list has to outlast that scene.
struct ChangeCityFlight {
  std::optional<std::vector<GameItem>> items;
};

Animator* PiggyAnimator() {
  const Node* button = Use<MainScreenPort>().Pig1Btn();
  return button ? button->GetInChildren<Animator>() : nullptr;
}

void StartPiggyAnimator() {
  Animator* animator = PiggyAnimator();
  if (!animator) return;
  // StopPiggyAnimator runs on landing and again from the timer, so a stop trigger may be left
  // over. Unless cleared, it could end the new shake at once.
  animator->ResetTrigger(kOverShake);
  animator->SetTrigger(kShake);
}

void PlayLandingSound() { foundation::PlaySFX(foundation::SFXType::piggy_coin); }

}  // namespace

void CardAnimationController::PlayCardAddAnim(std::vector<GameItem> listGameItem, bool isChangeCity,
                                              Vec2 startPosition, Node* targetPos) {
  if (isChangeCity) {
    State<ChangeCityFlight>().items = std::move(listGameItem);
    return;
  }
  // The target is the argument, else targetTransform, else the main screen's button. If all three
  // are null, nothing flies.
  if (!targetPos) targetPos = targetTransform;
  if (!targetPos) targetPos = Use<MainScreenPort>().Pig1Btn();
  if (targetPos) StartRoutine(Fly(std::move(listGameItem), startPosition, targetPos));
}

void CardAnimationController::PlayCardChangeCity() {
  // Taking the list out of the state makes it play once. The `false` below has it flown and not
  // kept again.
  if (auto items = std::exchange(State<ChangeCityFlight>().items, std::nullopt)) {
    PlayCardAddAnim(std::move(*items), false, ScreenSize() / 2);
  }
}

void CardAnimationController::StopPiggyAnimator() {
  if (Animator* animator = PiggyAnimator()) animator->SetTrigger(kOverShake);
}

// The list is taken by value because the routine goes on after its caller has returned.
Routine CardAnimationController::Fly(std::vector<GameItem> items, Vec2 start, Handle<Node> target) {
  for (const GameItem& item : items) {
    if (item.gameItemType == GameItem::GameItemType::Gem) continue;
    for (int flight = 0; flight < kFlightsPerItem; ++flight) {
      // Two kinds of card make 6 launches; at the default interval of 0.1 seconds the diamonds
      // leave after 0.6 seconds. Comparing addresses marks the first entry even if a later one is
      // equal to it.
      Launch(Scatter(start), *target, item.gameItemType, &item == &items.front() && flight == 0);
      co_await Seconds(cardAnimationIntevalSeconds);
    }
  }
  LaunchDiamonds(Scatter(start), *target);
}

void CardAnimationController::Launch(Vec2 start, Node& target, GameItem::GameItemType type,
                                     bool isFirst) {
  CardAnimation& card = popCard();
  card.Play(start, target, type, {&card, [this, &card, isFirst] {
                                    PlayLandingSound();
                                    pushCard(card);
                                    if (isFirst) StartPiggyAnimator();
                                  }});
}

void CardAnimationController::LaunchDiamonds(Vec2 start, Node& target) {
  const auto hub = foundation::GameCanvasManager::Instance();
  if (!hub) return;
  const auto land = [] {
    PlayLandingSound();
    StopPiggyAnimator();
  };
  hub->PlayDiamondAddAnim({this, land}, false, 0, true, &target, start);
  CallLater(this, kLongestShakeSeconds, StopPiggyAnimator);
}

Vec2 CardAnimationController::Scatter(Vec2 point) const {
  return point + Random::InsideUnitCircle() * randomCircleRaidus;
}

CardAnimation& CardAnimationController::popCard() {
  // The pool starts empty and a card is made just when none is free, so it grows to the largest
  // number in flight at once.
  if (cardAnimationPool_.empty()) {
    return *node().Instantiate(cardAnimationTemplate).Get<CardAnimation>();
  }
  CardAnimation& card = *cardAnimationPool_.back();
  cardAnimationPool_.pop_back();
  return card;
}

void CardAnimationController::pushCard(CardAnimation& card) {
  cardAnimationPool_.emplace_back(card);
}

}  // namespace store
