/*
 * Lets students into the dormitory in order of arrival and lines up those who have to wait.
 * EnqueueStudent sends a student straight in or adds it to the line, and DequeueStudent empties
 * the line from the front for as long as there is room. After each change the whole line is sent
 * to its new places.
 */
#include "campus/dormitory/domitory_queue.h"

#include "campus/students/student_manager.h"
#include "engine/core/random.h"
#include "foundation/config/game_config.h"

namespace campus {

using namespace engine;
using StudentState = Student::StudentState;

bool DomitoryQueue::EnqueueStudent(Student& student) {
  // A full line turns the student away with its state untouched, and the caller has to find it
  // another way.
  if (QueueLength() >= dormitoryMaxQueue_) return false;
  StudentManager& manager = *StudentManager::Instance();
  // While others wait, a newcomer joins the line even if a place is free, so that nobody is
  // overtaken.
  if (QueueLength() > 0 || manager.isDomitoryFull()) {
    studentQueue_.emplace_back(student);
    ChangeQueueStudentPosition();
  } else {
    manager.addDomitoryStudent(student);
    student.ProcessState(StudentState::DomitoryQueueEntraceToDomitoryEntrace);
  }
  return true;
}

void DomitoryQueue::DequeueStudent() {
  StudentManager& manager = *StudentManager::Instance();
  while (QueueLength() > 0 && !manager.isDomitoryFull()) {
    Student* student = studentQueue_.front();
    studentQueue_.pop_front();
    // A student that no longer exists leaves the line without taking up a place.
    if (!student) continue;
    manager.addDomitoryStudent(*student);
    // Set before the state change, so that the walk to the bed starts from the point nearest to
    // where the student stood in line.
    student->SetLastEndPoint(NearestPointTo(*student));
    student->ProcessState(StudentState::DomitoryEntranceToBed);
    ChangeQueueStudentPosition();
  }
}

// Walks from the front to the back. With cornerStudentCountFromFinal at 2, the second and third
// student stand one and two steps below the first, and the fourth turns the corner, one step to
// the left of the third.
void DomitoryQueue::ChangeQueueStudentPosition() {
  Vec2 slot = finalPoint->Position();
  int index = 0;
  for (Student* student : studentQueue_) {
    if (student) student->ProcessState(StudentState::DomitoryQueueToNextPos, nullptr, slot);
    slot -= index++ < cornerStudentCountFromFinal ? Vec2{0, QueueIntervalDisY}
                                                  : Vec2{QueueIntervalDisX, 0};
  }
}

Vec2 DomitoryQueue::GetRandomPointInQueueWaitRect() const {
  return {Random::Range(queueWaitRect.min.x, queueWaitRect.max.x),
          Random::Range(queueWaitRect.min.y, queueWaitRect.max.y)};
}

void DomitoryQueue::Start() {
  dormitoryMaxQueue_ = foundation::GameConfig::GetMscConfigValue<int>("DormitoryMaxQueue");
}

PathVertex* DomitoryQueue::NearestPointTo(const Student& student) const {
  constexpr float kAtTheDoorUnits = 0.15f;
  constexpr float kRoundTheCornerUnits = 0.2f;
  const Vec2 position = student.Position();
  // Tested first, as the student at the front counts as being at the door whatever side of the
  // corner it is on.
  if (Distance(position, finalPoint->Position()) <= kAtTheDoorUnits) return finalPoint;
  // With middle2Point at x = 5, a student at 4.7 is past the corner and gets middlePoint, while
  // one at 4.9 gets middle2Point.
  return position.x < middle2Point->Position().x - kRoundTheCornerUnits ? middlePoint
                                                                        : middle2Point;
}

}  // namespace campus
