// The store's and the cards' parts of the campus scene.
#pragma once

#include "engine/fwd.h"

namespace store {
class PiggyBankAnimationManager;
}

namespace scenes {

class GameScene;

// The pictures of goods and cards. Whatever shows a card tile needs them.
void BuildStoreSprites(GameScene& scene);
void BuildStorePanel(GameScene& scene);
// With the card detail and the pool of card objects.
void BuildCardCollection(GameScene& scene);
void BuildPackagePanels(GameScene& scene);
void BuildPiggyBankPanels(GameScene& scene);
void BuildPiggyBankFlights(GameScene& scene);
void BuildPurchaseResults(GameScene& scene);
void BuildCardShow(GameScene& scene);

// For the developer screen.
store::PiggyBankAnimationManager& AddPiggyBankAnimation(engine::Node& layer);

}  // namespace scenes
