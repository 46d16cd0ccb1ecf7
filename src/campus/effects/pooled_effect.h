// A short effect that hands itself back to its pool when its time is up.
#pragma once

#include "engine/scene/component.h"

namespace campus {

class PooledEffect : public engine::Component {
 public:
  void Update() override;

 protected:
  void RestartClock() { playTime_ = 0; }

 private:
  virtual void ReturnToPool() = 0;

  float playTime_ = 0;
};

}  // namespace campus
