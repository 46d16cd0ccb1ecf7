// What the campus needs of the store, the rewards and the tutorial. app/ fills these in.
#pragma once

#include "engine/core/math.h"
#include "engine/core/state.h"

namespace campus {

// The effects a card can have. The numbers are those of the card configuration.
enum class CardType {
  LessonSpeed,
  LessonUpgradeCost,
  LessonIncome,
  SpecialStudent,
  VipIncome,
  OfflineIncomeFactor,
  TeacherAdEffect,
  BonusAdEffect,
  ShipAdEffect,
  CityCost,
  MagicShopSpeed,
  TotalIncome,
  MagicShopIncome,
};

class CardBonusPort {
 public:
  virtual ~CardBonusPort() = default;
  // The neutral value while no such card is owned. Only the three Lesson types heed the index.
  virtual double GetBonus(CardType type, int lessonIndex) const = 0;
};

// The store's part in a classroom build and in a city change.
class UnlockRewardPort {
 public:
  virtual ~UnlockRewardPort() = default;
  // Fills the piggy banks and flies what was added to their button from a place in the world.
  virtual void UnlockLesson(engine::Vec2 startPosition) = 0;
  // Fills the piggy banks and keeps what was added for PlayCardChangeCity.
  virtual void UnlockCity() = 0;
  virtual void PlayCardChangeCity() = 0;
  virtual void BeginPakcageCountDown() = 0;
};

// What watched ads do to the campus.
class BoostPort {
 public:
  virtual ~BoostPort() = default;
  // The income multiplier in force, 1 or more.
  virtual double GetCurrentMainADFactor() const = 0;
  virtual bool IsShopsBoostHappening() const = 0;
  virtual bool IsCheckoutsBoostHappening() const = 0;
  // How many students the boost ship was promised to bring.
  virtual int GetBusBoostValue() = 0;
};

// The countdowns and rewards of the street's shops.
class StreetRewardPort {
 public:
  virtual ~StreetRewardPort() = default;
  // Seconds before the first countdown, and the length of a fresh one.
  virtual float GetStartTime() = 0;
  virtual float GetWaitTime() = 0;
  // Rolls the two values below.
  virtual void Reset() = 0;
  virtual double GetMoneyValue() = 0;
  virtual double GetDiamondValue() = 0;
};

class QuestPort {
 public:
  virtual ~QuestPort() = default;
  virtual void OnLessonFinishTeachStudent(int lessonIndex) = 0;
};

// The moment from which offline earnings are counted.
class ExitTimePort {
 public:
  virtual ~ExitTimePort() = default;
  virtual void RecordExitGameTimeStamp() = 0;
  // Right before the campus scene is reloaded.
  virtual void OnLoadSceneTrigger() = 0;
};

class TutorialPort {
 public:
  virtual ~TutorialPort() = default;
  virtual bool Step1_IsFinish() const = 0;
  // While it is up, the mask swallows every tap.
  virtual void SetBlockMask(bool show) = 0;
};

inline void RequirePorts() {
  engine::Require<CardBonusPort, UnlockRewardPort, BoostPort, StreetRewardPort, QuestPort,
                  ExitTimePort, TutorialPort>();
}

}  // namespace campus
