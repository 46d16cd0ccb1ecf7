// The cards as the screens page through them: a lesson group for each classroom, revealed for good
// once that classroom has been built, then the school groups. Every card has a running index.
// StoreDataWrapper inherits all of this. An unknown id or index throws std::out_of_range.
#pragma once

#include <string>

#include "store/cards/card.h"

namespace store {

class CardCatalogue {
 public:
  static void InitCards();
  static void ResetCards() { InitCards(); }

  // The last classroom whose cards can be seen and drawn.
  static int hasShowLessonCardGroupMaxIndex();
  static void SetHasShowLessonCardGroupMaxIndex(int index);

  static bool IsLessonCardGroup(const CardGroup& group);
  static int GetCardGroupLessonIndex(const CardGroup& group);
  // Asking reveals the group when its classroom is unlocked.
  static bool IsLessonCardGroupShow(const CardGroup& group);
  static bool IsLessonCardGroupShow(int lessonIndex);

  static int GetShowLessonGroupNum();
  static constexpr int GetSingleLessonCardNum() { return 3; }
  static int GetSchoolGroupNum();
  // Revealed or not. It is also the index of the first school card.
  static int GeLessonsCardNum();
  static int GetSchoolCardNum(int schoolGroupIndex);
  static std::string GetLessonGroupName(int lessonIndex);
  static std::string GetSchoolGroupName(int schoolGroupIndex);

  static const std::string& GetCardIDByIndex(int index);
  static int GetCardIndexByID(const std::string& ID);
  static const Card& GetCardByID(const std::string& ID);

  // Translated.
  static std::string GetCardNameByID(const std::string& ID);
  static int GetOwnCardNum(const std::string& ID);
  static int GetCardLevelByID(const std::string& ID);
  static std::string GetCardBonusByID(const std::string& ID);
  static int GetCurCardNumInCurLevelByID(const std::string& ID);
  static int GetCurLevelNeedCardsByID(const std::string& ID);
  static int GetUpgradeNeedCardNum(const std::string& ID, int targetLevel);
  // The progress within the current level: from 0 to 1, or as "3/10".
  static float GetProgressPercentByID(const std::string& ID);
  static float GetProgressPercentByCardFakeCardNum(const Card& card, int fakeCardNum);
  static std::string GetCardProgressText(const Card& card, int fakeCardNum);

 protected:
  static void ForgetRevealedGroups();
};

}  // namespace store
