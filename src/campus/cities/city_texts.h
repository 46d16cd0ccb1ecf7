// A city's texts as every screen that shows one writes them. Cities count from 0 here.
#pragma once

#include <string>

namespace campus {

std::string CityName(int cityIndex);
std::string CityDescription(int cityIndex);
// Without the "x".
std::string CityFactorFigure(int cityIndex);
// "Infinity" in the last city.
std::string NextCityPriceFigure();

}  // namespace campus
