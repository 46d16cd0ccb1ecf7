/*
 * Walks a pooled passer-by along one path edge, point by point. MoveAlongPath stores the edge and
 * calls CheckNode for the first target; Update then steps towards that target and calls CheckNode
 * again on arrival. When the points run out, CheckNode hands the person back to the pool and
 * lowers the manager's count.
 */
#include "campus/pedestrians/wander_person.h"

#include "campus/paths/walking.h"
#include "campus/pedestrians/wander_person_manager.h"
#include "campus/students/student_manager.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "engine/world/world_renderer.h"

namespace campus {

using namespace engine;

// The edge is kept by address, so it must stay in place until the walk ends. Every field of the
// walk is set anew here, which lets a reused person start afresh.
void WanderPerson::MoveAlongPath(const PathEdge& pathEdge, bool isMoveToStartImmediatly,
                                 bool isMoveFinalRandom) {
  isMoveFinalRandom_ = isMoveFinalRandom;
  if (isMoveToStartImmediatly) node().SetPosition(pathEdge.begin->Position());
  movePathEdge_ = &pathEdge;
  // Point 0 is skipped as the place where the walk begins.
  movePathNodeIndex_ = 1;
  moving_ = true;
  CheckNode();
}

// With three points the targets are 1 and 2, and index 3 ends the walk. A path of fewer than two
// points ends it at once, inside MoveAlongPath.
void WanderPerson::CheckNode() {
  const auto count = static_cast<int>(movePathEdge_->path.size());
  if (movePathNodeIndex_ >= count) {
    moving_ = false;
    WanderPersonPool::Instance()->DeletePerson(*this);
    WanderPersonManager::Instance()->DeactivePerson();
    return;
  }
  currentPositionHolder_ = movePathEdge_->path[movePathNodeIndex_].xy();
  // The last point is met exactly unless isMoveFinalRandom_ is set; the points before it are
  // always scattered.
  if (isMoveFinalRandom_ || movePathNodeIndex_ < count - 1) {
    currentPositionHolder_ += Random::InsideUnitCircle() * kRandomCircle;
  }
}

// Both managers must have registered their instances by now, and the sprite list must offer
// something to pick.
void WanderPerson::Start() {
  const StudentManager& gait = *StudentManager::Instance();
  wanderPersonSpriteRenderer->SetSprite(
      Random::Pick(WanderPersonManager::Instance()->wanderPersonSprites));
  // The period is the curve's number of keys, which gives passers-by a pause between two bobs.
  const auto period = static_cast<float>(gait.studentMoveShakeCurve.KeyCount());
  wanderPersonSpriteRenderer->SetBob(
      Bob{.curve = &gait.studentMoveShakeCurve,
          .cyclesPerSecond = gait.studentMoveShakeSpeed,
          .delay = Random::Range(0.0f, gait.studentMoveShakeSpeed * period),
          .period = period});
}

void WanderPerson::Update() {
  if (moving_ && StepTowards(node(), currentPositionHolder_, moveSpeed * cheatMultify)) {
    ++movePathNodeIndex_;
    CheckNode();
  }
}

}  // namespace campus
