/*
 * Turns two inputs, a component's own enabled flag and its node's activity, into callbacks and a
 * place in the update loop. SetEnabled and the node both lead to SyncRunning. It compares the
 * wanted state with running_ and enters or leaves the loop only on a difference.
 */
#include "engine/scene/component.h"

#include "engine/core/errors.h"
#include "engine/core/prefetch.h"
#include "engine/scene/node.h"
#include "engine/scene/update_loop.h"

namespace engine {

void Component::FetchForUpdate() const { Prefetch(&node(), Node::kPlaceBytes); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (awake_) SyncRunning();
}

void Component::SetActive(bool active) { node_->SetActive(active); }

RoutineHandle Component::StartRoutine(Routine routine) {
  hasRoutines_ = true;
  return engine::StartRoutine(this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) StopRoutines(this);
}

// Brings the component in line with its node's present state. Any callback may switch the node
// again, so each step looks afresh.
void Component::SyncRunning() {
  if (!awake_ && node_->ActiveInHierarchy()) {
    // Set before the callback, so that a SetEnabled inside Awake syncs without waking the
    // component twice.
    awake_ = true;
    Guarded(this, [this] { Awake(); });
  }
  if (!node_->ActiveInHierarchy()) StopAllRoutines();

  const bool shouldRun = enabled_ && node_->ActiveInHierarchy();
  if (running_ == shouldRun) return;
  running_ = shouldRun;
  if (running_) {
    ++runs_;
    UpdateLoop::Get().Enter(*this);
    Guarded(this, [this] { OnEnable(); });
  } else {
    UpdateLoop::Get().Leave(*this);
    Guarded(this, [this] { OnDisable(); });
  }
}

}  // namespace engine
