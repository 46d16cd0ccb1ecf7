/*
 * Presents a list of rewards one at a time, as a loop between the animator and this code. Show
 * stores the list and fires Init; the hooks called after that work on the item at curCardNum_.
 * MoveCardToList flies a pooled copy of the card to a grid cell, and NextCard, at the end of the
 * flight, either lets the animator go on or unlocks the finished list. Close hides the canvas and
 * hands control back through the callback. The skip state is shared by the animator's speed and by
 * isSkip_, which shortens the durations, so both are reset together.
 */
#include "store/show/open_card_controller.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "foundation/config/game_config.h"
#include "foundation/guide/new_guide_helper.h"
#include "foundation/sound/sound_controller.h"
#include "store/card_views/magic_card.h"
#include "store/card_views/object_pool.h"
#include "store/card_views/package_item_panel.h"
#include "store/cards/card.h"
#include "store/screen/store_panel_controller.h"

namespace store {
using namespace engine;
using foundation::NewGuideHelper;
using foundation::SFXType;
using foundation::SoundController;

namespace {

constexpr auto kListCard = ObjectPool::RecycleObjectType::OpenCardFront;

bool IsCard(const PackageItem& item) { return item.type == PackageItem::PackageItemType::Card; }

}  // namespace

void OpenCardController::Awake() {
  RegisterInstance();
  closeBtn->onClick.Add(this, &OpenCardController::Close);
  SkipBtn->onClick.Add(this, &OpenCardController::OnSkip);
  skipBtnText->SetText(foundation::GameConfig::GetTranslation("card_skip"));
  canvas->SetActive(false);
}

// While skipping, the click is set again every frame, so a state that waits for a tap passes
// without one. Outside a show, taps are ignored.
void OpenCardController::Update() {
  if (isShow_ && (isSkip_ || !Input::Touches().empty() || Input::WasMousePressed())) {
    animator->SetTrigger(kClick);
  }
}

void OpenCardController::Show(std::vector<PackageItem> packageItemList, Callback<> showDelegate) {
  showDelegate_ = std::move(showDelegate);
  packageItemList_ = std::move(packageItemList);
  SoundController::Instance()->PauseBGM();
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnOpenCardBegin);
  // Comes after the pause and the begin command because Close undoes both: an empty list still
  // sends begin and end as a pair and still runs the callback.
  if (packageItemList_.empty()) return Close();

  // Whatever the last show left behind: its state, its triggers and its list.
  canvas->SetActive(false);
  // The old flight has to stop before ClearCardMoved, since NextCard at its end reads the last
  // entry of cardsMoved_ and moves curCardNum_ on.
  cardMoveToListSequence_.Kill();
  for (const char* trigger : {kClick, kCardFrontToClick, kCardHasMovedToList, kFinish}) {
    animator->ResetTrigger(trigger);
  }
  ClearCardMoved();
  ObjectPool::Instance()->WarmUp(kListCard, 1);

  SetFinished(false);
  animator->speed = 1;
  isShow_ = true;
  // The list and this index must be in place before Init is fired, because the hooks fetch the
  // current item through them.
  curCardNum_ = 0;
  canvas->SetActive(true);
  animator->SetTrigger(kInit);
}

void OpenCardController::Close() {
  SoundController::Instance()->ResumeBGM();
  isShow_ = false;
  canvas->SetActive(false);
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnOpenCardEnd);
  // The callback may start the next show.
  std::exchange(showDelegate_, {})();
  StorePanelController::Instance()->UpdateUI();
}

// With the default factor of 10 the animator runs ten times as fast, and a flight of 0.5 seconds
// takes 0.05.
void OpenCardController::OnSkip() {
  setSkipButton(false);
  isSkip_ = true;
  animator->speed = skipSpeedMultifier;
}

// Switches between the two modes of the screen. During the show there is a skip button and a cover
// but no closing or scrolling; when finished it is the reverse. Both ways end skipping, but the
// animator's speed is left to the caller.
void OpenCardController::SetFinished(bool finished) {
  isSkip_ = false;
  setSkipButton(!finished);
  coverImg->SetActive(!finished);
  SetCloseBtnVisible(finished);
  scrollRect->vertical = finished;
}

void OpenCardController::SetCloseBtnVisible(bool visible) { closeBtn->SetActive(visible); }

void OpenCardController::setSkipButton(bool visible) { SkipBtn->SetActive(visible); }

// One item

void OpenCardController::SetAnimatorCardType() {
  // True for everything that is not a card, not for gems alone.
  animator->SetBool(kIsGem, !IsCard(GetCurPackageItem()));
  SetCardData();
  StopFirstLightningPS();
}

void OpenCardController::SetBackSprite() {
  const Card* card = GetCurPackageItem().card;
  // An item without a card leaves the sprite as the previous item set it.
  if (!card) return;
  cardBackSprite->sprite = card->quality == Card::CardQuality::Gold     ? CardBackHigh
                           : card->quality == Card::CardQuality::Purple ? CardBackMid
                                                                        : CardBackLow;
}

