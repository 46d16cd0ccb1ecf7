// The overlay that hides the reload of the campus during a city change: a black backdrop, then a
// card with the new city. Show runs in the old scene and Hide in the new one, which brings an
// overlay of its own and starts it fully opaque.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/state.h"
#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace campus {

class LoadingScenePanelController : public engine::Component,
                                    public engine::Singleton<LoadingScenePanelController> {
 public:
  // Both outlive the scene. The city on the card, from 0:
  static int islandIndex();
  // True from Show until the arrival in the new city.
  static bool isChangeCity();
  static void SetIsChangeCity(bool changing);

  void Show(engine::Callback<> complete, int index);
  void Hide(engine::Callback<> complete);
  void UpdateContent();
  // Of the backdrop, and of the card.
  void SetPanelAlpha(float alpha);
  void SetAlpha(float alpha);

  void Awake() override;

  std::vector<engine::Sprite> islandSprites;
  engine::Handle<engine::Image> islandImage;
  engine::Handle<engine::Label> descText;
  engine::Handle<engine::Label> rateText;
  // Whatever else appears and fades with the card.
  engine::Handle<engine::CanvasGroup> ornaments;
  engine::Handle<engine::Image> blackBack;
  engine::Handle<engine::Canvas> canvas;
  float showPanelSeconds = 2;
  float showSeconds = 1;
  float hideSeconds = 1;
  float hidePanelSeconds = 2;

 private:
  using AlphaSetter = void (LoadingScenePanelController::*)(float);

  void Appear(float alpha);
  engine::Routine FadeIn(engine::Callback<> complete);
  engine::Routine FadeOut(engine::Callback<> complete);
  engine::Routine Fade(AlphaSetter setAlpha, float from, float to, float seconds);
};

}  // namespace campus
