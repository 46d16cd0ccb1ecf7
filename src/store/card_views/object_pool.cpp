/*
 * Lends objects by type from a queue: they leave at the front, come back at the end, and are made
 * from the template when none is parked. The pool keeps no record of what is lent, so a borrower
 * must return each object once and under its own type.
 */
#include "store/card_views/object_pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scenes.h"

namespace store {
using namespace engine;

namespace {

constexpr int kWarmTiles = 15;

}  // namespace

void ObjectPool::Awake() {
  RegisterInstance();
  WarmUp(RecycleObjectType::MagicCard, kWarmTiles);
}

void ObjectPool::WarmUp(RecycleObjectType type, int num) {
  if (num <= 0) return;
  // All are taken before the first is parked. Recycling inside the first loop would hand out the
  // same object again and again.
  std::vector<Node*> taken;
  taken.reserve(num);
  for (int i = 0; i < num; ++i) taken.push_back(&Take(type));
  for (Node* obj : taken) Recycle(type, *obj);
}

Node& ObjectPool::Get(RecycleObjectType type, Node& parent, Vec2 position, float degrees) {
  Node& obj = Take(type);
  obj.SetParent(parent, false);
  obj.SetPosition(position);
  obj.SetRotation(degrees);
  return obj;
}

Node& ObjectPool::Get(RecycleObjectType type) { return Get(type, Scenes::Root()); }

void ObjectPool::Recycle(RecycleObjectType type, Node& obj) {
  pool_[type].emplace_back(obj);
  obj.SetParent(node(), false);
}

Node& ObjectPool::Take(RecycleObjectType type) {
  auto& parked = pool_[type];
  if (!parked.empty()) {
    Node* first = parked.front();
    parked.pop_front();
    // An empty handle is dropped, and a new object is made instead.
    if (first) return *first;
  }
  const auto kind = std::ranges::find(list_RecycleTemplate, type, &RecycleTemplate::type);
  if (kind == list_RecycleTemplate.end()) throw std::out_of_range("the pool has no such template");
  return node().Instantiate(kind->objectTemplate);
}

}  // namespace store
