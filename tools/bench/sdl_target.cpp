#include "bench/sdl_target.h"

namespace bench {

void SdlTarget::Compare(benchmark::State& state, const std::function<void()>& engineFrame,
                        const std::function<void()>& bareFrame) const {
  const auto timeOf = [this](const std::function<void()>& frame) {
    return MillisecondsOf([&] {
      frame();
      Present();
    });
  };
  // The first of each loads its textures.
  timeOf(engineFrame);
  timeOf(bareFrame);

  double engineTime = 0;
  double bareTime = 0;
  for ([[maybe_unused]] auto iteration : state) {
    engineTime += timeOf(engineFrame);
    bareTime += timeOf(bareFrame);
  }
  state.counters["engine_ms"] = {engineTime, benchmark::Counter::kAvgIterations};
  state.counters["bare_ms"] = {bareTime, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = engineTime / bareTime;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(Get(), &info);
  state.SetLabel(info.name);
}

void SdlTarget::Present() const {
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(Get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  SDL_RenderPresent(Get());
}

}  // namespace bench
