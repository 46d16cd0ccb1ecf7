// What a frame of the full campus costs at the default zoom, and whether its memory stays flat.
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "bench/full_campus.h"
#include "bench/sdl_target.h"
#include "campus/students/student_manager.h"
#include "engine/core/prefetch.h"
#include "engine/draw/renderer.h"
#include "engine/scene/node.h"
#include "engine/world/world_renderer.h"
#include "foundation/camera/camera_controller.h"

namespace bench {
namespace {

using namespace engine;
using foundation::CameraController;

// Takes the camera to one view of the campus after another.
class Sweep {
 public:
  Sweep() {
    constexpr int kStepUnits = 4;
    const CameraController& camera = *CameraController::Instance();
    const Rect bounds{{camera.moveMinX, CameraController::moveMinY},
                      {camera.moveMaxX, camera.GetMaxY()}};
    for (int y = 0; y <= static_cast<int>(bounds.Height()); y += kStepUnits) {
      for (int x = 0; x <= static_cast<int>(bounds.Width()); x += kStepUnits) {
        views_.push_back(camera.GetMoveLimitPositon(
            bounds.min + Vec2{static_cast<float>(x), static_cast<float>(y)}));
      }
    }
  }

  void Next() { CameraController::Instance()->node().SetPosition(views_[next_++ % views_.size()]); }

 private:
  std::vector<Vec2> views_;
  std::size_t next_ = 0;
};

// The budgets are 2 ms at the 99th percentile, 40 draw calls and an overdraw of 3.
void CampusFrame(benchmark::State& state) {
  FullCampus campus(static_cast<float>(state.range(0)));
  campus.FillWithStudents();
  Sweep sweep;
  std::vector<double> times;
  int drawCalls = 0;
  float overdraw = 0;
  for ([[maybe_unused]] auto iteration : state) {
    sweep.Next();
    const DrawList* list = nullptr;
    times.push_back(MillisecondsOf([&] { list = &campus.Frame(); }));
    drawCalls = std::max(drawCalls, list->DrawCalls());
    overdraw = std::max(overdraw, list->Overdraw());
  }
  std::ranges::sort(times);
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["most_draw_calls"] = drawCalls;
  state.counters["most_overdraw"] = overdraw;
  state.counters["unsettled"] = WorldRenderer::UnsettledCount();
  state.counters["students"] =
      static_cast<double>(campus::StudentManager::Instance()->GetAllStudents().size());
}
BENCHMARK(CampusFrame)
    ->ArgName("height")
    ->Arg(960)
    ->Arg(1600)
    ->Arg(2400)
    ->Iterations(7200)
    ->Unit(benchmark::kMillisecond);

// Not inlined, so that tools/bench/order_frame_code.sh can find the frame's code by it.
[[gnu::noinline]] void SweptFrame(FullCampus& campus) { campus.Frame(); }

// Our own work alone, but after other work has filled the cache with 64 MB of its own memory, as
// the drawing of a whole frame does: what CampusFrame measures with a warm cache, met cold.
void CampusFrameAfterSweep(benchmark::State& state) {
  FullCampus campus;
  campus.FillWithStudents();
  Sweep sweep;
  constexpr int kFramesPerView = 10;
  for (int i = 0; i < 30 * kFramesPerView; ++i) {
    if (i % kFramesPerView == 0) sweep.Next();
    campus.Frame();
  }
  std::vector<char> other(std::size_t{64} << 20, 1);
  std::vector<double> times;
  int frames = 0;
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    if (frames++ % kFramesPerView == 0) sweep.Next();
    for (std::size_t i = 0; i < other.size(); i += kCacheLineBytes) ++other[i];
    state.ResumeTiming();
    times.push_back(MillisecondsOf([&] { SweptFrame(campus); }));
  }
  benchmark::DoNotOptimize(other.data());
  std::ranges::sort(times);
  state.counters["median_ms"] = times[times.size() / 2];
}
BENCHMARK(CampusFrameAfterSweep)->Iterations(60)->Unit(benchmark::kMillisecond);

// The baseline hands SDL the same finished triangles again, so it is SDL's share alone; the
// difference is what our own work adds to a frame. The split shows where the time goes: in a whole
// frame the drawing pushes our own work's memory out of the shared cache, so that it costs more
// than CampusFrame, which runs it alone, makes it seem.
void CampusFrameBeside(benchmark::State& state, Pacing pacing) {
  const SdlTarget target;
  if (!target.Get()) return state.SkipWithError(SDL_GetError());
  FullCampus campus;
  campus.FillWithStudents();
  Sweep sweep;
  // A new view in every frame would leave the baseline alone with its textures in the cache.
  constexpr int kFramesPerView = 10;
  int frames = 0;
  WindowTurn turn(campus.game.app(), target.Window(), *target.Get(), [&] {
    if (frames++ % kFramesPerView == 0) sweep.Next();
    campus.Update();
  });
  FrameSplit split;
  const auto bare = [&] {
    turn.renderer().Clear(kBlack);
    turn.renderer().Draw(turn.list());
  };
  target.Compare(state, WholeFrame(turn, pacing, split), bare, &split);
}

// The frame as the window runs it.
void CampusFrameBesideBareSdl(benchmark::State& state) {
  CampusFrameBeside(state, Pacing::kTimeToSpare);
}
BENCHMARK(CampusFrameBesideBareSdl)->Iterations(3000)->Unit(benchmark::kMillisecond);

// The form this was measured in before, kept to compare with: our own work overlaps the drawing of
// the frame before, which bare SDL has nothing to set against.
void CampusFrameBehindBesideBareSdl(benchmark::State& state) {
  CampusFrameBeside(state, Pacing::kOverlapped);
}
BENCHMARK(CampusFrameBehindBesideBareSdl)->Iterations(3000)->Unit(benchmark::kMillisecond);

double ResidentMegabytes() {
  long pages = 0;
  long residentPages = 0;
  std::ifstream("/proc/self/statm") >> pages >> residentPages;
  return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Run it alone: the figures are those of the whole process.
void MemoryOverEightHoursAndFiftyReloads(benchmark::State& state) {
  constexpr int kMinutes = 8 * 60;
  constexpr int kReloads = 50;
  const SdlTarget target;
  if (!target.Get()) return state.SkipWithError(SDL_GetError());
  FullCampus campus;
  campus.game.options.frameSeconds = 0.1;
  Sweep sweep;
  Renderer renderer(*target.Get());
  const auto playMinutes = [&](int minutes) {
    for (int i = 0; i < minutes; ++i) {
      campus.game.Wait(60);
      sweep.Next();
      renderer.Clear(kBlack);
      renderer.Draw(campus.Frame());
      target.Present();
    }
  };

  for ([[maybe_unused]] auto iteration : state) {
    playMinutes(kMinutes / 2);
    state.counters["MB_after_4h"] = ResidentMegabytes();
    playMinutes(kMinutes / 2);
    state.counters["MB_after_8h"] = ResidentMegabytes();
    for (int i = 0; i < kReloads; ++i) {
      campus.Reload();
      playMinutes(1);
    }
    state.counters["MB_after_reloads"] = ResidentMegabytes();
  }
}
BENCHMARK(MemoryOverEightHoursAndFiftyReloads)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
