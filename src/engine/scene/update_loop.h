// The lists of components that want a Start or a call in each frame. Components enter and leave
// them as they are enabled and disabled, so whatever is inactive costs nothing.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class UpdateLoop {
 public:
  enum Phase { kFixedUpdate, kUpdate, kLateUpdate };

  static UpdateLoop& Get();

  void Enter(Component& component);
  void Leave(Component& component);
  // Starts whatever was enabled since the last run, then calls the phase.
  void Run(Phase phase);

  // Shared by nested activations, each using the part past the size it found, so that switching a
  // node allocates nothing.
  std::vector<Component*> touched;

 private:
  struct List {
    // A component that left leaves a null behind until the next run closes the gaps.
    std::vector<Component*> members;
    bool hasGaps = false;
  };

  void StartNewcomers();
  void CloseGaps(Phase phase);

  std::array<List, Component::kPhaseCount> lists_;
  std::vector<Handle<Component>> newcomers_;
};

}  // namespace engine
