/*
 * Shows the train's rate of students per minute on the sign and opens the train panel on a tap.
 */
#include "campus/station/train_click_area.h"

#include "campus/areas/train.h"
#include "engine/text/label.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/game_canvas_manager.h"

namespace campus {

void TrainClickArea::UpdateTrainLevel() {
  const int perMinute = Train::Instance().GetPerMinComeStudents();
  // Stores the new rate and compares the old one, so the text is rebuilt on a change alone. The
  // initial -1 makes the first call write it.
  if (std::exchange(localTrainLevel_, perMinute) == perMinute) return;
  trainLevelLabel->SetText(
      foundation::GameConfig::GetTranslation("per_min", {std::to_string(perMinute)}));
}

void TrainClickArea::OnClick() { foundation::GameCanvasManager::Instance()->OpenTrainPanel(); }

void TrainClickArea::Awake() {
  ListenToTaps(this);
  OnPointerUp();
  RegisterInstance();
}

}  // namespace campus
