#include "engine/scene/update_loop.h"

#include "engine/core/errors.h"
#include "engine/core/prefetch.h"
#include "engine/core/state.h"
#include "engine/scene/node.h"

namespace engine {

UpdateLoop& UpdateLoop::Get() { return State<UpdateLoop>(); }

void UpdateLoop::Enter(Component& component) {
  if (!component.started_) newcomers_.emplace_back(component);
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    if (!component.hasPhase_[phase]) continue;
    component.phaseSlot_[phase] = static_cast<int>(lists_[phase].members.size());
    lists_[phase].members.push_back(&component);
  }
}

void UpdateLoop::Leave(Component& component) {
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    if (!component.hasPhase_[phase]) continue;
    lists_[phase].members[component.phaseSlot_[phase]] = nullptr;
    lists_[phase].hasGaps = true;
  }
}

void UpdateLoop::Run(Phase phase) {
  static constexpr std::array kCalls{&Component::FixedUpdate, &Component::Update,
                                     &Component::LateUpdate};
  StartNewcomers();
  CloseGaps(phase);
  const std::vector<Component*>& members = lists_[phase].members;
  // Most updates begin with their component and its node, which a whole frame's drawing has pushed
  // out of the cache. Asked for a few places ahead, they have come in by then, and so has what the
  // component asked for once it had come in itself. Three lines of the component, as a student's
  // handles to its figure and bar, which it asks for ahead, lie in its third.
  constexpr std::size_t kComponentAhead = 8;
  constexpr std::size_t kNodeAhead = 4;
  for (std::size_t i = 0, count = members.size(); i < count; ++i) {
    if (i + kComponentAhead < count && members[i + kComponentAhead]) {
      Prefetch(members[i + kComponentAhead], 3 * kCacheLineBytes);
    }
    if (i + kNodeAhead < count && members[i + kNodeAhead]) {
      members[i + kNodeAhead]->FetchForUpdate();
    }
    if (Component* component = members[i]) {
      Guarded(component, [component, phase] { (component->*kCalls[phase])(); });
    }
  }
}

void UpdateLoop::StartNewcomers() {
  // By index: a Start may enable further components, which start in the same go.
  for (std::size_t i = 0; i < newcomers_.size(); ++i) {
    Component* component = newcomers_[i];
    if (!component || !component->running_ || component->started_) continue;
    component->started_ = true;
    Guarded(component, [component] { component->Start(); });
  }
  newcomers_.clear();
}

void UpdateLoop::CloseGaps(Phase phase) {
  List& list = lists_[phase];
  if (!std::exchange(list.hasGaps, false)) return;
  std::erase(list.members, nullptr);
  int slot = 0;
  for (Component* component : list.members) component->phaseSlot_[phase] = slot++;
}

}  // namespace engine
