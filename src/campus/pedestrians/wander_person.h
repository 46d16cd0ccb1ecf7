// A passer-by in the streets outside the campus, who walks one edge and then goes back to the pool.
#pragma once

#include "campus/paths/path_vertex.h"
#include "engine/fwd.h"

namespace campus {

class WanderPerson : public engine::Component {
 public:
  void MoveAlongPath(const PathEdge& pathEdge, bool isMoveToStartImmediatly,
                     bool isMoveFinalRandom);
  // Picks the next point to head for, or ends the walk.
  void CheckNode();

  void Start() override;
  void Update() override;

  // On a child, whose height bobs.
  engine::Handle<engine::SpriteRenderer> wanderPersonSpriteRenderer;
  // Their product is the speed in world units per second.
  float moveSpeed = 1;
  float cheatMultify = 10;

 private:
  const PathEdge* movePathEdge_ = nullptr;
  int movePathNodeIndex_ = 0;
  engine::Vec2 currentPositionHolder_;
  bool moving_ = false;
  bool isMoveFinalRandom_ = true;
};

}  // namespace campus
