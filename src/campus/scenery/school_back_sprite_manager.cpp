/*
 * Applies the current theme once, at start, to four independent groups of units. ApplyTheme finds
 * the units that list the theme, and the overload of Dress for the unit's type decides whether
 * their renderers get a sprite or a colour.
 */
#include "campus/scenery/school_back_sprite_manager.h"

#include <algorithm>

#include "campus/scenery/outside_mananger.h"
#include "engine/world/world_renderer.h"

namespace campus {
namespace {

void Dress(engine::SpriteRenderer& renderer, const SpriteUnit& unit) {
  renderer.SetSprite(unit.sprite);
}

void Dress(engine::SpriteRenderer& renderer, const ShadowUnit& unit) {
  renderer.color = unit.shaodowColor;
}

template <class Unit>
void ApplyTheme(const std::vector<Unit>& units, int theme) {
  bool found = false;
  for (const Unit& unit : units) {
    if (std::ranges::count(unit.show_city_indexs, theme) == 0) continue;
    found = true;
    for (engine::SpriteRenderer* renderer : unit.spriteRenderer) {
      if (renderer) Dress(*renderer, unit);
    }
  }
  // The test for theme 0 ends the recursion: if no unit lists 0 either, the renderers stay as the
  // scene set them. A matching unit without renderers still counts as found.
  if (!found && theme != 0) ApplyTheme(units, 0);
}

}  // namespace

void SchoolBackSpriteManager::Start() {
  const int theme = OutsideMananger::CurrentTheme();
  ApplyTheme(SpriteUnits, theme);
  ApplyTheme(ShadowUnits, theme);
  ApplyTheme(OutsideButtonUnits, theme);
  ApplyTheme(Shadow2Units, theme);
}

}  // namespace campus
