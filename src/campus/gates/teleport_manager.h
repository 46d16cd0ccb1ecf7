// One teleport gate. It can queue students and send them through, but no route leads into it:
// students only pass the gates on their way home.
#pragma once

#include <deque>
#include <vector>

#include "campus/paths/path_vertex.h"
#include "engine/fwd.h"

namespace foundation {
class ClickAreaManager;
class MoneyShow;
}  // namespace foundation

namespace campus {

class Student;

class TeleportManager : public engine::Component {
 public:
  void EnqueueStudent(Student& student);
  // Serves the head of the queue and answers it; null when nobody waits.
  Student* DequeueStudent();
  void ChangeQueueStudentPosition();
  void StudentEnter(Student& student);
  void StudentLeave(Student& student);
  void TeleportComplete();

  int assignedStudentsCount() const { return static_cast<int>(assignStudents_.size()); }
  int QueueLength() const { return static_cast<int>(studentQueue_.size()); }
  bool isTeleportingIdle() const { return !teleportingStudent_; }

  void PlayMoneyAndPS(double money);
  void EnableBuffer();
  void DisableBuffer();
  void OnClick();

  void Awake() override;

  // From 0.
  int TeleportId = 0;
  VertexHandle teleportPoint;
  VertexHandle queueEntryPoint;
  engine::Handle<foundation::ClickAreaManager> clickAreaManager;
  engine::Handle<foundation::MoneyShow> moneyShow;
  engine::Handle<engine::ParticleSystem> psMoney;
  engine::Handle<engine::ParticleSystem> bufferPS;

 private:
  void Serve(Student& student);

  std::deque<engine::Handle<Student>> studentQueue_;
  std::vector<engine::Handle<Student>> assignStudents_;
  engine::Handle<Student> teleportingStudent_;
};

}  // namespace campus
