// Parks spare card objects under its own node, which is never drawn, so that rebuilding the
// collection or replaying the show makes no new ones. A parked object is not reset.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace store {

class ObjectPool : public engine::Component, public engine::Singleton<ObjectPool> {
 public:
  enum class RecycleObjectType { MagicCard, OpenCardFront };

  struct RecycleTemplate {
    RecycleObjectType type;
    engine::Template objectTemplate;
  };

  // Sees to it that at least so many are parked; none or fewer asks for nothing.
  void WarmUp(RecycleObjectType type, int num);
  engine::Node& Get(RecycleObjectType type, engine::Node& parent, engine::Vec2 position = {},
                    float degrees = 0);
  // Under the root of the scene.
  engine::Node& Get(RecycleObjectType type);
  void Recycle(RecycleObjectType type, engine::Node& obj);

  void Awake() override;

  std::vector<RecycleTemplate> list_RecycleTemplate;

 private:
  engine::Node& Take(RecycleObjectType type);

  std::map<RecycleObjectType, std::deque<engine::Handle<engine::Node>>> pool_;
};

}  // namespace store
