// The button on a classroom's site, which builds the classroom.
#pragma once

#include <vector>

#include "campus/buildings/buy_button.h"
#include "engine/core/math.h"

namespace campus {

class OutsideButton : public SiteButton {
 public:
  bool isLocked() const override;
  void OnClick() override;
  void ChangeLabelColor();
  // Raises the new classroom to its top levels for free.
  void DebugUpgrade();

  void Awake() override;
  void Start() override;

  // From 0; the first classroom has no site.
  int unlockLessonId = 1;
  engine::Handle<engine::Label> lessonTitle;
  // The title's letters and outline, by theme.
  std::vector<engine::Color> textColors;
  std::vector<engine::Color> ShadowColors;

 private:
  double UnlockCost() const override;
  void ShowNewClassroom();
};

}  // namespace campus
