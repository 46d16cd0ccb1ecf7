// A piece of behaviour or looks on a Node, which owns it. The engine calls, in this order:
//
//   Awake      once, when the node first becomes active (never while a scene or template is still
//              being built, so the fields are filled by then)
//   OnEnable   whenever the component is enabled on an active node
//   Start      once, before its first update
//   FixedUpdate, Update, LateUpdate   each frame while enabled; only overriders pay for them
//   OnDisable  whenever it stops being enabled on an active node
//   OnDestroy  once, if it was awake
//
// Nodes that become active together wake in tree order, sorted by ExecutionOrder.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/scene_memory.h"
#include "engine/time/routine.h"

namespace engine {

class Node;
class UiElement;

class Component : public Object {
 public:
  static void* operator new(std::size_t bytes) { return TakeSceneMemory(bytes); }
  static void operator delete(void* component, std::size_t bytes) {
    GiveSceneMemory(component, bytes);
  }

  // Not available in a constructor.
  Node& node() const { return *node_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return running_; }
  // How often it has begun to run. Whoever keeps it across frames can tell by this whether it
  // stopped in between, even if it runs again.
  unsigned Runs() const { return runs_; }
  // Shows or hides the whole node.
  void SetActive(bool active);

  // These routines also end when the node is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // For every awake component on an active node.
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // See Node::SendMessage.
  virtual void OnMessage(std::string_view /*name*/) {}
  // A child came, went, moved in the order, was switched or was resized.
  virtual void OnChildrenChanged() {}
  // The node's place or an ancestor's changed, after Node::WatchPlace. Called once, when the
  // node's map to the world first goes stale; asking for it again watches for the next change.
  virtual void OnPlaceChanged() {}

  // Asks for the memory beyond the component that the next update reads: unless overridden, the
  // component's node. The update loop calls it a few components ahead, so that a component's update
  // does not wait for each object it points to in turn.
  virtual void FetchForUpdate() const;

  // Lower wakes and starts earlier.
  virtual int ExecutionOrder() const { return 0; }

  // Spares the canvases a cast per component and frame.
  virtual UiElement* AsUiElement() { return nullptr; }

 private:
  friend class Node;
  friend class UpdateLoop;

  static constexpr int kPhaseCount = 3;
  void SyncRunning();

  Node* node_ = nullptr;
  std::array<bool, kPhaseCount> hasPhase_{};
  std::array<int, kPhaseCount> phaseSlot_{};
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool hasRoutines_ = false;
  unsigned runs_ = 0;
};

}  // namespace engine
