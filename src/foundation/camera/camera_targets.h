// The places of the campus to which the camera can be sent. The campus scene fills the table.
#pragma once

#include <array>
#include <cstddef>

#include "engine/fwd.h"

namespace foundation {

enum class CameraTarget {
  classroom,
  portal,
  dormitory,
  van,
  president,
  classroom2,
  train,
  dormitory2,
  ship,
};

struct CameraTargets {
  engine::Handle<engine::Node>& operator[](CameraTarget target) {
    return objs.at(static_cast<std::size_t>(target));
  }

  std::array<engine::Handle<engine::Node>, 9> objs;
};

}  // namespace foundation
