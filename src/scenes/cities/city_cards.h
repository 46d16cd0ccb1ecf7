// The cities' pictures and the two popups that show one of them.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/fwd.h"

namespace campus {
class CityDetailWindow;
}

namespace scenes {

// One for each configured city, in order.
std::vector<engine::Sprite> CityPictures();

campus::CityDetailWindow& AddCityDetailWindow(engine::Node& layer);
void AddOutsideCityDetailWindow(engine::Node& layer);

}  // namespace scenes
