/*
 * Spawns passers-by at intervals while the theme allows it, the crowd is below its limit and the
 * streets have edges. Each one is taken from WanderPersonPool and lowers the count itself when its
 * walk ends.
 */
#include "campus/pedestrians/wander_person_manager.h"

#include <algorithm>

#include "campus/paths/path_manager.h"
#include "campus/scenery/outside_mananger.h"
#include "engine/time/time.h"

namespace campus {

void WanderPersonManager::Awake() {
  RegisterInstance();
  // Decided once, from the theme in force when this wakes.
  canShow_ = std::ranges::count(can_show_city_index, OutsideMananger::CurrentTheme()) > 0;
}

void WanderPersonManager::Update() {
  constexpr auto kStreets = PathVertex::GroupType::OutsideSchool;
  const double now = engine::Time::Now();
  if (!canShow_ || now - timeSinceLastGeneratePerson_ < GenerateWanderPersonInterval ||
      activePersonCount_ >= MaxWanderPersonCount ||
      !PathManager::Instance()->HasEdgesOfGroup(kStreets)) {
    return;
  }
  WanderPerson& person = WanderPersonPool::Instance()->NewPerson();
  person.node().SetParent(node());
  person.MoveAlongPath(PathManager::Instance()->GetRandomPathEdgeByGroup(kStreets), true, true);
  // A path too short to walk has already lowered the count inside MoveAlongPath, so it dips by one
  // and this line restores it.
  ++activePersonCount_;
  timeSinceLastGeneratePerson_ = now;
}

}  // namespace campus
