/*
 * Places the avatar beside a city and slides it to the next one. Move stores both end points and
 * sets a flag; LateUpdate then advances the clock until the duration is over, and raises
 * OnMoveFinish.
 */
#include "campus/cities/city_avatar_movement.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace campus {

using namespace engine;

namespace {

// The avatar looks at its city: rightwards from the left of it, and the other way round.
float FacingAt(int city) { return city % 2 == 0 ? 1 : -1; }

}  // namespace

Vec2 CityAvatarMovement::PlaceBeside(int city, float facing) const {
  return citys.at(city)->LocalPosition() - Vec2{facing * biasX, biasY};
}

void CityAvatarMovement::SetAvatarToBeginPos(int begin) {
  const int city = std::clamp(begin, 0, static_cast<int>(citys.size()) - 1);
  avatar->SetLocalPosition(PlaceBeside(city, FacingAt(city)));
  avatar->SetScale({FacingAt(city), 1});
}

void CityAvatarMovement::Move(int begin, Callback<> callback) {
  // The last city has no next, so a move starts from the one before it at the latest.
  const int city = std::clamp(begin, 0, static_cast<int>(citys.size()) - 2);
  SetAvatarToBeginPos(city);
  beginPos_ = PlaceBeside(city, FacingAt(city));
  endPos_ = PlaceBeside(city + 1, FacingAt(city));
  time_ = 0;
  isMoveBegin_ = true;
  // Removed first, so that a repeated call does not subscribe the same callback twice.
  OnMoveFinish.Remove(callback);
  OnMoveFinish.Add(std::move(callback));
}

void CityAvatarMovement::LateUpdate() {
  if (!isMoveBegin_) return;
  time_ += Time::Delta();
  if (time_ >= duration) {
    isMoveBegin_ = false;
    avatar->SetLocalPosition(endPos_);
    OnMoveFinish.RaiseOnce();
    return;
  }
  const float progress = time_ / duration;
  // With 2 jumps of height 15, progress 0.125 gives sin(pi/2), a lift of 15, and 0.375 gives -15.
  // A whole number of jumps ends level.
  const float lift = std::sin(progress * bias_times * 2 * kPi) * bias_distance;
  avatar->SetLocalPosition(Lerp(beginPos_, endPos_, progress) + Vec2{0, lift});
}

}  // namespace campus
