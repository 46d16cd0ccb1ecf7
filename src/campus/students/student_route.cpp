// A student's route from end to end: what each step does, and which follows it.
#include "campus/buildings/main_school_controller.h"
#include "campus/dormitory/domitory_controller.h"
#include "campus/dormitory/domitory_queue.h"
#include "campus/gates/teleport_manager.h"
#include "campus/paths/path_manager.h"
#include "campus/station/train_controller.h"
#include "campus/students/student.h"
#include "campus/students/student_manager.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "foundation/guide/new_guide_helper.h"

namespace campus {

using namespace engine;
using foundation::NewGuideHelper;

namespace {

// Both DomitoryBedWait and DomitoryUndergroundDelay wait this long before the student gets up.
constexpr float kDomitoryUndergroundDelaySeconds = 1;
// This close to the dormitory's door a student counts as the head of the line.
constexpr float kAtTheDoorUnits = 0.1f;

}  // namespace

// Runs one step of the route. A step that moves the student or starts a timer passes on the state
// that is to follow, so the order of the route can be read from the state named inside each case.
// A case that names none either hands over to a helper or leaves the student as it is until
// ProcessState is called again. `startPoint` is read only by the steps off the train,
// `moveToTarget` only by the move to the next queue position and the two moves at a gate.
void Student::ProcessState(StudentState state, PathVertex* startPoint,
                           std::optional<Vec2> moveToTarget) {
  using enum StudentState;
  using Command = NewGuideHelper::Command;
  const Handle<DomitoryQueue> queue = DomitoryQueue::Instance();
  const Handle<DomitoryController> dormitory = DomitoryController::Instance();
  const Handle<MainSchoolController> school = MainSchoolController::Instance();
  const Handle<TrainController> train = TrainController::Instance();

  // Every step may look at the node or hand it to others.
  CatchUp();
  // Stored before the step runs, so that code called from the step already sees the new state.
  currentState_ = state;
  switch (state) {
    case Idle:
    case DomitoryQueueFull:
    case ClassWandering:
      return;

    // From the train into the dormitory, or away from its door.
    case TrainToDomitoryQueue:
      return StepOffTrain(startPoint, queue->queueEntryPoint, DomitoryQueueEntrace);
    case TrainToDomitoryEntrace:
      return StepOffTrain(startPoint, Random::Pick(train->endPoints), DomitoryEntranceToBed);
    case DomitoryQueueEntrace:
      // A refused student walks to the angry point, waits, shows its anger, waits again and leaves
      // by the street. An accepted one is given no move here.
      if (!queue->EnqueueStudent(*this)) WalkTo(queue->angryPoint, DomitoryQueueAngryBefore);
      return;
    case DomitoryMiddlePoint:
      // Raised before StepInQueue, so that the call already finds the middle passed. The step
      // heads for the target remembered in queueMoveToTarget_, not for one passed in.
      isPassQueuedMiddle_ = true;
      return StepInQueue(queueMoveToTarget_);
    case DomitoryMiddlePoint2:
      isPassQueuedMiddle2_ = true;
      return StepInQueue(queueMoveToTarget_);
    case DomitoryQueueToNextPos:
      // A call without a target falls back on the remembered one instead of failing.
      return StepInQueue(moveToTarget.value_or(queueMoveToTarget_));
    case DomitoryQueueCheck:
      // DequeueStudent is not told who asks, so this distance is what keeps students further back
      // from moving the line on: 0.05 units away passes, 0.5 does not.
      if (Distance(node().Position(), queue->finalPoint->Position()) <= kAtTheDoorUnits) {
        queue->DequeueStudent();
      }
      return;
    case DomitoryQueueAngryBefore:
      return StartTimer(DomitoryQueueAngryAfter);
    case DomitoryQueueAngryAfter:
      ShowAnger();
      return StartTimer(DomitoryQueueFullLeave);
    case DomitoryQueueFullLeave:
      return LeaveByStreet();
    case DomitoryQueueEntraceToDomitoryEntrace:
      return WalkTo(dormitory->getRandomEntryPoint(), DomitoryEntranceToBed, Ending::Exact);

    // A nap, and off to school.
    case DomitoryEntranceToBed:
    case DomitoryFinalPosToBed:
      return GoToBed();
    case DomitoryBedWait:
    case DomitoryUndergroundDelay:
      return StartWait(kDomitoryUndergroundDelaySeconds, DomitoryBedToExit);
    case DomitoryBedToExit:
      return GetUp();
    case DomitoryExitToMainSchoolEntrance:
      return WalkTo(school->getRandomEntryPoint(), ClassEntraceToClassEntraceOrExamination);

    // Once round for each classroom.
    case ClassEntraceToClassEntraceOrExamination:
      return ChooseClassroom();
    case ClassEntraceToQueueOrWandering:
      return EnterClassroom();
    case ClassOtherQueue:
      return LookForSeat();
    case ClassSeatQueue:
      return LookForTeacher();
    case ClassTeacherCheck:
      return BeginExam();
    case ClassTeacherCheckComplete:
      return FinishExam();
    case ClassToExit:
      return LeaveClassroom();

    // Home.
    case TeleportsEntrace:
      return PassGates();
    case MainSchoolToExit:
      return WalkTo(school->getRandomEndPoint(), MainSchoolExit);
    case MainSchoolExit:
      return WalkTo(dormitory->getRandomEndPoint(), DomitoryExitToBed);
    case DomitoryExitToBed:
      return GoHome();
    case DomitoryBedToFireplace:
      return LeaveByFireplace();
    case LeftSchool:
      // Played before DeleteStudent, since nothing of the student may be touched once it has been
      // handed over for deletion.
      if (psLeave_) psLeave_->Play();
      return StudentManager::Instance()->DeleteStudent(*this);

    // A visit to a gate, into which no other step leads.
    case TeleportQueueEntry:
      return assignTeleportManager->EnqueueStudent(*this);
    case TeleportToNextQueuePos:
      // The two gate moves have no fallback: value() throws std::bad_optional_access when the
      // caller gives no target.
      return MoveDirectly(moveToTarget.value(), Idle);
    case TeleportToFinalPos:
      return MoveDirectly(moveToTarget.value(), TeleportWaiting);
    case TeleportWaiting:
      return BeginTeleport();
    case TeleportComeback:
      return FinishTeleport();

    // The tutorial's student, who stops wherever the headmaster has something to say.
    case NewGuideTrainUnload:
      return StepOffTrain(startPoint, train->firstStudentPathVertex, NewGuideTrainUnloadFirstPlace);
    case NewGuideTrainUnloadFirstPlace:
      // No case here starts the next move, so after the command the student waits for a call of
      // ProcessState with another state.
      NewGuideHelper::SendCommand(Command::FirstUnloadStudentIdle);
      return;
    case NewGuideTrainUnloadFirstPlaceToMove:
      return WalkTo(Random::Pick(train->endPoints), NewGuideDomitoryEntraceWait);
    case NewGuideDomitoryEntraceWait:
      NewGuideHelper::SendCommand(Command::FirstDormitoryEntraceIdle);
      return;
    case NewGuideClassroomEntraceWait:
      NewGuideHelper::SendCommand(Command::FirstClassroomEntraceIdle);
      return;
  }
}

// Gives the vertex from which the next walk starts. lastEndPoint_ takes precedence and is cleared
// as it is returned, so it serves one walk; after that the end of the current edge counts. With
// lastEndPoint_ at A and an edge ending at B, the first call gives A and the second B. The result
// is null when neither is set.
PathVertex* Student::LastEndPoint() {
  if (lastEndPoint_) return std::exchange(lastEndPoint_, nullptr);
  return movePathEdge_ ? movePathEdge_->end.Get() : nullptr;
}

// Uses up lastEndPoint_, so a caller that needs the starting vertex as well must fetch it once and
// call WalkFrom.
void Student::WalkTo(PathVertex* target, StudentState next, Ending ending) {
  WalkFrom(LastEndPoint(), target, next, ending);
}

void Student::WalkFrom(PathVertex* start, PathVertex* target, StudentState next, Ending ending) {
  MoveAlongPath(&PathManager::Instance()->GetPath(start, target), false, next,
                ending == Ending::Scattered);
}

// Starts at the given door and leaves lastEndPoint_ unread, unlike WalkTo.
void Student::StepOffTrain(PathVertex* door, PathVertex* target, StudentState next) {
  MoveAlongPath(&PathManager::Instance()->GetPath(door, target), true, next, true);
}

bool Student::IsFirstStudent() const { return NewGuideHelper::FirstStudent() == this; }

bool Student::IsGuided() const { return IsFirstStudent() && NewGuideHelper::isFirstStart(); }

}  // namespace campus
