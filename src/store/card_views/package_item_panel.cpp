/*
 * Shows a reward as one of three pictures, with at most the matching description under it. For a
 * card, Present stores the item and the count to start from, and InitOpenCard fills the tile for
 * that count. ShowAnimation then works from those two stored values and steps the tile up one copy
 * at a time, so Present has to have run with a card first. The description is separate and stays
 * hidden until ShowDesc.
 */
#include "store/card_views/package_item_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/time/time.h"
#include "engine/ui/bar.h"
#include "engine/ui/image.h"
#include "foundation/text/number_format.h"
#include "foundation/util/tools.h"
#include "foundation/widgets/ui_upgrade_anim.h"
#include "store/card_views/card_tiles.h"
#include "store/card_views/magic_card.h"
#include "store/cards/card_data_warpper.h"
#include "store/show/open_card_controller.h"

namespace store {
using namespace engine;
using ItemType = PackageItem::PackageItemType;

namespace {

constexpr Color kNotOwnedDesc{0.7f, 0.7f, 0.7f};

}  // namespace

void PackageItemPanel::Init(const Card& card) {
  ShowPicture(ItemType::Card);
  cardPanel->Init(card);
}

void PackageItemPanel::Init(const PackageItem& item) { Present(item, true); }
void PackageItemPanel::InitReal(const PackageItem& item) { Present(item, false); }

void PackageItemPanel::Present(const PackageItem& item, bool beforeDraw) {
  if (item.type == ItemType::Card) {
    mPackageItem_ = item;
    // The copies are already in the owned number. With 12 owned and 5 in the item, the view before
    // the draw starts at 7, and the view after it shows 12.
    fakeCardNum_ = item.card->GetOwnedCardNum() - (beforeDraw ? item.Copies() : 0);
    InitOpenCard(*item.card, fakeCardNum_);
  } else {
    // Both sprites are set whichever type it is, as ShowPicture leaves only one of them visible.
    coinImg->sprite = CardTiles::GetCoinSpriteByValue(item.value);
    gemImg->sprite = CardTiles::GetGemSpriteByValue(item.value);
    ShowPicture(item.type);
  }
  HideDesc();
}

void PackageItemPanel::InitOpenCard(const Card& card, int fakeCardNum) {
  ShowPicture(ItemType::Card);
  cardPanel->InitFakeCardNum(card, fakeCardNum);
  if (upgradePanel) FillUpgradePanel(card, fakeCardNum);
  // Filling the tile has hidden the count, so it is turned on again here, at x0.
  cardPanel->ShowCardCount(0);
}

// Copies texts, sprite and bar value from cardPanel, so the tile must have been filled for the
// same number before.
void PackageItemPanel::FillUpgradePanel(const Card& card, int fakeCardNum) {
  for (const auto& label : {beforeBouns, afterBouns}) label->SetText(cardPanel->Bonus->Text());
  for (const auto& label : {beforeLevel, afterLevel}) {
    label->SetText(fmt::format("Lv{}", card.GetCardLevel(fakeCardNum)));
  }
  for (const auto& image : {beforeSprite, afterSprite}) image->sprite = cardPanel->Light1->sprite;
  progressScrollerBar->SetValue(cardPanel->scrollbar->Value());
  progressText->SetText(cardPanel->progress->Text());
}

// Works on the stored item, which InitOpenCard and the Init for a plain card do not set.
void PackageItemPanel::UpdateFakeCardNum(int fakeCardNum) {
  cardPanel->UpdateFakeCardNum(*mPackageItem_.card, fakeCardNum);
}

void PackageItemPanel::ShowPicture(ItemType type) {
  cardPanel->SetActive(type == ItemType::Card);
  gemImg->SetActive(type == ItemType::Gem);
  coinImg->SetActive(type == ItemType::Golden);
}

void PackageItemPanel::HideDesc() { ShowOnlyDesc(nullptr); }

void PackageItemPanel::ShowDesc(const Card& card) {
  cardDesc->SetText(CardDataWarpper::GetCardDesc(card));
  cardDesc->color = card.GetOwnedCardNum() > 0 ? kWhite : kNotOwnedDesc;
  ShowOnlyDesc(cardDesc);
}

void PackageItemPanel::ShowDesc(const PackageItem& item) {
  if (item.type == ItemType::Card) return ShowDesc(*item.card);
  if (item.type == ItemType::Gem) {
    gemDesc->SetText("x" + foundation::FormatGeneral(item.value));
    ShowOnlyDesc(gemDesc);
  } else {
    coinDesc->SetText(foundation::Tools::ConvertToReadableString(item.value));
    ShowOnlyDesc(coinDesc);
  }
}

// Null matches none of the labels, which is how HideDesc turns off all three.
void PackageItemPanel::ShowOnlyDesc(const Label* desc) {
  for (const auto& label : {cardDesc, gemDesc, coinDesc}) label->SetActive(label == desc);
}

void PackageItemPanel::ShowAnimation(Callback<> animationOverCallback) {
  StartRoutine(FillBar(std::move(animationOverCallback)));
}

Routine PackageItemPanel::FillBar(Callback<> done) {
  const Card& card = *mPackageItem_.card;
  // The fill is carried from copy to copy, so the bar goes on from where the last one left it.
  float size = CardTiles::GetProgressPercentByCardFakeCardNum(card, fakeCardNum_);
  for (int copy = 1; copy <= mPackageItem_.Copies(); ++copy) {
    const int cardNum = fakeCardNum_ + copy;
    const bool levelsUp = card.GetCardLevel(cardNum) > card.GetCardLevel(cardNum - 1);
    // A copy that completes a level already counts as the start of the next step, so its own
    // percentage would be too low. With steps of 2 and 4 and a start at 1, the bar goes from 0.5
    // to 1, restarts at 0 and ends at 1/4.
    const float target =
        levelsUp ? 1 : CardTiles::GetProgressPercentByCardFakeCardNum(card, cardNum);
    cardPanel->scrollbar->SetValue(size);
    while (size < target) {
      co_await NextFrame();
      // The pace is asked for on every frame, so a change takes effect in the middle of a fill.
      // The cap keeps a long frame from pushing the bar past its end.
      size = std::min(1.0f, size + Time::Delta() / openCardController->GetSecondsPer100Percents());
      cardPanel->scrollbar->SetValue(size);
    }

    // The tile gets the new number only once the bar has reached it.
    UpdateFakeCardNum(cardNum);
    cardPanel->ShowCardCount(copy);
    if (levelsUp) {
      // Skipping drops the shake alone; each copy is still counted.
      if (!openCardController->isSkip()) ShakePanel();
      size = 0;
    }
    // Gives every copy at least one frame, even when the bar has no way to go.
    co_await NextFrame();
  }
  done();
}

void PackageItemPanel::ShakePanel() {
  // A shake ends at the scale it began with, so the last one has to be over.
  shakeCardLevel_.Complete();
  shakeCardLevel_ =
      TweenShakeScale(cardPanel->Level->node(), openCardController->GetUpgradeShakeSeconds());
  cardPanel->uIUpgradeAnim->Play();
}

}  // namespace store
