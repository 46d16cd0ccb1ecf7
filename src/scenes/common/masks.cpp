/*
 * Makes covers that fill the canvas of the layer they are on. The dim mask and the waiting cover
 * are switched off until needed, while the black mask stays active and is merely clear.
 */
#include "scenes/common/masks.h"

#include "engine/animation/tween.h"
#include "foundation/hub/black_mask.h"
#include "foundation/hub/game_canvas_manager.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using namespace engine;

constexpr float kSpinSeconds = 1.4f;

Node& AddCover(GameScene& scene, Layer layer, std::string name, Color color) {
  return AddImage(scene.Canvas(layer), std::move(name), Inset(), {}, color).node();
}

}  // namespace

Node& AddWaitingCover(Node& parent, std::string name) {
  Node& cover = AddImage(parent, std::move(name), Inset(), {}, kDim).node();
  Node& spinner = AddIcon(cover, "Spinner", AtCenter(160, 160), "ui/feedback/spinner").node();
  // A full turn at even speed ends where it began, so the endless loop shows no jump.
  TweenRotate(spinner, -360, kSpinSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
  cover.SetActive(false);
  return cover;
}

void BuildMasks(GameScene& scene) {
  scene.hub->Mask = AddCover(scene, Layer::DimMask, "Mask", kDim);
  scene.hub->Mask->SetActive(false);

  scene.hub->LoadingMask = AddWaitingCover(scene.Canvas(Layer::LoadingMask), "LoadingMask");

  // Not switched off like the others, so that its component is active from the start.
  AddCover(scene, Layer::Fades, "BlackMask", kClear).Add<foundation::BlackMask>();
}

}  // namespace scenes
