// What the services need of the campus. app/ fills this in.
#pragma once

#include "engine/core/event.h"
#include "engine/core/state.h"

namespace services {

// How far the player has come. Asked from the first frame on, before the campus is built.
class ProgressPort {
 public:
  virtual ~ProgressPort() = default;

  virtual double Money() const = 0;
  virtual double Diamond() const = 0;
  // The current city, from 1.
  virtual int HasUnlockCityNum() const = 0;
  // How many classrooms are built.
  virtual int HasUnlockNum() const = 0;
  virtual double GetTotalShopsPerMinProfit() const = 0;
  virtual engine::Event<>& OnLessonUnlock() = 0;
};

inline void RequirePorts() { engine::Require<ProgressPort>(); }

}  // namespace services
