/*
 * Lines up the cards of all groups in one flat index and answers questions by index, group or id.
 * InitCards has to run before the index and group queries; it sorts the groups into lesson and
 * school ones and counts the lesson groups on show. That count depends on the highest classroom
 * revealed so far, which is saved and cached apart from the index. Queries by id go to
 * CardController for the card, except GetCardIndexByID, which uses the index.
 */
#include "store/cards/card_catalogue.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "campus/areas/shop_base.h"
#include "engine/core/state.h"
#include "foundation/config/game_config.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/user_save_manager.h"
#include "store/cards/card_controller.h"
#include "store/cards/card_data_warpper.h"

namespace store {
using foundation::GameConfig;

namespace {

constexpr char kRevealedKey[] = "_hasShowLessonCardGroupMaxIndex";

// The pointers lead into the groups and cards of CardController, so the index must be built again
// if those are replaced.
struct Index {
  std::vector<const CardGroup*> lessonGroups;
  std::vector<const CardGroup*> schoolGroups;
  std::vector<const Card*> cards;
  std::map<std::string, int> indexById;
  int showLessonGroupNum = 0;
};

struct Revealed {
  // Empty until the saved value is first read.
  std::optional<int> maxIndex;
};

Index& TheIndex() { return engine::State<Index>(); }

// The screens and the sprite table find a lesson card by its classroom and its place in the row.
void CheckLessonCardsComeFirst(const Index& index) {
  constexpr int kRow = CardCatalogue::GetSingleLessonCardNum();
  // A lesson card's place fixes its classroom: were a row 3 long, card 7 would have to belong to
  // classroom 2. Other cards may only start after the last lesson row.
  for (int i = 0; i < std::ssize(index.cards); ++i) {
    const Card& card = *index.cards[i];
    const bool inPlace = Card::IsLessonType(card.type)
                             ? card.lessonIndex == i / kRow && i < CardCatalogue::GeLessonsCardNum()
                             : i >= CardCatalogue::GeLessonsCardNum();
    if (!inPlace) CardDataConfig::Fail("the groups must start with one for each classroom");
  }
}

}  // namespace

void CardCatalogue::InitCards() {
  // Empties the shared index in place and fills it through the same reference. The check at the
  // end relies on this, as GeLessonsCardNum reads the shared index and not a parameter.
  Index& index = TheIndex() = {};
  for (const CardGroup& group : CardController::Instance().cardGroups) {
    (IsLessonCardGroup(group) ? index.lessonGroups : index.schoolGroups).push_back(&group);
    // Revealing a group reveals all before it.
    if (IsLessonCardGroupShow(group)) {
      // The size now is this group's place counted from 1, so the last group on show decides. If
      // classroom 1 is locked but classroom 2 is unlocked, the number becomes 3 and group 1 is
      // shown as well.
      index.showLessonGroupNum = static_cast<int>(index.lessonGroups.size());
    }
    for (const Card* card : group.cards) {
      // The size before the push is the card's own index, which makes the map the reverse of the
      // list.
      index.indexById[card->id] = static_cast<int>(index.cards.size());
      index.cards.push_back(card);
    }
  }
  CheckLessonCardsComeFirst(index);
}

int CardCatalogue::hasShowLessonCardGroupMaxIndex() {
  std::optional<int>& maxIndex = engine::State<Revealed>().maxIndex;
  // A negative saved value counts as 0, so the group of classroom 0 is on show without asking its
  // shop.
  if (!maxIndex) maxIndex = std::max(0, foundation::ReadSavedInt(kRevealedKey));
  return *maxIndex;
}

// Writes the cache and the save together and takes the index as given, even if it is lower than
// before.
void CardCatalogue::SetHasShowLessonCardGroupMaxIndex(int index) {
  engine::State<Revealed>().maxIndex = index;
  foundation::UserSaveManager::SetInt(kRevealedKey, index);
}

// The next question reads the save again, which is needed once the saved value has changed behind
// the cache.
void CardCatalogue::ForgetRevealedGroups() { engine::State<Revealed>().maxIndex.reset(); }

// The first card speaks for the whole group. An empty group is no lesson group, so InitCards files
// it with the school ones.
bool CardCatalogue::IsLessonCardGroup(const CardGroup& group) {
  return !group.cards.empty() && Card::IsLessonType(group.cards.front()->type);
}

int CardCatalogue::GetCardGroupLessonIndex(const CardGroup& group) {
  return group.cards.at(0)->lessonIndex;
}

// Not a plain question: the first time a shop is found unlocked, its classroom is saved as
// revealed. From then on the saved index answers first, so the group stays on show whatever the
// shop says.
bool CardCatalogue::IsLessonCardGroupShow(const CardGroup& group) {
  if (!IsLessonCardGroup(group)) return false;
  const int lessonIndex = GetCardGroupLessonIndex(group);
  if (lessonIndex <= hasShowLessonCardGroupMaxIndex()) return true;
  if (!campus::ShopBase::ShopList().at(lessonIndex)->IsUnlocked()) return false;
  SetHasShowLessonCardGroupMaxIndex(lessonIndex);
  return true;
}

bool CardCatalogue::IsLessonCardGroupShow(int lessonIndex) {
  return IsLessonCardGroupShow(*TheIndex().lessonGroups.at(lessonIndex));
}

// Counted by InitCards, so a shop unlocked since then changes it only when InitCards runs again.
int CardCatalogue::GetShowLessonGroupNum() { return TheIndex().showLessonGroupNum; }

int CardCatalogue::GetSchoolGroupNum() { return static_cast<int>(TheIndex().schoolGroups.size()); }

// Counts the lesson groups that are not yet on show too, so it is also the index of the first
// school card.
int CardCatalogue::GeLessonsCardNum() {
  return static_cast<int>(TheIndex().lessonGroups.size()) * GetSingleLessonCardNum();
}

int CardCatalogue::GetSchoolCardNum(int schoolGroupIndex) {
  return static_cast<int>(TheIndex().schoolGroups.at(schoolGroupIndex)->cards.size());
}

std::string CardCatalogue::GetLessonGroupName(int lessonIndex) {
  return GameConfig::GetTranslation(TheIndex().lessonGroups.at(lessonIndex)->nameKey);
}

std::string CardCatalogue::GetSchoolGroupName(int schoolGroupIndex) {
  return GameConfig::GetTranslation(TheIndex().schoolGroups.at(schoolGroupIndex)->nameKey);
}

// The reference is to the id inside the card itself, not to a copy.
const std::string& CardCatalogue::GetCardIDByIndex(int index) {
  return TheIndex().cards.at(index)->id;
}

// An unknown id throws and does not add an entry.
int CardCatalogue::GetCardIndexByID(const std::string& ID) { return TheIndex().indexById.at(ID); }

const Card& CardCatalogue::GetCardByID(const std::string& ID) {
  return CardController::Instance().GetCard(ID);
}

std::string CardCatalogue::GetCardNameByID(const std::string& ID) {
  return GameConfig::GetTranslation(GetCardByID(ID).nameKey);
}

int CardCatalogue::GetOwnCardNum(const std::string& ID) {
  return GetCardByID(ID).GetOwnedCardNum();
}

int CardCatalogue::GetCardLevelByID(const std::string& ID) {
  return GetCardByID(ID).GetCardLevel();
}

std::string CardCatalogue::GetCardBonusByID(const std::string& ID) {
  const Card& card = GetCardByID(ID);
  return CardDataWarpper::GetCardFormatBonus(card.type, card.GetBouns());
}

int CardCatalogue::GetCurCardNumInCurLevelByID(const std::string& ID) {
  return GetCardByID(ID).GetCurCardNumInCurLevel(GetOwnCardNum(ID));
}

int CardCatalogue::GetCurLevelNeedCardsByID(const std::string& ID) {
  return GetCardByID(ID).GetUpgradeNeedCardNumInCurLevel();
}

int CardCatalogue::GetUpgradeNeedCardNum(const std::string& ID, int targetLevel) {
  return GetCardByID(ID).GetUpgradeNeedCardNum(targetLevel);
}

float CardCatalogue::GetProgressPercentByID(const std::string& ID) {
  return GetProgressPercentByCardFakeCardNum(GetCardByID(ID), GetOwnCardNum(ID));
}

// Both numbers are made floats first, as whole-number division would give 0 for any unfinished
// step. With steps of 2 and 4, 3 copies give 1/4, 2 copies give 0 at the start of the second step,
// and 6 or more give 1.
float CardCatalogue::GetProgressPercentByCardFakeCardNum(const Card& card, int fakeCardNum) {
  return static_cast<float>(card.GetCurCardNumInCurLevel(fakeCardNum)) /
         static_cast<float>(card.GetUpgradeNeedCardNumInCurLevel(card.GetCardLevel(fakeCardNum)));
}

// Uses the same two numbers as the percentage, so text and bar agree: 3 copies in that example
// read 1/4, and 6 or more read 4/4.
std::string CardCatalogue::GetCardProgressText(const Card& card, int fakeCardNum) {
  return fmt::format("{}/{}", card.GetCurCardNumInCurLevel(fakeCardNum),
                     card.GetUpgradeNeedCardNumInCurLevel(card.GetCardLevel(fakeCardNum)));
}

}  // namespace store
