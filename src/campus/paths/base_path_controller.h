// A building that walkers enter and leave.
#pragma once

#include "campus/paths/path_vertex.h"

namespace campus {

class BasePathController : public engine::Component {
 public:
  // A random active one, or null when there is none.
  PathVertex* getRandomEntryPoint() const { return getRandomPoints(entryPoints); }
  PathVertex* getRandomEndPoint() const { return getRandomPoints(endPoints); }
  static PathVertex* getRandomPoints(const Vertices& points);

  Vertices endPoints;
  Vertices entryPoints;
};

}  // namespace campus
