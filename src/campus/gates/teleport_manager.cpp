/*
 * Runs one gate as a single server with a waiting line. A student is either served at once or
 * queued, and TeleportComplete frees the gate and calls the next. The assigned students are a
 * separate list, changed only by StudentEnter and StudentLeave, and it is this count that callers
 * can compare between gates.
 */
#include "campus/gates/teleport_manager.h"

#include "campus/gates/teleports_manager.h"
#include "campus/students/student.h"
#include "engine/particles/particle_system.h"
#include "foundation/camera/click_area_manager.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/widgets/money_show.h"

namespace campus {

using StudentState = Student::StudentState;

void TeleportManager::EnqueueStudent(Student& student) {
  // Both tests are needed: with people still waiting, a newcomer must not overtake them.
  if (isTeleportingIdle() && studentQueue_.empty()) {
    Serve(student);
    return;
  }
  studentQueue_.emplace_back(student);
  ChangeQueueStudentPosition();
}

Student* TeleportManager::DequeueStudent() {
  if (studentQueue_.empty()) return nullptr;
  Student* head = studentQueue_.front();
  studentQueue_.pop_front();
  if (!head) return nullptr;
  Serve(*head);
  ChangeQueueStudentPosition();
  return head;
}

void TeleportManager::ChangeQueueStudentPosition() {
  const TeleportsManager& square = *TeleportsManager::Instance();
  // With distances of 1 and 0.2 the places lie 1, 1.2 and 1.4 below the gate. A student who no
  // longer exists still takes up a place.
  engine::Vec2 slot = teleportPoint->Position() - engine::Vec2{0, square.FinalToQueueDis};
  for (Student* student : studentQueue_) {
    if (student) student->ProcessState(StudentState::TeleportToNextQueuePos, nullptr, slot);
    slot.y -= square.QueueIntervalDis;
  }
}

void TeleportManager::StudentEnter(Student& student) {
  // Removing first keeps a student who enters twice from being counted twice.
  StudentLeave(student);
  assignStudents_.emplace_back(student);
}

void TeleportManager::StudentLeave(Student& student) { std::erase(assignStudents_, &student); }

void TeleportManager::TeleportComplete() {
  // Cleared before the dequeue, which may set the next student; the other order would wipe that
  // one out.
  teleportingStudent_ = nullptr;
  DequeueStudent();
}

void TeleportManager::PlayMoneyAndPS(double money) {
  psMoney->Play();
  moneyShow->Play(money);
}

void TeleportManager::EnableBuffer() { bufferPS->Play(); }

void TeleportManager::DisableBuffer() { bufferPS->Stop(); }

void TeleportManager::OnClick() {
  foundation::GameCanvasManager::Instance()->OpenPortalPanel(TeleportId);
}

void TeleportManager::Awake() {
  DisableBuffer();
  clickAreaManager->onClickDelegate.Add(this, &TeleportManager::OnClick);
}

void TeleportManager::Serve(Student& student) {
  teleportingStudent_ = student;
  student.ProcessState(StudentState::TeleportToFinalPos, nullptr, teleportPoint->Position());
}

}  // namespace campus
