/*
 * Opens the city popup: Open stores the index, fills in the texts and then starts the animation.
 * The close without animation also unlocks the campus.
 */
#include "campus/cities/city_detail_window.h"

#include "foundation/hub/game_canvas_manager.h"

namespace campus {

void CityDetailWindow::Open(int index, std::string_view name, std::string_view desc,
                            engine::Sprite icon, std::string_view factor) {
  // The index and the texts stay those of the city already shown.
  if (IsPanelOpening()) return;
  cityIndex = index;
  Fill(name, desc, icon, factor);
  ShowPanelAnim();
}

void CityDetailWindow::HidePanelWithoutAnim() {
  CityWindow::HidePanelWithoutAnim();
  foundation::GameCanvasManager::LockCampus(false);
}

}  // namespace campus
