/*
 * Rebuilds the card view from CardTiles: first the lesson groups on show, then the school groups,
 * each laid out by the panel and then filled tile by tile. InitCards runs only through ResetCards,
 * which InitUI calls once and the lesson unlock event calls again. ResetCards renews the card data
 * before the view reads it.
 */
#include "store/card_views/magic_card_panel_controller.h"

#include "campus/areas/shop_base.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "foundation/config/game_config.h"
#include "store/card_views/card_tiles.h"
#include "store/card_views/magic_card.h"
#include "store/card_views/magic_card_panel.h"

namespace store {
namespace {

constexpr int kTilesPerRow = 3;

}  // namespace

engine::Node* MagicCardPanelController::GetPanel() {
  return magicCardPanel ? &magicCardPanel->node() : nullptr;
}

void MagicCardPanelController::OnShow() { magicCardPanel->scrollRect->vertical = true; }
void MagicCardPanelController::OnHide() { magicCardPanel->scrollRect->vertical = false; }

void MagicCardPanelController::InitUI() {
  magicCardPanel->Title->SetText(foundation::GameConfig::GetTranslation("card_title"));
  ResetCards();
  magicCardPanel->CloseBtn->onClick.Add(this, &MagicCardPanelController::OnClickCloseBtn);
  campus::ShopBase::OnLessonUnlock().AddUnique(this, &MagicCardPanelController::ResetCards);
}

void MagicCardPanelController::ResetCards() {
  CardTiles::ResetCards();
  // The card data is renewed even without a panel; only the view is left out.
  if (!magicCardPanel) return;
  magicCardPanel->Init();
  InitCards();
}

void MagicCardPanelController::InitCards() {
  constexpr int kLessonCards = CardTiles::GetSingleLessonCardNum();
  for (int lesson = 0; lesson < CardTiles::GetShowLessonGroupNum(); ++lesson) {
    AddGroup(CardTiles::GetLessonGroupName(lesson), lesson * kLessonCards, kLessonCards);
  }
  // The start does not come from the loop above, so the school cards keep their indices however
  // many lesson groups are shown.
  int firstCard = CardTiles::GeLessonsCardNum();
  for (int group = 0; group < CardTiles::GetSchoolGroupNum(); ++group) {
    AddGroup(CardTiles::GetSchoolGroupName(group), firstCard, CardTiles::GetSchoolCardNum(group));
    firstCard += CardTiles::GetSchoolCardNum(group);
  }
}

void MagicCardPanelController::AddGroup(const std::string& title, int firstCardIndex, int cardNum) {
  const auto& tiles = magicCardPanel->magicCardPanelItems;
  // Taken before AddArea appends the new tiles. With 6 tiles in place, card i of this group goes
  // to tile 6 + i.
  const std::size_t firstTile = tiles.size();
  magicCardPanel->AddArea(cardNum, kTilesPerRow);
  magicCardPanel->magicCardPanelVerticalTitles.back()->Title->SetText(title);
  for (int i = 0; i < cardNum; ++i) {
    CardTiles::InitMagicCard(*tiles[firstTile + i], CardTiles::GetCardIDByIndex(firstCardIndex + i),
                             true);
  }
}

}  // namespace store
