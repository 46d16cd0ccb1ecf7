/*
 * Builds a single bob with a delay from the student manager and gives it to every sprite on the
 * node, so the figure's parts move together.
 */
#include "campus/students/teacher_shake.h"

#include "campus/students/student_manager.h"
#include "engine/scene/node.h"
#include "engine/world/world_renderer.h"

namespace campus {

void TeacherShake::Start() {
  const StudentManager& manager = *StudentManager::Instance();
  const engine::Bob bob = manager.BobOf(false, manager.RandomShakeDelay());
  for (const auto& component : node().Components()) {
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(component.get())) sprite->SetBob(bob);
  }
}

}  // namespace campus
