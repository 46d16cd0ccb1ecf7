/*
 * Builds the texts for a city from its index, looking up names and descriptions as translations
 * and formatting the figures from CityChain.
 */
#include "campus/cities/city_texts.h"

#include <fmt/core.h>

#include "campus/cities/city_chain.h"
#include "foundation/config/game_config.h"
#include "foundation/util/tools.h"

namespace campus {

using foundation::GameConfig;
using foundation::Tools;

std::string CityName(int cityIndex) {
  // Translation keys count from 1, so index 0 reads "city_1".
  return GameConfig::GetTranslation(fmt::format("city_{0}", cityIndex + 1));
}

std::string CityDescription(int cityIndex) {
  // This key has its underscore after the number: index 0 reads "city1_des".
  return GameConfig::GetTranslation(fmt::format("city{0}_des", cityIndex + 1));
}

std::string CityFactorFigure(int cityIndex) {
  return Tools::ConvertToReadableString(CityChain::GetCityFactorByIndexWithoutDiamond(cityIndex),
                                        "0.0");
}

std::string NextCityPriceFigure() {
  return Tools::ConvertToReadableString(CityChain::GetCityUnlockPrice(), "0.00");
}

}  // namespace campus
