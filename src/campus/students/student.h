// One visitor of the campus, from the train to the fireplace it leaves by. Its route is a chain of
// steps. Entering a step mostly starts an activity (a walk, a direct move, a wait or a timer) and
// names the step that follows it; a step that starts none leaves the student standing until a
// queue, a classroom or the tutorial enters the next.
//
// The steps are in student_route.cpp, with those of the dormitory, the classrooms and the gates in
// files beside it. The activities and the looks are in student.cpp.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "campus/paths/path_vertex.h"
#include "campus/students/student_save.h"
#include "engine/fwd.h"
#include "engine/time/date_time.h"

namespace campus {

class BedController;
class LessonController;
class TeleportManager;
struct Seat;

class Student : public engine::Component {
 public:
  enum class StudentState {
    Idle,
    TrainToDomitoryQueue,
    DomitoryQueueEntrace,
    DomitoryMiddlePoint,
    DomitoryMiddlePoint2,
    DomitoryQueueFull,
    DomitoryQueueFullLeave,
    DomitoryQueueToNextPos,
    DomitoryQueueCheck,
    DomitoryFinalPosToBed,
    DomitoryQueueAngryBefore,
    DomitoryQueueAngryAfter,
    DomitoryQueueEntraceToDomitoryEntrace,
    TrainToDomitoryEntrace,
    DomitoryEntranceToBed,
    DomitoryUndergroundDelay,
    DomitoryBedToExit,
    DomitoryBedWait,
    DomitoryExitToMainSchoolEntrance,
    ClassEntraceToClassEntraceOrExamination,
    ClassEntraceToQueueOrWandering,
    ClassOtherQueue,
    ClassSeatQueue,
    ClassTeacherCheck,
    ClassTeacherCheckComplete,
    ClassWandering,
    ClassToExit,
    TeleportsEntrace,
    TeleportQueueEntry,
    TeleportToNextQueuePos,
    TeleportToFinalPos,
    TeleportWaiting,
    TeleportComeback,
    MainSchoolToExit,
    MainSchoolExit,
    DomitoryExitToBed,
    DomitoryBedToFireplace,
    LeftSchool,
    NewGuideTrainUnload,
    NewGuideTrainUnloadFirstPlace,
    NewGuideTrainUnloadFirstPlaceToMove,
    NewGuideDomitoryEntraceWait,
    NewGuideClassroomEntraceWait,
  };
  enum class flightDirection { up, down, right, left };

  // The route

  // `startPoint` is where a train sets the student down, `moveToTarget` a place in a queue.
  void ProcessState(StudentState state, PathVertex* startPoint = nullptr,
                    std::optional<engine::Vec2> moveToTarget = {});
  StudentState currentState() const { return currentState_; }
  // Takes up a saved exam. False when no teacher is free; the student then goes on its way.
  bool SetProcessState(const StudentSave::StudentSaveData::ProgressBarInfo& exam);
  StudentSave::StudentSaveData::ProgressBarInfo progressBarInfo() const;

  // Where the next walk starts: the vertex set here, once, or else where the last walk ended.
  PathVertex* LastEndPoint();
  void SetLastEndPoint(PathVertex* vertex) { lastEndPoint_ = vertex; }
  // The next walk starts somewhere along its way.
  void SetRandomPathPoint() { randomPathPoint_ = true; }

  int VisitingLessonId() const;
  void SetVisitingLessonId(int lessonId);
  bool isLessonVisited(const LessonController& lesson) const;
  void VisitLesson(const LessonController& lesson);
  double seatQueueTime() const { return seatQueueTime_; }
  void AddMoney(double fee);

  // The activities

  void MoveAlongPath(const PathEdge* pathEdge, bool isMoveToStartImmediatly, StudentState nextState,
                     bool isMoveFinalRandom);
  // Picks the next point of the walk, or ends it.
  void CheckNode();
  float moveSpeed() const { return isFlight_ ? _moveSpeed * flightMoveSpeedMultifier : _moveSpeed; }
  engine::DateTime GetProgressBarStartTime() const { return progressBarStartTime_; }

  // The looks

  void SetStudentFlightOrWalk();
  void SetStudentFlight();
  void SetStudentWalk();
  bool isFlight() const { return isFlight_; }
  flightDirection getDirection() const;
  void changeFlightSprite(flightDirection direction);
  void SetProgressBar(float fillPercent);

  // Back to how a new student is.
  void clear();
  // Where the student is, though its node may not be there yet while it walks out of sight.
  engine::Vec2 Position() const;
  bool IsBehind() const { return behindSlot_ >= 0; }
  // Brings the node to where the student is.
  void CatchUp();
  // Where a student may be seen in a view of the world, from its feet.
  static engine::Rect Sight(const engine::Rect& view);

