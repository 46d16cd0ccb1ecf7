/*
 * Plays its tweens on one shared node, so a new call takes over from a card still on its way.
 */
#include "store/piggy_bank/piggy_bank_animation_manager.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "foundation/sound/sound_controller.h"
#include "store/card_views/magic_card.h"

namespace store {
using namespace engine;

void PiggyBankAnimationManager::show(const Card* cardData, Vec2 showPosition, Vec2 piggyPosition) {
  if (cardData) piggyCard->Init(*cardData);
  piggyCard->HideBar();
  firePS->Play();

  Node& card = *piggyTransform;
  // Killed before the node is placed, or the old sequence could pull it away from its new start.
  piggyCardSequence_.Kill();
  card.SetPosition(showPosition);
  card.SetScale(0);
  // Join runs beside the move, so with the default times the sound comes after 1 second.
  piggyCardSequence_ =
      Sequence(this)
          .Append(TweenScale(card, cardTargetScale, biggerSeconds))
          .Append(TweenMove(card, piggyPosition, smallerSeconds))
          .Join(TweenScale(card, 0, smallerSeconds))
          .OnComplete(this, [] { foundation::PlaySFX(foundation::SFXType::piggy_coin); });
}

}  // namespace store
