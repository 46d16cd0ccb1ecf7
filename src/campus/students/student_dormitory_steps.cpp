// A student's steps in and around the dormitory.
#include "campus/dormitory/domitory_controller.h"
#include "campus/dormitory/domitory_queue.h"
#include "campus/shops/shops_controller.h"
#include "campus/students/student.h"
#include "campus/students/student_manager.h"
#include "foundation/guide/new_guide_helper.h"

namespace campus {

using foundation::NewGuideHelper;

// The way through the queue bends at two turns. Before the first, the student walks to
// middlePoint; after it, a slot below middle2Point is reached directly, and others go by way of
// that second turn. With middle2Point at y 4, a slot at y 3 is direct, one at y 4 is not.
void Student::StepInQueue(engine::Vec2 slot) {
  const DomitoryQueue& queue = *DomitoryQueue::Instance();
  queueMoveToTarget_ = slot;
  if (isPassQueuedMiddle_ && (isPassQueuedMiddle2_ || slot.y < queue.middle2Point->Position().y)) {
    MoveDirectly(slot, StudentState::Idle);
    return;
  }

  // A student already on its way to the turn finds its newest slot when it gets there.
  PathVertex* turn = isPassQueuedMiddle_ ? queue.middle2Point : queue.middlePoint;
  PathVertex* start = LastEndPoint();
  if (start == turn) return;
  WalkFrom(
      start, turn,
      isPassQueuedMiddle_ ? StudentState::DomitoryMiddlePoint2 : StudentState::DomitoryMiddlePoint,
      Ending::Exact);
}

// The student is counted in the dormitory before its place is known. If it has no bed, it goes
// underground instead.
void Student::GoToBed() {
  StudentManager::Instance()->addDomitoryStudent(*this);
  PathVertex* place = DomitoryController::Instance()->getBedPoint(*this);
  WalkTo(place, assignBed ? StudentState::DomitoryBedWait : StudentState::DomitoryUndergroundDelay);
}

// A guided student stays put, with its bed already unmade, until the tutorial's command is
// FirstStudentBedToLeave; a call after that sends it out.
void Student::GetUp() {
  if (assignBed) assignBed->unmadeBed();
  if (IsGuided() && NewGuideHelper::command() != NewGuideHelper::Command::FirstStudentBedToLeave) {
    NewGuideHelper::SendCommand(NewGuideHelper::Command::FirstStudentBed);
    return;
  }
  WalkTo(DomitoryController::Instance()->getRandomEndPoint(),
         StudentState::DomitoryExitToMainSchoolEntrance);
}

// A student with a bed goes there first and on to the fireplace; one without uses the underground
// if that is active, or else the street.
void Student::GoHome() {
  PathVertex* underground = DomitoryController::Instance()->undergroundPoint;
  if (assignBed) {
    WalkTo(assignBed->point, StudentState::DomitoryBedToFireplace);
  } else if (IsActive(underground)) {
    WalkTo(underground, StudentState::LeftSchool);
  } else {
    LeaveByStreet();
  }
}

// Needs an assigned bed. Both sides of the tie are cut before the walk, while the local reference
// still gives the fireplace.
void Student::LeaveByFireplace() {
  BedController& bed = *std::exchange(assignBed, nullptr);
  psLeave_ = bed.psLeave;
  bed.SetAssignStudent(nullptr);
  WalkTo(bed.fireplacePoint, StudentState::LeftSchool);
}

void Student::LeaveByStreet() {
  const ShopsController& street = *ShopsController::Instance();
  psLeave_ = street.LeavePS;
  WalkTo(street.leavePathVertex, StudentState::LeftSchool);
}

}  // namespace campus