  void Awake() override;
  void OnDisable() override;
  void FetchForUpdate() const override;
  void Update() override;

 private:
  friend class StudentManager;
  enum class Activity { None, DirectMove, Timer, Wait, Walk };

  // What Update reads in every frame comes first: a walk out of sight reads only the first two
  // cache lines, and the handles that a walk in sight or an exam reads follow.
  Activity activity_ = Activity::None;
  bool isFlight_ = false;
  bool isLongStretch_ = false;
  float randomShakeDelay_ = 0;
  // How the figure was last told to bob; not a number before that.
  bool bobMoving_ = false;
  float bobDelay_ = std::numeric_limits<float>::quiet_NaN();
  float delaySecondsLeft_ = 0;
  engine::Vec2 laneOffset_;
  // Of a walk or a direct move.
  engine::Vec2 moveTarget_;
  // While the node waits out of sight, where the student is, and its place in the manager's list
  // of those behind.
  engine::Vec2 position_;
  int behindSlot_ = -1;

 public:
  // Multiplies the speed and divides every exam's time.
  float cheatMultify = 10;
  // World units per second.
  float _moveSpeed = 2;
  float flightMoveSpeedMultifier = 2;
  // On long stretches the figure is drawn so far beside its way, so that a crowd fills the road.
  engine::Vec2 lane;

  // The child whose height bobs.
  engine::Handle<engine::Node> studentTransform;
  engine::Handle<engine::Node> progressBar;
  // The bar shows its renderer's fill; its node is active during an exam only.
  engine::Handle<engine::SpriteRenderer> progressBarRenderer;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  engine::Handle<engine::Node> angryObject;

  engine::Handle<BedController> assignBed;
  // No route assigns one.
  engine::Handle<TeleportManager> assignTeleportManager;

 private:
  enum class Ending { Scattered, Exact };

  void WalkTo(PathVertex* target, StudentState next, Ending ending = Ending::Scattered);
  void WalkFrom(PathVertex* start, PathVertex* target, StudentState next, Ending ending);
  void StepOffTrain(PathVertex* door, PathVertex* target, StudentState next);
  void MoveDirectly(engine::Vec2 target, StudentState next);
  void StartWait(float seconds, StudentState next);
  // Its length follows from the current step.
  void StartTimer(StudentState next);
  float TimerSeconds() const;
  void UpdateTimer();
  void Complete();
  // One frame's walk or move towards the target; true once there.
  bool Advance(engine::Vec2 target, float unitsPerSecond);
  bool MayFallBehind() const;
  void ShowAnger();
  void Shake();
  void KeepLane();

  void StepInQueue(engine::Vec2 slot);
  void GoToBed();
  void GetUp();
  void GoHome();
  void LeaveByFireplace();
  void LeaveByStreet();

  void ChooseClassroom();
  void EnterClassroom();
  void LookForSeat();
  void Stroll(StudentState next);
  void LookForTeacher();
  void BeginExam();
  void FinishExam();
  void LeaveClassroom();

  void PassGates();
  void BeginTeleport();
  void FinishTeleport();

  bool IsFirstStudent() const;
  // The first student while the tutorial's opening runs.
  bool IsGuided() const;

  // Read together by a timer in every frame, and fetched ahead for it.
  StudentState currentState_ = StudentState::Idle;
  StudentState nextState_ = StudentState::Idle;
  engine::DateTime progressBarStartTime_;
  engine::Handle<LessonController> visitingLesson_;

  const PathEdge* movePathEdge_ = nullptr;
  int movePathNodeIndex_ = 0;
  int moveTargetSortingOrder_ = 0;
  bool isMoveFinalRandom_ = true;
  bool randomPathPoint_ = false;
  VertexHandle lastEndPoint_;

  engine::Vec2 queueMoveToTarget_;
  bool isPassQueuedMiddle_ = false;
  bool isPassQueuedMiddle2_ = false;

  std::vector<int> vistedLessons_;
  // In the visiting classroom's lists, which never change.
  Seat* seatController_ = nullptr;
  Seat* teacherController_ = nullptr;
  double seatQueueTime_ = 0;
  bool isReceivedMoney_ = false;
  engine::Handle<engine::ParticleSystem> psLeave_;

  int flightStudentIndex_ = 0;
  engine::Vec2 lastPosition_;
  flightDirection lastFlightDirection_ = flightDirection::up;
};

}  // namespace campus
