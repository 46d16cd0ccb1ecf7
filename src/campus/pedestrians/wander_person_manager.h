// Sends passers-by along the edges of the group OutsideSchool, in the themes that have any.
#pragma once

#include <vector>

#include "campus/effects/node_pool.h"
#include "campus/pedestrians/wander_person.h"
#include "engine/core/state.h"
#include "engine/draw/sprite.h"

namespace campus {

// Owns the passers-by between walks. A person handed back is the first to be taken again, still
// carrying its old state, so NewPerson must be followed by MoveAlongPath.
class WanderPersonPool : public engine::Component, public engine::Singleton<WanderPersonPool> {
 public:
  WanderPerson& NewPerson() { return personStack_.Take(node(), wanderPersonPrefab, "student"); }
  void DeletePerson(WanderPerson& person) { personStack_.Return(person); }

  void Awake() override { RegisterInstance(); }

  engine::Template wanderPersonPrefab;

 private:
  NodePool<WanderPerson, Reuse::NewestFirst> personStack_;
};

class WanderPersonManager : public engine::Component,
                            public engine::Singleton<WanderPersonManager> {
 public:
  int activePersonCount() const { return activePersonCount_; }
  // Called once for each finished walk, by WanderPerson::CheckNode; a second call for the same
  // walk would let the crowd exceed its limit.
  void DeactivePerson() { --activePersonCount_; }

  void Awake() override;
  void Update() override;

  std::vector<engine::Sprite> wanderPersonSprites;
  int MaxWanderPersonCount = 100;
  // Seconds between two spawns.
  float GenerateWanderPersonInterval = 5;
  // The themes.
  std::vector<int> can_show_city_index;

 private:
  int activePersonCount_ = 0;
  // The moment of the last spawn, not a duration. Starting at 0, it holds the first spawn back
  // until the clock reaches the interval.
  double timeSinceLastGeneratePerson_ = 0;
  bool canShow_ = false;
};

}  // namespace campus
