// The player's figure on the city map. It rests beside its city, left and right in turn, and hops
// along that side to the next one.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace campus {

class CityAvatarMovement : public engine::Component {
 public:
  void SetAvatarToBeginPos(int begin);
  // From the city of that index to the next.
  void Move(int begin, engine::Callback<> callback);

  void LateUpdate() override;

  engine::Handle<engine::Node> avatar;
  // Siblings of the avatar, in city order.
  std::vector<engine::Handle<engine::Node>> citys;
  // How far beside and below its city the avatar stands.
  float biasX = 177;
  float biasY = 100;
  // Seconds.
  float duration = 2;
  // The number and the height of the jumps in one hop.
  float bias_times = 2;
  float bias_distance = 15;
  // Raised once, then cleared.
  engine::Event<> OnMoveFinish;

 private:
  engine::Vec2 PlaceBeside(int city, float facing) const;

  bool isMoveBegin_ = false;
  engine::Vec2 beginPos_;
  engine::Vec2 endPos_;
  float time_ = 0;
};

}  // namespace campus
