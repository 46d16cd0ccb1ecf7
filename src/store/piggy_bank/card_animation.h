// One stream of little cards that flies to a target, following it as it moves. Whatever the
// distance, it lands when its particles' duration is over.
#pragma once

#include "engine/core/event.h"
#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "store/items/game_item.h"

namespace store {

class CardAnimation : public engine::Component {
 public:
  // `startPos` is in screen pixels.
  void Play(engine::Vec2 startPos, engine::Node& targetPos, GameItem::GameItemType gameItemType,
            engine::Callback<> callback);

  void Update() override;

  // The stream that travels, and the burst that stays at the start.
  engine::Handle<engine::ParticleSystem> coinPs;
  engine::Handle<engine::ParticleSystem> coinBigPs;
  // The particles of blue, purple and golden cards.
  engine::Sprite cardLowMaterial;
  engine::Sprite cardMidMaterial;
  engine::Sprite cardHighMaterial;

 private:
  void UseMaterial(engine::Sprite material);

  engine::Callback<> playOver_;
  engine::Handle<engine::Node> targetPos_;
  float distancePerSeconds_ = 0;
  bool isPlaying_ = false;
};

}  // namespace store
