/*
 * Fades the overlay in and out around a scene change. Show stores the city in State<Crossing>,
 * which outlives the scene, so that Hide in the next scene's instance can fill the same card again
 * without being told the city. Both set their first look at once and leave the rest to a routine,
 * which calls the given callback when its last fade is done.
 */
#include "campus/cities/loading_scene_panel_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "campus/cities/city_texts.h"
#include "engine/text/label.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/config/game_config.h"

namespace campus {

using namespace engine;

namespace {

constexpr Color kYellow{1, 1, 0};

struct Crossing {
  int islandIndex = 0;
  bool isChangeCity = false;
};

}  // namespace

int LoadingScenePanelController::islandIndex() { return State<Crossing>().islandIndex; }
bool LoadingScenePanelController::isChangeCity() { return State<Crossing>().isChangeCity; }

void LoadingScenePanelController::SetIsChangeCity(bool changing) {
  State<Crossing>().isChangeCity = changing;
}

void LoadingScenePanelController::Awake() {
  RegisterInstance();
  canvas->SetEnabled(false);
}

void LoadingScenePanelController::UpdateContent() {
  // A reference, so the limited index is also what islandIndex() answers afterwards. With five
  // sprites, 5 becomes 4. There must be at least one sprite, or the range for clamp is empty.
  int& index = State<Crossing>().islandIndex;
  index = std::clamp(index, 0, static_cast<int>(islandSprites.size()) - 1);
  islandImage->sprite = islandSprites.at(index);
  descText->SetText(
      foundation::GameConfig::GetTranslation("city_transition_des", {CityName(index)}));
  rateText->SetText(fmt::format("<sprite=0><space=0.3em>x{0}", CityFactorFigure(index)));
}

void LoadingScenePanelController::SetPanelAlpha(float alpha) {
  blackBack->color = kBlack.WithAlpha(alpha);
}

void LoadingScenePanelController::SetAlpha(float alpha) {
  islandImage->color = kWhite.WithAlpha(alpha);
  descText->color = kWhite.WithAlpha(alpha);
  rateText->color = kYellow.WithAlpha(alpha);
  ornaments->SetAlpha(alpha);
}

void LoadingScenePanelController::Show(Callback<> complete, int index) {
  // Stored before Appear, whose UpdateContent reads the index from there.
  State<Crossing>() = {.islandIndex = index, .isChangeCity = true};
  Appear(0);
  StartRoutine(FadeIn(std::move(complete)));
}

void LoadingScenePanelController::Hide(Callback<> complete) {
  Appear(1);
  StartRoutine(FadeOut(std::move(complete)));
}

void LoadingScenePanelController::Appear(float alpha) {
  UpdateContent();
  canvas->SetEnabled(true);
  SetAlpha(alpha);
  SetPanelAlpha(alpha);
}

// The card starts only when the backdrop is opaque, and the callback comes after both, about 3
// seconds with the default times.
Routine LoadingScenePanelController::FadeIn(Callback<> complete) {
  co_await Fade(&LoadingScenePanelController::SetPanelAlpha, 0, 1, showPanelSeconds);
  co_await Fade(&LoadingScenePanelController::SetAlpha, 0, 1, showSeconds);
  complete();
}

Routine LoadingScenePanelController::FadeOut(Callback<> complete) {
  co_await Fade(&LoadingScenePanelController::SetAlpha, 1, 0, hideSeconds);
  co_await Fade(&LoadingScenePanelController::SetPanelAlpha, 1, 0, hidePanelSeconds);
  // Disabled before the callback, so that the callback finds the overlay already gone.
  canvas->SetEnabled(false);
  complete();
}

// Moves one alpha from one value to another over the frames. From 1 to 0 in 2 seconds, it sets
// 0.75 after half a second.
Routine LoadingScenePanelController::Fade(AlphaSetter setAlpha, float from, float to,
                                          float seconds) {
  float elapsed = 0;
  // The loop stops short of the end value, which the call after it sets exactly. With zero seconds
  // only that call runs.
  while (elapsed < seconds) {
    (this->*setAlpha)(Lerp(from, to, elapsed / seconds));
    co_await NextFrame();
    elapsed += Time::Delta();
  }
  (this->*setAlpha)(to);
}

}  // namespace campus
