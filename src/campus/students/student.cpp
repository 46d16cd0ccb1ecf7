#include "campus/students/student.h"

#include <stdexcept>

#include "campus/areas/portal.h"
#include "campus/areas/shop_base.h"
#include "campus/classrooms/lesson_controller.h"
#include "campus/dormitory/domitory_queue.h"
#include "campus/gates/teleport_manager.h"
#include "campus/paths/walking.h"
#include "campus/students/student_manager.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "engine/world/world_renderer.h"
#include "services/login/login.h"

namespace campus {

using namespace engine;
using services::Login;

namespace {

// A path's point with a drawing order below this is reached without scatter.
constexpr float kExactBelowOrder = -2;
// Students off the train gather loosely before the dormitory's queue.
constexpr float kQueueEntryScatterFactor = 3;
// Shorter stretches lead through doors and between furniture, where there is no room for lanes.
constexpr float kLongStretchUnits = 2.8f;
constexpr float kLaneChangeUnitsPerSecond = 1.2f;
constexpr int kProgressBarOrder = 10;
// So far down that a new flyer's first frame looks like a move upwards.
constexpr Vec2 kFarBelow{0, -1e10f};
// Farther than any part of a student's figure, its bar or its mark reaches from its feet.
constexpr float kSightUnits = 3;

}  // namespace

void Student::MoveAlongPath(const PathEdge* pathEdge, bool isMoveToStartImmediatly,
                            StudentState nextState, bool isMoveFinalRandom) {
  if (!pathEdge) throw std::invalid_argument("PathEdge is null");
  CatchUp();
  nextState_ = nextState;
  isMoveFinalRandom_ = isMoveFinalRandom;
  movePathNodeIndex_ = 1;
  if (std::exchange(randomPathPoint_, false)) {
    movePathNodeIndex_ = Random::Range(1, static_cast<int>(pathEdge->path.size()) - 1);
    node().SetPosition(pathEdge->path.at(movePathNodeIndex_).xy());
  } else if (isMoveToStartImmediatly) {
    node().SetPosition(pathEdge->begin->Position());
  }
  activity_ = Activity::Walk;
  movePathEdge_ = pathEdge;
  CheckNode();
}

void Student::CheckNode() {
  const auto count = static_cast<int>(movePathEdge_->path.size());
  if (movePathNodeIndex_ >= count) {
    Complete();
    return;
  }
  const Vec3 point = movePathEdge_->path[movePathNodeIndex_];
  const bool isLast = movePathNodeIndex_ == count - 1;
  moveTarget_ = point.xy();
  moveTargetSortingOrder_ = static_cast<int>(point.z);
  isLongStretch_ = Distance(Position(), moveTarget_) > kLongStretchUnits;
  if ((isLast && !isMoveFinalRandom_) || point.z < kExactBelowOrder) return;

  const bool gathers = isLast && movePathEdge_->end == DomitoryQueue::Instance()->queueEntryPoint;
  moveTarget_ +=
      Random::InsideUnitCircle() * kRandomCircle * (gathers ? kQueueEntryScatterFactor : 1);
}

void Student::MoveDirectly(Vec2 target, StudentState next) {
  CatchUp();
  activity_ = Activity::DirectMove;
  moveTarget_ = target;
  nextState_ = next;
}

void Student::StartWait(float seconds, StudentState next) {
  CatchUp();
  activity_ = Activity::Wait;
  delaySecondsLeft_ = seconds;
  nextState_ = next;
}

void Student::StartTimer(StudentState next) {
  CatchUp();
  activity_ = Activity::Timer;
  progressBarStartTime_ = Login::GetRealDateTime();
  nextState_ = next;
  SetProgressBar(0);
}

// Asked every frame, so that an upgrade or a boost changes a running exam at once.
float Student::TimerSeconds() const {
  switch (currentState_) {
    case StudentState::ClassTeacherCheck:
      return static_cast<float>(visitingLesson_->ExamSeconds()) / cheatMultify;
    case StudentState::TeleportWaiting: {
      const Portal& gate = *Portal::PortalList().at(assignTeleportManager->TeleportId);
      return static_cast<float>(60 / gate.GetServeCustomerSpeedPerMin()) / cheatMultify;
    }
    case StudentState::DomitoryQueueAngryBefore:
      return DomitoryQueue::Instance()->BeforeAngryDelayTime;
    default:
      return DomitoryQueue::Instance()->AfterAngryDelayTime;
  }
}

void Student::UpdateTimer() {
  const float elapsed =
      static_cast<float>(Login::GetRealDateTime().MillisecondsSince(progressBarStartTime_)) / 1000;
  const float length = TimerSeconds();
  SetProgressBar(elapsed / length);
  if (elapsed < length) return;
  progressBar->SetActive(false);
  Complete();
}

void Student::Complete() {
  CatchUp();
  activity_ = Activity::None;
  ProcessState(nextState_);
}

void Student::SetStudentFlightOrWalk() {
  if (Random::Value() < StudentManager::flightStudentProbability()) {
    SetStudentFlight();
  } else {
    SetStudentWalk();
  }
}

void Student::SetStudentFlight() {
  const StudentManager& manager = *StudentManager::Instance();
  isFlight_ = true;
  flightStudentIndex_ = Random::Range(0, static_cast<int>(manager.flightStudentUp.size()));
  randomShakeDelay_ = manager.RandomShakeDelay();
  changeFlightSprite(flightDirection::up);
  lastPosition_ = kFarBelow;
}

void Student::SetStudentWalk() {
  const StudentManager& manager = *StudentManager::Instance();
  isFlight_ = false;
  spriteRenderer->SetSprite(Random::Pick(manager.studentSprites));
  randomShakeDelay_ = manager.RandomShakeDelay();
}

Student::flightDirection Student::getDirection() const {
  constexpr float kStillUnits = 0.001f;
  const Vec2 moved = Position() - lastPosition_;
  const float across = std::abs(moved.x);
  const float along = std::abs(moved.y);
  if (across < kStillUnits && along < kStillUnits) return lastFlightDirection_;
  if (along > across) return moved.y > 0 ? flightDirection::up : flightDirection::down;
  return moved.x < 0 ? flightDirection::left : flightDirection::right;
}

void Student::changeFlightSprite(flightDirection direction) {
  static constexpr std::array kFiguresByDirection{
      &StudentManager::flightStudentUp, &StudentManager::flightStudentDown,
      &StudentManager::flightStudentRight, &StudentManager::flightStudentLeft};
  const auto figures = kFiguresByDirection.at(static_cast<std::size_t>(direction));
  spriteRenderer->SetSprite(((*StudentManager::Instance()).*figures).at(flightStudentIndex_));
}

void Student::SetProgressBar(float fillPercent) {
  progressBarRenderer->fillAmount = fillPercent > 0 ? Clamp01(fillPercent) : 0;
}

void Student::ShowAnger() { angryObject->SetActive(true); }

void Student::Shake() {
  const bool moving = activity_ == Activity::Walk || activity_ == Activity::DirectMove;
  if (moving == bobMoving_ && randomShakeDelay_ == bobDelay_) return;
  bobMoving_ = moving;
  bobDelay_ = randomShakeDelay_;
  Bob bob = StudentManager::Instance()->BobOf(moving, randomShakeDelay_);
  spriteRenderer->SetBob(bob);
  // The mark over the head bobs with the figure.
  ++bob.lift;
  angryObject->Get<SpriteRenderer>()->SetBob(bob);
}

void Student::KeepLane() {
  const Vec2 wanted = activity_ == Activity::Walk && isLongStretch_ ? lane : Vec2{};
  if (laneOffset_ == wanted) return;
  laneOffset_ = MoveTowards(laneOffset_, wanted, kLaneChangeUnitsPerSecond * Time::Delta());
  studentTransform->SetLocalPosition(laneOffset_);
}

void Student::clear() {
  CatchUp();
  activity_ = Activity::None;
  movePathEdge_ = nullptr;
  isPassQueuedMiddle_ = isPassQueuedMiddle2_ = false;
  vistedLessons_.clear();
  isReceivedMoney_ = false;
  assignTeleportManager = nullptr;
  psLeave_ = nullptr;
  isFlight_ = false;
  lastPosition_ = kFarBelow;
  lastFlightDirection_ = flightDirection::up;
  progressBar->SetActive(false);
  angryObject->SetActive(false);
}

void Student::Awake() {
  progressBarRenderer->sortingOrder = kProgressBarOrder;
  vistedLessons_.reserve(ShopBase::ShopList().size());
  clear();
}

Vec2 Student::Position() const { return IsBehind() ? position_ : node().Position(); }

void Student::OnDisable() { CatchUp(); }

// A walk tells the figure and the bar that they move with the student, which reads the start of
// their nodes. Out of sight, it reads none of the three.
void Student::FetchForUpdate() const {
  if (IsBehind()) return;
  Component::FetchForUpdate();
  studentTransform.FetchAhead(kCacheLineBytes);
  progressBar.FetchAhead(kCacheLineBytes);
  if (activity_ != Activity::Timer) return;
  // A timer reads on from the state to the classroom, and fills the bar.
  Prefetch(&currentState_);
  Prefetch(&visitingLesson_);
  progressBarRenderer.FetchAhead(3 * kCacheLineBytes);
}

// Out of sight, a walk leaves the node where it was and keeps the position apart. That spares the
// node, its figure's and its bar's and the cull a change in every frame, and the figure settles.
// The node catches up before the cull of a view that may show the student, and before any step
// of its route, which is where the rest of the game looks at it. Under a parent at the world's
// origin that neither scales, turns nor has a size to anchor to, the node then stands where its own
// steps would have brought it, to the bit.
Rect Student::Sight(const Rect& view) {
  const Vec2 reach{kSightUnits, kSightUnits};
  return {view.min - reach, view.max + reach};
}

bool Student::MayFallBehind() const {
  const Rect view = WorldRenderer::LastView();
  const Node* parent = node().Parent();
  return view.Width() > 0 && parent && parent->ToWorld() == Affine{} && parent->Size() == Vec2{} &&
         !IsFirstStudent() && !Sight(view).Contains(node().Position());
}

bool Student::Advance(Vec2 target, float unitsPerSecond) {
  if (!IsBehind() && MayFallBehind()) {
    position_ = node().Position();
    StudentManager::Instance()->FallBehind(*this);
  }
  if (!IsBehind()) return StepTowards(node(), target, unitsPerSecond);
  return StepTowards(position_, target, unitsPerSecond);
}

void Student::CatchUp() {
  if (!IsBehind()) return;
  if (StudentManager* manager = StudentManager::Instance()) {
    manager->CatchUp(*this);
  } else {
    behindSlot_ = -1;
    node().SetPosition(position_);
  }
}

// Not a switch: an activity that follows one earlier in this order starts in the same frame.
void Student::Update() {
  if (isFlight_) {
    lastFlightDirection_ = getDirection();
    lastPosition_ = Position();
    changeFlightSprite(lastFlightDirection_);
  }
  Shake();
  KeepLane();

  const float speed = moveSpeed() * cheatMultify;
  if (activity_ == Activity::DirectMove && Advance(moveTarget_, speed)) Complete();
  if (activity_ == Activity::Timer) UpdateTimer();
  if (activity_ == Activity::Wait) {
    delaySecondsLeft_ -= Time::Delta();
    if (delaySecondsLeft_ <= 0) Complete();
  }
  if (activity_ == Activity::Walk && Advance(moveTarget_, speed)) {
    spriteRenderer->sortingOrder = moveTargetSortingOrder_;
    ++movePathNodeIndex_;
    CheckNode();
  }
}

}  // namespace campus
