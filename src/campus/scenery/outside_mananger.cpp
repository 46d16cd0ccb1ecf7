/*
 * Picks the scenery template for the theme of the city at the end of the unlocked count and
 * instantiates it under this node at start.
 */
#include "campus/scenery/outside_mananger.h"

#include "campus/cities/city_chain.h"
#include "engine/scene/node.h"

namespace campus {

int OutsideMananger::GetConfigIndex(int currentCityIndex) {
  return CityChain::ThemeOf(currentCityIndex);
}

int OutsideMananger::CurrentTheme() { return GetConfigIndex(CityChain::HasUnlockCityNum() - 1); }

std::string OutsideMananger::TemplatePath(int theme) {
  return "OutSide/OutsideX" + std::to_string(theme + 1);
}

void OutsideMananger::Init() {
  // A theme without an entry in templates makes at() throw.
  const std::string path = TemplatePath(CurrentTheme());
  node().Instantiate(templates.at(path), path.substr(path.find('/') + 1)).SetPosition({});
}

}  // namespace campus
