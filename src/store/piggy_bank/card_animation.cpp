/*
 * Moves a particle stream a little each frame towards a target node, and reports the landing
 * through a callback that runs once per flight.
 */
#include "store/piggy_bank/card_animation.h"

#include <utility>

#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace store {
using namespace engine;

void CardAnimation::Play(Vec2 startPos, Node& targetPos, GameItem::GameItemType gameItemType,
                         Callback<> callback) {
  if (gameItemType == GameItem::GameItemType::BlueCard) UseMaterial(cardLowMaterial);
  if (gameItemType == GameItem::GameItemType::PurpleCard) UseMaterial(cardMidMaterial);
  if (gameItemType == GameItem::GameItemType::GoldenCard) UseMaterial(cardHighMaterial);
  playOver_ = std::move(callback);
  targetPos_ = targetPos;
  // A distance of 600 pixels and a duration of 2 seconds give 300 pixels a second. The speed is
  // not worked out again when the target moves.
  distancePerSeconds_ = Distance(startPos, targetPos.Position()) / coinPs->settings.duration;
  for (const auto& stream : {coinPs, coinBigPs}) {
    stream->node().SetPosition(startPos);
    stream->Play();
  }
  isPlaying_ = true;
}

void CardAnimation::Update() {
  if (!isPlaying_ || !targetPos_) return;
  const Vec2 target = targetPos_->Position();
  const Vec2 next =
      MoveTowards(coinPs->node().Position(), target, distancePerSeconds_ * Time::Delta());
  coinPs->node().SetPosition(next);
  if (next != target) return;
  isPlaying_ = false;
  // Empties the member before the call, because the callback may hand this card back for reuse and
  // a new Play would then set its own callback.
  std::exchange(playOver_, {})();
}

void CardAnimation::UseMaterial(Sprite material) {
  coinPs->settings.sprites = {material};
  coinBigPs->settings.sprites = {material};
}

}  // namespace store
