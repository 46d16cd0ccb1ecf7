// Flies what the piggy banks received to their button on the main screen: streams of cards, which
// set the button shaking, and the diamonds last. A city change reloads the scene, so its flight
// waits for the new one.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "store/items/game_item.h"

namespace store {

class CardAnimation;

class CardAnimationController : public engine::Component,
                                public engine::Singleton<CardAnimationController> {
 public:
  // `startPosition` is in screen pixels. With `isChangeCity` the list is only kept.
  void PlayCardAddAnim(std::vector<GameItem> listGameItem, bool isChangeCity,
                       engine::Vec2 startPosition = {}, engine::Node* targetPos = nullptr);
  // Plays the kept list, if there is one, from the middle of the screen.
  void PlayCardChangeCity();
  static void StopPiggyAnimator();

  void Awake() override { RegisterInstance(); }

  engine::Template cardAnimationTemplate;
  float cardAnimationIntevalSeconds = 0.1f;
  // In screen pixels.
  float randomCircleRaidus = 10;
  // The default target. Without one it is the piggy-bank button.
  engine::Handle<engine::Node> targetTransform;

 private:
  engine::Routine Fly(std::vector<GameItem> items, engine::Vec2 start,
                      engine::Handle<engine::Node> target);
  void Launch(engine::Vec2 start, engine::Node& target, GameItem::GameItemType type, bool isFirst);
  void LaunchDiamonds(engine::Vec2 start, engine::Node& target);
  engine::Vec2 Scatter(engine::Vec2 point) const;
  CardAnimation& popCard();
  void pushCard(CardAnimation& card);

  std::vector<engine::Handle<CardAnimation>> cardAnimationPool_;
};

}  // namespace store
