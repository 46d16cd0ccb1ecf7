// What the player waits for: a reload of the campus scene (at most 250 ms), and the frame in which
// a panel opens for the first time in its scene (at most 16 ms), beside an ordinary frame.

#include <benchmark/benchmark.h>

#include "app/headless_game.h"
#include "campus/areas/portal.h"
#include "campus/areas/shop_base.h"
#include "campus/cities/city_chain.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/startup/game_loader.h"
#include "playtest/scratch_folder.h"

namespace bench {
namespace {

using namespace engine;
using foundation::GameCanvasManager;

constexpr int kRounds = 12;

// The last city with everything built, which gives the panels their longest lists.
class FullCampus {
 public:
  FullCampus() {
    game_.Start();
    campus::CityChain::SetHasUnlockCityNum(campus::CityChain::MaxCityNum());
    for (campus::ShopBase* classroom : campus::ShopBase::ShopList()) classroom->Unlock(true);
    for (campus::Portal* gate : campus::Portal::PortalList()) gate->Unlock(true);
    Reload();
  }

  void Frame() {
    game_.Step();
    game_.app().Draw(list_);
  }

  void Reload() {
    Scenes::Load(foundation::kGameSceneName);
    Frame();
  }

 private:
  playtest::ScratchFolder scratch_;
  app::HeadlessGame game_{
      {.folder = scratch_.Path() / "pellmoor", .miscSettings = {{"user_guide_close", true}}}};
  DrawList list_;
};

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
