// The ads' and the rewards' parts of the campus scene.
#pragma once

namespace scenes {

class GameScene;

// In the campus.
void BuildGiftPile(GameScene& scene);
void BuildVisitor(GameScene& scene);

// On the main screen, each with its panel.
void BuildBoostOffers(GameScene& scene);
void BuildQuestPanels(GameScene& scene);

void BuildMultiplierPanel(GameScene& scene);
void BuildCheckInPanel(GameScene& scene);
void BuildWishPanel(GameScene& scene);
void BuildOfflinePanel(GameScene& scene);
void BuildCompensationPanel(GameScene& scene);
void BuildNoAdDialog(GameScene& scene);

}  // namespace scenes
