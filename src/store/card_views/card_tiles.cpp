/*
 * Chooses pictures for cards and rewards and puts them on card tiles. Cards are found by id or by
 * a running index in which all lesson cards come before the school cards. InitMagicCard picks the
 * back or the front by the owned count; the front is filled by InitMagicCardFakeNum, which leaves
 * everything that depends on the count to UpdateMagicCardFakeNum. Adding copies changes the owned
 * count and then resets the collection screen.
 */
#include "store/card_views/card_tiles.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/config/game_config.h"
#include "services/analytics/analytics.h"
#include "services/remote_config/remote_config_manager.h"
#include "store/card_views/magic_card.h"
#include "store/card_views/magic_card_detail.h"
#include "store/card_views/magic_card_panel_controller.h"
#include "store/card_views/package_item_panel.h"
#include "store/cards/card_data_warpper.h"
#include "store/screen/store_sprite_manager.h"

namespace store {
using namespace engine;
using foundation::GameConfig;

namespace {

// The most that each picture stands for. Any more gets the first picture again.
constexpr std::array kDiamondsPerPicture = {100.0, 600.0, 1500.0, 3200.0, 10000.0, 22000.0};
constexpr double kMoneyOfSmallPicture = 60;

const StoreSpriteManager& Sprites() { return *StoreSpriteManager::Instance(); }

void Rebind(Button& button, std::function<void()> onClick) {
  // Tiles can be filled more than once, so the old handlers go first; otherwise one click would
  // also act for the card shown before.
  button.onClick.Clear();
  button.onClick.Add(&button, std::move(onClick));
}

void OpenDetail(const Card& card) {
  MagicCardDetail& detail = *MagicCardDetail::Instance();
  // The detail is given its card before it is shown, so it does not appear with the previous one.
  detail.Set(card);
  detail.Show();
  detail.packageItemPanel->ShowDesc(card);
  services::Analytics::CreateEvent("ui_card_detail_click").Record("i", card.id).Send();
  Log::Error("MagicCardDetail");
}

bool CanAddCardsByHand() {
  return services::RemoteConfigManager::IsDebugSwitchOn("debug_add_card_btn");
}

}  // namespace

Sprite CardTiles::GetCardSpriteByIndex(int index) {
  // Lesson cards lie in rows, one row for each lesson. If a row held 5 cards, index 7 would be
  // card 2 of lesson 1, both counted from 0. School cards start again at 0 once the lesson cards
  // are subtracted.
  constexpr int kRow = GetSingleLessonCardNum();
  return index < GeLessonsCardNum()
             ? Sprites().GetLessonMagicCardSpriteByIndex(index / kRow, index % kRow)
             : Sprites().GetSchoolMagicCardSpritesByIndex(index - GeLessonsCardNum());
}

Sprite CardTiles::GetCardEffectSpriteByIndex(int index) {
  return index < GeLessonsCardNum()
             ? Sprites().GetLessonMagicCardEffectSpriteByIndex(index % GetSingleLessonCardNum())
             : Sprites().GetSchoolMagicCardEffectSpriteByIndex(index - GeLessonsCardNum());
}

Sprite CardTiles::GetCardEffectTextSpriteByIndex(int index) {
  return index < GeLessonsCardNum()
             ? Sprites().GetLessonMagicCardEffectTextSpriteByIndex(index % GetSingleLessonCardNum())
             : Sprites().GetSchoolMagicCardEffectTextSpriteByIndex(index - GeLessonsCardNum());
}

Sprite CardTiles::GetCardSpriteByID(const std::string& ID) {
  // The id is turned into an index so that the split between lesson and school cards is made in
  // one place.
  return GetCardSpriteByIndex(GetCardIndexByID(ID));
}

Sprite CardTiles::GetCardEffectSpriteByID(const std::string& ID) {
  return GetCardEffectSpriteByIndex(GetCardIndexByID(ID));
}

Sprite CardTiles::GetCardEffectTextSpriteByID(const std::string& ID) {
  return GetCardEffectTextSpriteByIndex(GetCardIndexByID(ID));
}

Sprite CardTiles::GetCardFrontSpriteByID(const std::string& ID) {
  // Front, back and lights depend on the card's quality alone, so cards of equal quality share
  // them.
  return Sprites().GetSchoolMagicCardFrontSpriteByQuality(GetCardByID(ID).quality);
}

Sprite CardTiles::GetCardBackSpriteByID(const std::string& ID) {
  return Sprites().GetSchoolMagicCardBackSpriteByQuality(GetCardByID(ID).quality);
}

Sprite CardTiles::GetCardLight1SpriteByID(const std::string& ID) {
  return Sprites().GetSchoolMagicCardLight1SpriteByQuality(GetCardByID(ID).quality);
}

Sprite CardTiles::GetCardLight2SpriteByID(const std::string& ID) {
  return Sprites().GetSchoolMagicCardLight2SpriteByQuality(GetCardByID(ID).quality);
}

Sprite CardTiles::GetGemSpriteByValue(double value) {
  // Finds the first limit that is not below the value, so a limit belongs to its own picture: 100
  // gives picture 0, 101 and 600 give picture 1. The limits must stay in ascending order for this
  // search, and their positions are the picture numbers.
  const auto picture = std::ranges::lower_bound(kDiamondsPerPicture, value);
  if (picture == kDiamondsPerPicture.end()) return Sprites().GetGemSprite(0);
  return Sprites().GetGemSprite(static_cast<int>(picture - kDiamondsPerPicture.begin()));
}

Sprite CardTiles::GetCoinSpriteByValue(double value) {
  // Exactly 60 still gets picture 0; anything above gets picture 1.
  return Sprites().GetCoinSprite(value > kMoneyOfSmallPicture ? 1 : 0);
}

void CardTiles::InitMagicCard(MagicCard& magicCard, const std::string& ID, bool withClickEvent) {
  const Card& card = GetCardByID(ID);
  magicCard.node().SetScale(1);
  // The real count is used as the assumed one, so owned cards and previews are filled by the same
  // code.
  if (const int owned = card.GetOwnedCardNum(); owned > 0) {
    InitMagicCardFakeNum(magicCard, card, owned);
  } else {
    // Only the back picture is set. The front's texts and pictures keep what they held before.
    magicCard.Back->sprite = GetCardBackSpriteByID(ID);
    magicCard.ShowCardBack();
  }

  // The handlers refer to the card and do not copy it, so the card that GetCardByID returns must
  // outlive the tile's buttons. Without withClickEvent, the handlers already on the button stay.
  if (withClickEvent) Rebind(*magicCard.DetailBtn, [&card] { OpenDetail(card); });
  // All that follows is for the debug switch; without it the two add buttons are left as they are.
  if (!CanAddCardsByHand()) return;
  GameConfig::SetHasAddMoneyButton(true);
  magicCard.DebugAddBtn->SetActive(true);
  magicCard.DebugAddBtn2->SetActive(true);
  Rebind(*magicCard.DebugAddBtn, [&card] { AddCardNumByOne(card.id); });
  Rebind(*magicCard.DebugAddBtn2, [&card] { AddCardNumByTwenty(card.id); });
}

void CardTiles::InitMagicCardFakeNum(MagicCard& magicCard, const Card& card, int fakeCardNum) {
  magicCard.Title->SetText(GetCardNameByID(card.id));
  magicCard.Icon->sprite = GetCardSpriteByID(card.id);
  magicCard.EffectIcon->sprite = GetCardEffectSpriteByID(card.id);
  magicCard.frontBg->sprite = GetCardFrontSpriteByID(card.id);
  magicCard.Light1->sprite = GetCardLight1SpriteByID(card.id);
  magicCard.Light2->sprite = GetCardLight2SpriteByID(card.id);
  magicCard.BonusImage->sprite = GetCardEffectTextSpriteByID(card.id);
  // The pictures above depend on the card alone. When just the number changes, calling
  // UpdateMagicCardFakeNum is enough.
  UpdateMagicCardFakeNum(magicCard, card, fakeCardNum);
  magicCard.ShowCardFront();
}

void CardTiles::UpdateMagicCardFakeNum(MagicCard& magicCard, const Card& card, int fakeCardNum) {
  // Level, bonus and progress all come from the assumed count, so they agree with each other even
  // when the owned count differs. The bonus follows from the level, not directly from the count.
  const int level = card.GetCardLevel(fakeCardNum);
  magicCard.Level->SetText(std::to_string(level));
  magicCard.Bonus->SetText(CardDataWarpper::GetCardFormatBonus(card.type, card.GetBouns(level)));
  magicCard.progress->SetText(GetCardProgressText(card, fakeCardNum));
  magicCard.scrollbar->SetValue(GetProgressPercentByCardFakeCardNum(card, fakeCardNum));
}

void CardTiles::AddCardNum(const std::string& ID, int cardNum) {
  const Card& card = GetCardByID(ID);
  card.AddOwnedCardNum(cardNum);
  Log::Info("{}, num: {}", card.nameKey, card.GetOwnedCardNum());
  // This comes after the count is changed, so the rebuilt tiles read the new number. It needs the
  // collection panel's instance to exist.
  MagicCardPanelController::Instance()->ResetCards();
}

}  // namespace store
