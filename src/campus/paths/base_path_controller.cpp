/*
 * Draws one active vertex at random; a list with no active vertex gives null.
 */
#include "campus/paths/base_path_controller.h"

#include "campus/paths/random_pick.h"

namespace campus {

PathVertex* BasePathController::getRandomPoints(const Vertices& points) {
  const VertexHandle* picked = PickRandom(points, IsActive);
  return picked ? picked->Get() : nullptr;
}

}  // namespace campus
