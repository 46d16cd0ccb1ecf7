/*
 * Keeps the sets of students that the campus counts by, and fills the campus when a scene starts.
 * Start first clears or loads the save, then GenerateStudents adds students until the saved count
 * or the dormitory's limit is reached. NewStudent and DeleteStudent pair the pool with the sets,
 * and a deletion also moves the dormitory's queue. Separately, students walking out of sight wait
 * in a list, and their nodes are brought up to date just before the view is culled.
 */
#include "campus/students/student_manager.h"

#include <algorithm>

#include "campus/areas/parking.h"
#include "campus/buildings/main_school_controller.h"
#include "campus/dormitory/count_labels.h"
#include "campus/dormitory/domitory_controller.h"
#include "campus/dormitory/domitory_queue.h"
#include "campus/ports.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace campus {

using namespace engine;
using StudentState = Student::StudentState;

namespace {

// Set before the old scene unloads and read again by the next scene's Start, so it has to outlast
// the manager.
struct CityChange {
  bool isChangeCity = false;
};

void UpdateCountLabel() { StudentsCountController::Instance()->UpdateStudentsCount(); }

}  // namespace

Student& StudentPool::NewStudent() { return studentStack_.Take(node(), studentPrefab, "student"); }

void StudentPool::DeleteStudent(Student& student) {
  studentStack_.Return(student);
  student.clear();
}

void StudentManager::SetIsChangeCity(bool isChangeCity) {
  State<CityChange>().isChangeCity = isChangeCity;
}

float StudentManager::flightStudentProbability() {
  return static_cast<float>(Use<CardBonusPort>().GetBonus(CardType::SpecialStudent, 0));
}

// A student from the ship is kept in both sets, so that activeStudentsCount can subtract it, and
// it leaves the count label as it was.
Student& StudentManager::NewStudent(bool isFromShip) {
  Student& student = StudentPool::Instance()->NewStudent();
  student.node().SetParent(node());
  student.SetStudentFlightOrWalk();
  students_.insert(&student);
  if (isFromShip) {
    shipStudents_.insert(&student);
  } else {
    UpdateCountLabel();
  }
  return student;
}

void StudentManager::DeleteStudent(Student& student) {
  students_.erase(&student);
  shipStudents_.erase(&student);
  removeDomitoryStudent(student);
  StudentPool::Instance()->DeleteStudent(student);
  // Comes last, when the place is already free, so that the queue finds room. The erasures above
  // do nothing for a student that is not in a set.
  DomitoryQueue::Instance()->DequeueStudent();
}

void StudentManager::addDomitoryStudent(Student& student) {
  domitoryStudents_.insert(&student);
  UpdateCountLabel();
}

void StudentManager::removeDomitoryStudent(Student& student) {
  domitoryStudents_.erase(&student);
  UpdateCountLabel();
}

bool StudentManager::isDomitoryFull() const {
  return domitoryStudentsCount() >= Parking::Instance().GetParkingSpotNum();
}

// Students who already hold a place count towards the target: with 10 saved, 3 placed and 20
// spots, 7 are made. Each round adds one to the dormitory before anything else, so the loop ends.
void StudentManager::GenerateStudents() {
  DomitoryController& dormitory = *DomitoryController::Instance();
  while (domitoryStudentsCount() < StudentSave::saveStudentCount() && !isDomitoryFull()) {
    Student& student = NewStudent(false);
    addDomitoryStudent(student);
    const StudentState state = GetRandomState();
    if (state == StudentState::ClassEntraceToClassEntraceOrExamination) {
      student.SetLastEndPoint(MainSchoolController::Instance()->getRandomEntryPoint());
      dormitory.getBedPoint(student);
      // This student is already up and on its way to class, so the bed it was given must not look
      // made.
      if (student.assignBed) student.assignBed->unmadeBed();
    } else if (state == StudentState::DomitoryEntranceToBed) {
      student.SetLastEndPoint(dormitory.getRandomEntryPoint());
    } else {
      continue;
    }
    // Has to precede ProcessState, which starts the walk; the students then appear spread along
    // their ways instead of together at the entrances.
    student.SetRandomPathPoint();
    student.ProcessState(state);
  }
}

