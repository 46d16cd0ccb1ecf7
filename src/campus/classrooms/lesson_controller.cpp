/*
 * Keeps the places of one classroom and passes waiting students on to its teachers. Seats and
 * strolling students together make up its crowd, which decides how attractive it is to newcomers.
 * Price, level and staff come from the ShopBase entry at LessonId, and the Update methods carry
 * them over to the building. A change in the number of teachers also triggers a new round of
 * SeatStudentCheck, since it may have brought free teachers.
 */
#include "campus/classrooms/lesson_controller.h"

#include <algorithm>
#include <utility>

#include "campus/areas/shop_base.h"
#include "campus/paths/random_pick.h"
#include "campus/students/student.h"
#include "engine/particles/particle_system.h"
#include "engine/text/label.h"
#include "engine/time/time.h"
#include "foundation/hub/game_canvas_manager.h"

namespace campus {
namespace {

Seat* PickFreeSeat(std::vector<Seat>& seats) {
  return PickRandom(seats, [](const Seat& seat) { return seat.IsFree(); });
}

}  // namespace

ShopBase& LessonController::Area() const { return *ShopBase::ShopList().at(LessonId); }

double LessonController::ExamSeconds() const {
  const std::int64_t frame = engine::Time::FrameCount();
  // The exchange stores this frame and returns the one of the last answer, so only the first call
  // in a frame computes. The initial -1 matches no frame.
  if (std::exchange(examSecondsFrame_, frame) != frame) {
    examSeconds_ = Area().GetSingleEmployeePerCustomerWorkTimeSecWithBoost();
  }
  return examSeconds_;
}

// A seat counts here by its student alone, even while its vertex is inactive, unlike in IsFree.
int LessonController::AssignQueueStudentsCount() const {
  const auto seated = std::ranges::count_if(
      seatControllers, [](const Seat& seat) { return seat.assignStudent.Get() != nullptr; });
  return static_cast<int>(seated + std::ssize(otherQueueStudents_));
}

bool LessonController::isSeatFull() const {
  return std::ranges::none_of(seatControllers, &Seat::IsFree);
}

Seat* LessonController::GetNextSeat() { return PickFreeSeat(seatControllers); }

Seat* LessonController::GetNextTeacherSeat() { return PickFreeSeat(teacherControllers); }

// Leaves out the given point so that a strolling student gets a new goal. Null if no other point
// is active.
PathVertex* LessonController::GetRandomOtherQueuePoint(const PathVertex* excludePathVertex) const {
  const VertexHandle* picked = PickRandom(otherQueuePoints, [=](const PathVertex* point) {
    return IsActive(point) && point != excludePathVertex;
  });
  return picked ? picked->Get() : nullptr;
}

void LessonController::addOtherQueueStudent(Student& student) {
  // Removed first, so that a student added twice is still counted once.
  removeOtherQueueStudent(student);
  otherQueueStudents_.emplace_back(student);
}

void LessonController::removeOtherQueueStudent(Student& student) {
  std::erase(otherQueueStudents_, &student);
}

// Collects the students before any of them changes state, so the second loop does not depend on
// what ProcessState does to the seats.
void LessonController::SeatStudentCheck() {
  seated_.clear();
  for (const Seat& seat : seatControllers) {
    if (IsActive(seat.seatPoint) && seat.assignStudent) seated_.push_back(seat.assignStudent);
  }
  for (auto next = seated_.begin(); next != seated_.end(); ++next) {
    // One step of a selection sort: it brings the earliest seatQueueTime of the rest to the front.
    // Times 30, 10, 20 are served as 10, 20, 30, in place and without extra memory.
    std::iter_swap(next,
                   std::ranges::min_element(next, seated_.end(), {}, &Student::seatQueueTime));
    (*next)->ProcessState(Student::StudentState::ClassSeatQueue);
  }
}

void LessonController::UpdateAllStatus(bool isFadeInOut, bool isSmoke) {
  if (Area().IsUnlocked()) {
    UpdateProductLevel(isFadeInOut, isSmoke);
    UpdateTeacherCount(isFadeInOut, isSmoke);
  }
  if (ShopBase::IsBoostEffectHappenning()) ActiveBuffer();
}

void LessonController::UpdateProductLevel(bool isFadeInOut, bool isSmoke) {
  if (!buildingConfig) return;
  levelLabel->SetText("LV." + std::to_string(Area().GetCurrentProductLevel()));
  // Shifted by one because level 0 of the building hides everything: bonus index 0 loads level 1.
  buildingConfig->Load(Area().GetProductLastBounsLevelIndex() + 1, isFadeInOut, isSmoke);
}

void LessonController::UpdateTeacherCount(bool isFadeInOrOut, bool isSmoke) {
  if (!teachersBuildingConfig) return;
  // Loaded before the check below, because the parts it shows carry the teachers' seats, and a
  // seat is free only while its vertex is active.
  teachersBuildingConfig->Load(Area().GetCurrentEmployeeNum(), isFadeInOrOut, isSmoke);
  SeatStudentCheck();
}

void LessonController::UpdateUnlockStatus() { SetActive(Area().IsUnlocked()); }

void LessonController::ActiveBuffer() {
  for (const auto& effect : BufferPS) effect->Play();
}

void LessonController::DeactiveBuffer() {
  for (const auto& effect : BufferPS) effect->Stop();
}

void LessonController::clickTeachers() {
  foundation::GameCanvasManager::Instance()->OpenLessonPanel(LessonId);
}

void LessonController::Awake() {
  ListenToTaps(this);
  // One place for each seat is the most that SeatStudentCheck can need.
  seated_.reserve(seatControllers.size());
  OnPointerUp();
}

}  // namespace campus
