// The popup that a tap on a city of the map opens.
#pragma once

#include "campus/cities/city_window.h"

namespace campus {

class CityDetailWindow : public CityWindow {
 public:
  // Does nothing while the popup is open.
  void Open(int index, std::string_view name, std::string_view desc, engine::Sprite icon,
            std::string_view factor);
  // Frees the camera and drops the dim mask too.
  void HidePanelWithoutAnim() override;

  // Of the city last shown.
  int cityIndex = -1;
};

}  // namespace campus
