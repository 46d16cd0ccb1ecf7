/*
 * Awake ties the listed components to the notifier's two events, and Start switches them off at
 * the outset where they are to stay off.
 */
#include "foundation/widgets/component_visible.h"

#include "engine/scene/node.h"
#include "engine/world/camera.h"
#include "foundation/startup/graphic_quality_controller.h"

namespace foundation {

bool ComponentVisible::isAlwaysDisableAllComponents() {
  return GraphicQualityController::IsWeakDevice();
}

void ComponentVisible::Awake() {
  auto* notifier = node().Get<engine::VisibilityNotifier>();
  if (!notifier) return;
  // StaysOff is asked at each event, so a later change of CouldDisableInVisible counts from the
  // next time the node comes into view.
  notifier->OnBecameVisible.Add(this, [this] { SetAllEnabled(!StaysOff()); });
  notifier->OnBecameInvisible.Add(this, &ComponentVisible::disableAllComponents);
}

void ComponentVisible::Start() {
  if (StaysOff()) disableAllComponents();
}

void ComponentVisible::SetAllEnabled(bool enabled) {
  for (const auto& component : components) {
    if (component) component->SetEnabled(enabled);
  }
}

}  // namespace foundation
