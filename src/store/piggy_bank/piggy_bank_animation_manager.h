// A card that grows out of nothing and then shrinks into a piggy bank. The developer screen plays
// it.
#pragma once

#include "engine/animation/tween.h"
#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace store {

class Card;
class MagicCard;

class PiggyBankAnimationManager : public engine::Component,
                                  public engine::Singleton<PiggyBankAnimationManager> {
 public:
  // Without a card the tile stays as it is. Both points are in screen pixels.
  void show(const Card* cardData, engine::Vec2 showPosition, engine::Vec2 piggyPosition);

  void Awake() override { RegisterInstance(); }

  engine::Handle<MagicCard> piggyCard;
  engine::Handle<engine::ParticleSystem> firePS;
  // The node that moves, with the card on it.
  engine::Handle<engine::Node> piggyTransform;
  engine::Vec2 cardTargetScale{1, 1};
  float biggerSeconds = 0.5f;
  float smallerSeconds = 0.5f;

 private:
  engine::Tween piggyCardSequence_;
};

}  // namespace store
