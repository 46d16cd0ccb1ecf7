// What a frame of the fully grown campus costs at the default zoom, and how long its scene takes to
// build. The budgets are 40 draw calls, an overdraw of 3 and 150 ms.
#include <benchmark/benchmark.h>

#include "app/headless_game.h"
#include "campus/areas/parking.h"
#include "campus/areas/shop_base.h"
#include "campus/areas/train.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/startup/game_loader.h"
#include "playtest/scratch_folder.h"

namespace {

using namespace engine;

constexpr int kBedLevel = 60;
constexpr int kCabins = 5;
constexpr double kFillingSeconds = 180;

void Reload(app::HeadlessGame& game) {
  Scenes::Load(foundation::kGameSceneName);
  game.Step();
}

app::HeadlessOptions OptionsFor(const playtest::ScratchFolder& scratch, float screenHeight) {
  app::HeadlessOptions options;
  options.folder = scratch.Path() / "pellmoor";
  options.screenSize = {screenHeight * 940 / 1600, screenHeight};
  options.miscSettings = {{"user_guide_close", true}};
  return options;
}

void StartFullyGrown(app::HeadlessGame& game) {
  game.Start();
  for (campus::ShopBase* room : campus::ShopBase::ShopList()) {
    room->status = {room->GetMaxProductLevel(), room->GetMaxEmployeeNum(), 0, true};
  }
  campus::Parking::Instance().status.item_1_level = kBedLevel;
  campus::Train::Instance().status.item_1_level = kCabins;
  Reload(game);
}

// Sweeps the camera over the whole campus and reports the worst view.
void CampusFrame(benchmark::State& state) {
  const playtest::ScratchFolder scratch;
  app::HeadlessGame game(OptionsFor(scratch, static_cast<float>(state.range(0))));
  StartFullyGrown(game);
  game.Wait(kFillingSeconds);

  const auto camera = foundation::CameraController::Instance();
  std::vector<Vec2> views;
  for (float y = camera->moveMinY; y <= camera->GetMaxY(); y += 4) {
    for (float x = camera->moveMinX; x <= camera->moveMaxX; x += 4) {
      views.push_back(camera->GetMoveLimitPositon({x, y}));
    }
  }

  DrawList list;
  int drawCalls = 0;
  float overdraw = 0;
  while (state.KeepRunningBatch(std::ssize(views))) {
    for (const Vec2 view : views) {
      camera->node().SetPosition(view);
      game.app().Draw(list);
      drawCalls = std::max(drawCalls, list.DrawCalls());
      overdraw = std::max(overdraw, list.Overdraw());
    }
  }
  state.counters["most_draw_calls"] = drawCalls;
  state.counters["most_overdraw"] = overdraw;
}
BENCHMARK(CampusFrame)
    ->ArgName("height")
    ->Arg(960)
    ->Arg(1600)
    ->Arg(2400)
    ->Unit(benchmark::kMillisecond);

// The whole game scene, panels included, up to the end of its first frame.
void CampusSceneLoad(benchmark::State& state) {
  const playtest::ScratchFolder scratch;
  app::HeadlessGame game(OptionsFor(scratch, 960));
  StartFullyGrown(game);
  for (auto _ : state) Reload(game);
}
BENCHMARK(CampusSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
