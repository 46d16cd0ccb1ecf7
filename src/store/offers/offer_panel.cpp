/*
 * Closes an offer window with or without animation; both ways end in the virtual OnClose, so a
 * subclass's own clean-up runs either way.
 */
#include "store/offers/offer_panel.h"

#include "engine/animation/tween.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "foundation/hub/game_canvas_manager.h"
#include "store/purchase/store_controller.h"

namespace store {
using foundation::GameCanvasManager;

void OfferPanel::Close() {
  GameCanvasManager::HidePanelAnim(node());
  OnClose();
}

void OfferPanel::CloseWithoutAnim() {
  // It closes its canvas itself, which the hub does not see.
  if (GameCanvasManager::IsPanelOpening(node())) GameCanvasManager::OnPanelHiding()(node());
  // Running tweens have to go before the scale is set, or one of them could overwrite the 0 and
  // bring the window back.
  engine::KillTweens(&node());
  SetCanvasEnabled(false);
  node().SetScale(0);
  GameCanvasManager::LockCampus(false);
  OnClose();
}

void OfferPanel::OnClickCloseBtn() {
  StoreController::Instance().ReportExitStoreWithoutAnyAction();
  Close();
}

void OfferPanel::SetCanvasEnabled(bool enabled) {
  node().Get<engine::Canvas>()->SetEnabled(enabled);
}

void OfferPanel::OnClose() {
  effect->Stop();
  effect->Clear();
}

}  // namespace store
