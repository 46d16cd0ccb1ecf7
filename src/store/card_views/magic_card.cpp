/*
 * Has CardTiles fill a tile for a card, then switches the tile's parts on and off. Turning the
 * card sets back and front together, so one shows and the other does not. The copy count stands
 * apart: both ways of filling hide it, and a caller that wants it asks for it afterwards.
 */
#include "store/card_views/magic_card.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/widgets/ui_upgrade_anim.h"
#include "store/card_views/card_tiles.h"

namespace store {

void MagicCard::Init(const Card& cardData) {
  CardTiles::InitMagicCard(*this, cardData.id, false);
  HideCardCount();
}

void MagicCard::InitFakeCardNum(const Card& cardData, int fakeCardNum) {
  CardTiles::InitMagicCardFakeNum(*this, cardData, fakeCardNum);
  HideCardCount();
}

// Does not hide the copy count as the two Init methods do, so the number can be stepped while the
// count is on show.
void MagicCard::UpdateFakeCardNum(const Card& cardData, int fakeCardNum) {
  CardTiles::UpdateMagicCardFakeNum(*this, cardData, fakeCardNum);
}

void MagicCard::ShowCardCount() { CardCount->SetActive(true); }

void MagicCard::ShowCardCount(int cardCount) {
  CardCount->SetText(fmt::format("x{}", cardCount));
  ShowCardCount();
}

void MagicCard::HideCardCount() { CardCount->SetActive(false); }
// The progress text stays as it was, although ShowBar turns on both.
void MagicCard::HideBar() { scrollbar->SetActive(false); }
void MagicCard::HideProgress() { progress->SetActive(false); }

void MagicCard::ShowBar() {
  scrollbar->SetActive(true);
  progress->SetActive(true);
}

void MagicCard::ShowCardBack() {
  Back->SetActive(true);
  Front->SetActive(false);
}

void MagicCard::ShowCardFront() {
  Back->SetActive(false);
  Front->SetActive(true);
}

// Texts, sprites and the bar's value are not taken over, so this tile has to be filled separately.
void MagicCard::CopyFrom(const MagicCard& from) {
  node().SetPosition(from.node().Position());
  node().SetScale(from.node().Scale());
  const auto copyShown = [this, &from](auto... parts) {
    ((this->*parts)->SetActive((from.*parts)->node().ActiveSelf()), ...);
  };
  // Front is a node itself, while the parts below are components whose node has to be asked.
  Front->SetActive(from.Front->ActiveSelf());
  using M = MagicCard;
  copyShown(&M::DebugAddBtn, &M::DebugAddBtn2, &M::Back, &M::Title, &M::Level, &M::Bonus,
            &M::progress, &M::scrollbar, &M::DetailBtn, &M::Icon, &M::EffectIcon, &M::frontBg,
            &M::Light1, &M::Light2, &M::BonusImage, &M::CardCount, &M::uIUpgradeAnim);
}

void PiggyCard::Init(const Card& cardData) {
  magicCard->Init(cardData);
  magicCard->HideBar();
}

}  // namespace store
