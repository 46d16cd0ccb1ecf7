// Switches decoration off while the VisibilityNotifier on its node is out of view, and on weak
// devices altogether.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace foundation {

class ComponentVisible : public engine::Component {
 public:
  static bool isAlwaysDisableAllComponents();

  void disableAllComponents() { SetAllEnabled(false); }
  void enableAllComponents() { SetAllEnabled(true); }

  void Awake() override;
  void Start() override;

  std::vector<engine::Handle<engine::Component>> components;
  // False keeps them running on a weak device while they are in view.
  bool CouldDisableInVisible = true;

 private:
  bool StaysOff() const { return isAlwaysDisableAllComponents() && CouldDisableInVisible; }
  void SetAllEnabled(bool enabled);
};

}  // namespace foundation
