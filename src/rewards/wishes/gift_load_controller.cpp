/*
 * Keeps the look of the gift pile in step with the count of watched ads and opens the wish panel
 * on a tap. Both helpers are looked up on the node, and if one is absent its part is skipped.
 */
#include "rewards/wishes/gift_load_controller.h"

#include "campus/buildings/building_config.h"
#include "engine/scene/node.h"
#include "foundation/camera/click_area_manager.h"
#include "rewards/wishes/gift_load_panel_controller.h"
#include "services/analytics/analytics.h"

namespace rewards {

void GiftLoadController::Start() {
  if (auto* area = node().Get<foundation::ClickAreaManager>()) {
    area->onClickDelegate.Add(this, &GiftLoadController::OnClickGiftLoadArea);
  }
  UpdateStatus();
}

void GiftLoadController::UpdateStatus() {
  if (auto* look = node().Get<campus::BuildingConfig>()) {
    look->Load(GiftLoadData::Instance().HasWatchADNum());
  }
}

void GiftLoadController::OnClickGiftLoadArea() {
  services::Analytics::CreateEvent("wish_ad_view_show").Send();
  GiftLoadPanelController::Instance()->ShowWithoutAnim();
}

}  // namespace rewards
