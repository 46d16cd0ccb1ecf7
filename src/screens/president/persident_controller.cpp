/*
 * Hooks the building's click area on waking, so clickAreaManager must be assigned before Awake;
 * each tap is logged and handed to the canvas hub.
 */
#include "screens/president/persident_controller.h"

#include "engine/core/log.h"
#include "foundation/camera/click_area_manager.h"
#include "foundation/hub/game_canvas_manager.h"

namespace screens {

void PersidentController::Awake() {
  clickAreaManager->onClickDelegate.Add(this, &PersidentController::onClick);
}

void PersidentController::onClick() {
  engine::Log::Info("PersidentController click");
  foundation::GameCanvasManager::Instance()->OpenPresidentPanel();
}

}  // namespace screens
