// A student's steps at the gates.
#include "campus/gates/teleports_manager.h"
#include "campus/students/student.h"
#include "engine/scene/node.h"
#include "engine/world/world_renderer.h"
#include "foundation/guide/new_guide_helper.h"

namespace campus {

using foundation::NewGuideHelper;

// A student who found every classroom full shows what it thinks of that.
void Student::PassGates() {
  // AddMoney sets this, so a single fee is enough to pass without the angry wait.
  if (isReceivedMoney_) {
    ProcessState(StudentState::MainSchoolToExit);
    return;
  }
  ShowAnger();
  StartTimer(StudentState::MainSchoolToExit);
}

void Student::BeginTeleport() {
  if (IsGuided()) NewGuideHelper::SendCommand(NewGuideHelper::Command::BeginTeleport);
  // Only the figure is hidden; the node stays active, so its timer and progress bar go on until
  // FinishTeleport shows the figure again.
  spriteRenderer->SetEnabled(false);
  progressBar->SetActive(true);
  StartTimer(StudentState::TeleportComeback);
}

void Student::FinishTeleport() {
  if (IsGuided()) NewGuideHelper::SendCommand(NewGuideHelper::Command::TeleportComplete);
  spriteRenderer->SetEnabled(true);
  // Needs an assigned gate. The student lets go of it here, and the local reference serves the
  // calls below and gives the walk its start.
  TeleportManager& gate = *std::exchange(assignTeleportManager, nullptr);
  gate.StudentLeave(*this);
  gate.TeleportComplete();
  WalkFrom(gate.teleportPoint, TeleportsManager::Instance()->getRandomEndPoint(),
           StudentState::MainSchoolToExit, Ending::Scattered);
}

}  // namespace campus
