/*
 * Turns one map item into one of its four looks. Show sets all the parts on every call, so a
 * change of stage needs no undoing of the one before.
 */
#include "campus/cities/city_panel2_item.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace campus {

void CityPanel2Item::Show(Stage stage) {
  UnlockBtn->SetActive(stage == Stage::Next);
  Lock->SetActive(stage == Stage::Locked);
  HasSoldImg->SetActive(stage == Stage::Passed);
  // The gray material marks a passed city alone; a locked one keeps the normal icon.
  CityIcon->material = stage == Stage::Passed ? Gray : Normal;
  FactorParent->SetActive(stage == Stage::Here || stage == Stage::Next);
  Current->SetActive(stage == Stage::Here);
  Pop->SetActive(stage == Stage::Here);
}

}  // namespace campus
