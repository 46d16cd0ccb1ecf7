/*
 * Starts the main building by passing the shops' unlock count to its config.
 */
#include "campus/buildings/main_school_controller.h"

#include "campus/areas/shop_base.h"

namespace campus {

void MainSchoolController::UpdateWall() { buildingConfig->Load(ShopBase::HasUnlockNum()); }

}  // namespace campus