// Picks an entry in proportion to its weight, and the weights need not add up to 1. With 3 and 1
// the total is 4: a draw of 2.5 gives the first entry, 3.2 the second. An empty table gives Idle.
StudentState StudentManager::GetRandomState() const {
  float total = 0;
  for (const auto& entry : RandomStudentGenerateProbability) total += entry.probability;
  const float draw = Random::Range(0.0f, total);

  // A draw of exactly the total ends on the last entry.
  StudentState state = StudentState::Idle;
  float sum = 0;
  for (const auto& entry : RandomStudentGenerateProbability) {
    state = entry.state;
    sum += entry.probability;
    if (draw < sum) break;
  }
  return state;
}

void StudentManager::DebugDomitoryStudent() const {
  std::string names;
  for (const Student* student : domitoryStudents_) names += student->node().Name();
  Log::Write(LogLevel::Error, names);
}

engine::Bob StudentManager::BobOf(bool moving, float delay) const {
  return {.curve = moving ? &studentMoveShakeCurve : &studentShakeCurve,
          .cyclesPerSecond = moving ? studentMoveShakeSpeed : studentShakeSpeed,
          .delay = delay};
}

float StudentManager::RandomShakeDelay() const {
  // With a speed of 1 and the three keys of the default curve, the delay lies between 0 and 3.
  return Random::Range(0.0f, studentShakeSpeed * static_cast<float>(studentShakeCurve.KeyCount()));
}

void StudentManager::FallBehind(Student& student) {
  if (student.IsBehind()) return;
  student.behindSlot_ = static_cast<int>(behind_.size());
  behind_.push_back(&student);
}

// Fills the gap with the last entry, so nothing has to shift: when A leaves A, B, C, the list
// becomes C, B. The student's own slot is reset only afterwards, which also keeps this right when
// it is the last entry itself.
void StudentManager::CatchUp(Student& student) {
  if (!student.IsBehind()) return;
  Student* last = behind_.back();
  behind_[student.behindSlot_] = last;
  last->behindSlot_ = student.behindSlot_;
  behind_.pop_back();
  student.behindSlot_ = -1;
  student.node().SetPosition(student.position_);
}

void StudentManager::CatchUpInView(const Rect& view) {
  const Rect sight = Student::Sight(view);
  // From the end, as each that catches up leaves the list.
  for (std::size_t i = behind_.size(); i-- > 0;) {
    // The entry that CatchUp moves into the gap has already been looked at, so none is skipped.
    if (sight.Contains(behind_[i]->position_)) CatchUp(*behind_[i]);
  }
}

void StudentManager::Awake() {
  RegisterInstance();
  WorldRenderer::BeforeCull().Add(this, &StudentManager::CatchUpInView);
  // A new city opens with empty classrooms; after any other reload the same exams go on.
  Scenes::OnUnloading().Add(this,
                            [] { StudentSave::LetStudentsGo(!State<CityChange>().isChangeCity); });
}

void StudentManager::Start() {
  if (!Use<TutorialPort>().Step1_IsFinish()) {
    // A save made before the first tutorial step was finished is dropped. After a change of city
    // the file is merely left unread, and the flag is reset so that the following start loads
    // again.
    StudentSave::Clear();
  } else if (!std::exchange(State<CityChange>().isChangeCity, false)) {
    StudentSave::Load();
  }
  GenerateStudents();
  UpdateCountLabel();
}

void StudentManager::OnApplicationFocus(bool focused) {
  // A phone may end an app in the background without a regular quit, so losing the focus has to
  // save as well.
  if (!focused) StudentSave::Save();
}

void StudentManager::OnApplicationQuit() { StudentSave::Save(); }

}  // namespace campus
