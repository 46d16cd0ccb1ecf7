// What the player waits for: a reload of the campus scene (at most 250 ms), and the frame in which
// a panel opens for the first time in its scene (at most 16 ms), beside an ordinary frame.

#include <benchmark/benchmark.h>

#include "bench/full_campus.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "foundation/hub/game_canvas_manager.h"

namespace bench {
namespace {

using namespace engine;
using foundation::GameCanvasManager;

constexpr int kRounds = 12;

void ReloadCampusScene(benchmark::State& state) {
  FullCampus campus;
  for ([[maybe_unused]] auto iteration : state) campus.Reload();
}

// Two frames are timed, because a panel is still too small to draw in the one that opens it.
void OpenPanel(benchmark::State& state, void (*open)()) {
  FullCampus campus;
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    campus.Reload();
    campus.Frame();
    state.ResumeTiming();
    open();
    campus.Frame();
    campus.Frame();
  }
}

void Click(const char* button) { Scenes::Find(button)->Get<Button>()->onClick(); }

const bool kRegistered = [] {
  const std::pair<std::string, void (*)()> panels[] = {
      {"none", [] {}},
      {"classroom", [] { GameCanvasManager::Instance()->OpenLessonPanel(0); }},
      {"lessons", [] { Click("LessonPanel/LessonBonusBtn"); }},
      {"dormitory", [] { GameCanvasManager::Instance()->OpenEnrollmentPanel(); }},
      {"station", [] { GameCanvasManager::Instance()->OpenTrainPanel(); }},
      {"gates", [] { GameCanvasManager::Instance()->OpenPortalPanel(0); }},
      {"statistics", [] { Click("MainPanel/AttributeBtn"); }},
      {"research", [] { Click("MainPanel/DiamondUpgradeBtn"); }},
      {"map", [] { Click("MainPanel/CityBtn"); }},
      {"store", [] { Click("MainPanel/StoreBtn"); }},
      {"cards", [] { Click("MainPanel/CardBtn"); }},
      {"quest", [] { Click("MainPanel/QuestBtn"); }},
      {"multiplier", [] { Click("MainPanel/ADBtn"); }},
  };
  for (const auto& [name, open] : panels) {
    benchmark::RegisterBenchmark(("OpenPanel/" + name).c_str(), OpenPanel, open)
        ->Iterations(kRounds)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

BENCHMARK(ReloadCampusScene)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
