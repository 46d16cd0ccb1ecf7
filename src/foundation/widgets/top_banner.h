// The counters at the top of the main screen.
#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {

struct TopBanner : engine::Component {
  engine::Handle<engine::Label> Income;
  // The money.
  engine::Handle<engine::Label> Left;
  engine::Handle<engine::Label> Diamond;
  engine::Handle<engine::Button> AddCoin;
  engine::Handle<engine::Button> AddDiamond;
};

}  // namespace foundation