void OpenCardController::SetCardData() {
  packageItemPanel->openCardController = this;
  packageItemPanel->Init(GetCurPackageItem());
}

void OpenCardController::OnCardOpen() {
  cardFront->SetActive(true);
  PlayCardFrontPS();
  PlayOpenCard();
  ShowCardDesc();
}

void OpenCardController::ShowCardDesc() { packageItemPanel->ShowDesc(GetCurPackageItem()); }

void OpenCardController::HideCardDesc() { packageItemPanel->HideDesc(); }

// A card fires the trigger only when its panel's animation is done. Other items have none to wait
// for, so they fire it at once.
void OpenCardController::ShowCardProgressAnimation() {
  const Callback<> done(this, [this] { animator->SetTrigger(kCardFrontToClick); });
  if (IsCard(GetCurPackageItem())) {
    packageItemPanel->ShowAnimation(done);
  } else {
    done();
  }
}

// The large card does not travel. A pooled copy takes over its position and scale while the
// original is hidden, ready for the next item.
void OpenCardController::MoveCardToList() {
  // A tap made before this point would otherwise stay set and be used up by a later state.
  ClearClick();
  const PackageItem& item = GetCurPackageItem();
  Node& front = ObjectPool::Instance()->Get(kListCard, *cardUI, cardFront->Position());
  front.SetScale(cardFront->Scale());
  // Recorded before the flight starts: NextCard finds the card as the last entry, and
  // ClearCardMoved can return it to the pool if a new show cuts the flight short.
  PushCardMoved(front);
  HideCardDesc();
  cardFront->SetActive(false);

  PackageItemPanel& panel = *front.Get<CardFront>()->packageItemPanel;
  panel.InitReal(item);
  if (IsCard(item)) {
    panel.cardPanel->ShowCardCount(item.Copies());
  } else {
    panel.ShowDesc(item);
  }

  // The card joins its cell on arrival: inside the list it would be cut off on the way.
  Node& cell = getTargetCardPosition();
  // Scrolls first, because the flight below aims at the position the cell has at that moment.
  scrollRect->Reveal(cell);
  cardMoveToListSequence_ = Sequence(this)
                                .Append(TweenMove(front, cell.Position(), GetMoveCardSeconds()))
                                .Join(TweenScale(front, 1, GetMoveCardSeconds()))
                                .OnComplete(this, &OpenCardController::NextCard);
}

// Cells are made on demand and kept for later shows. With two cells and curCardNum_ at 2, one more
// is created; a shorter show afterwards reuses the first ones.
Node& OpenCardController::getTargetCardPosition() {
  while (cardsGridTransforms_.size() <= curCardNum_) {
    cardsGridTransforms_.emplace_back(CardGridsContainer->node().Instantiate(CardGridTemplate));
  }
  Node& cell = *cardsGridTransforms_[curCardNum_];
  cell.SetActive(true);
  return cell;
}

void OpenCardController::NextCard() {
  Node& front = *cardsMoved_.back();
  // Must come before the counter is raised, as the target cell is chosen by curCardNum_.
  front.SetParent(getTargetCardPosition(), false);
  front.SetLocalPosition({});
  // With three items, the counts 1 and 2 go on and 3 finishes. From then on curCardNum_ is past
  // the end, so GetCurPackageItem would throw.
  if (++curCardNum_ < packageItemList_.size()) return CardHasMovedToList();
  SetFinished(true);
  animator->speed = 1;
  animator->SetTrigger(kFinish);
}

void OpenCardController::CardHasMovedToList() { animator->SetTrigger(kCardHasMovedToList); }

void OpenCardController::ClearCardMoved() {
  for (const auto& card : cardsMoved_) ObjectPool::Instance()->Recycle(kListCard, *card);
  cardsMoved_.clear();
  // Cards go back to the pool, but cells are only hidden, for getTargetCardPosition to switch on
  // again.
  for (const auto& cell : cardsGridTransforms_) cell->SetActive(false);
}

// Events

void OpenCardController::ClearClick() { animator->ResetTrigger(kClick); }
void OpenCardController::ScrollToTop() { scrollRect->SetVerticalNormalizedPosition(1); }
void OpenCardController::PlayFirstLightningPS() { lightningPS->Play(); }
void OpenCardController::StopFirstLightningPS() { lightningPS->Stop(); }
void OpenCardController::PlayCardFrontPS() { cardFrontPS->Play(); }
void OpenCardController::StopCardFrontPS() { cardFrontPS->Stop(); }
void OpenCardController::PlayBackDustPS() { cardBackDustPS->Play(); }
void OpenCardController::StopBackDustPS() { cardBackDustPS->Stop(); }
void OpenCardController::PlaySfxLightning() { foundation::PlaySFX(SFXType::chest_open_1); }
void OpenCardController::PlayOpenCard() { foundation::PlaySFX(SFXType::chest_open_2); }

}  // namespace store
