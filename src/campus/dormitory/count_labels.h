// The two numbers on the dormitory's sign: the places taken and the beds.
#pragma once

#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace campus {

class CountLabel : public engine::Component {
 public:
  engine::Handle<engine::Label> worldLabel;

 protected:
  // With three digits at least.
  void Show(int count);

 private:
  int shownCount_ = -1;
};

class StudentsCountController : public CountLabel,
                                public engine::Singleton<StudentsCountController> {
 public:
  void UpdateStudentsCount();

  void Awake() override { RegisterInstance(); }
};

class BedsCountController : public CountLabel, public engine::Singleton<BedsCountController> {
 public:
  void UpdateBedsCount();

  void Awake() override { RegisterInstance(); }
};

}  // namespace campus
