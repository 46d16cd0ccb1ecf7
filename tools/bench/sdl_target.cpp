#include "bench/sdl_target.h"

#include <algorithm>
#include <string>
#include <utility>

namespace bench {
namespace {

void Report(benchmark::State& state, FrameSplit& split) {
  const auto perFrame = [&](double total) {
    return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
  };
  state.counters["update_ms"] = perFrame(split.update);
  state.counters["draw_list_ms"] = perFrame(split.drawList);
  state.counters["uploads_ms"] = perFrame(split.uploads);
  state.counters["uploaded_kB"] = perFrame(split.uploadedBytes / 1024);
  state.counters["submission_ms"] = perFrame(split.submission);
  std::vector<double>& own = split.own;
  if (own.empty()) return;
  std::ranges::sort(own);
  state.counters["own_median_ms"] = own[own.size() / 2];
  state.counters["own_p99_ms"] = own[own.size() * 99 / 100];
}

}  // namespace

void FrameSplit::Upload(engine::Renderer& renderer, const engine::DrawList& list) {
  const std::int64_t before = renderer.uploads().bytes;
  Add(&FrameSplit::uploads, [&] { renderer.Upload(list); });
  uploadedBytes += static_cast<double>(renderer.uploads().bytes - before);
}

WholeFrame::WholeFrame(engine::Renderer& renderer, Pacing pacing, FrameSplit& split,
                       std::function<void()> update, std::function<const engine::DrawList&()> draw)
    : renderer_(renderer),
      pacing_(pacing),
      split_(split),
      update_(std::move(update)),
      draw_(std::move(draw)) {}

void WholeFrame::operator()() {
  if (pacing_ == Pacing::kTimeToSpare || !list_) Build();
  split_.Upload(renderer_, *list_);
  split_.Add(&FrameSplit::submission, [&] {
    renderer_.Clear(engine::kBlack);
    renderer_.Draw(*list_);
    renderer_.Flush();
  });
  if (pacing_ == Pacing::kOverlapped) Build();
}

void WholeFrame::Build() {
  const double own = MillisecondsOf([&] {
    split_.Add(&FrameSplit::update, [this] { update_(); });
    split_.Add(&FrameSplit::drawList, [&] { list_ = &draw_(); });
  });
  split_.own.push_back(own);
}

void SdlTarget::Compare(benchmark::State& state, const std::function<void()>& engineFrame,
                        const std::function<void()>& bareFrame, FrameSplit* split) const {
  double presenting = 0;
  const auto timeOf = [&](const std::function<void()>& frame, double& present) {
    return MillisecondsOf([&] {
      frame();
      present += MillisecondsOf([this] { Present(); });
    });
  };
  // The first of each loads its textures.
  double ignored = 0;
  timeOf(engineFrame, ignored);
  timeOf(bareFrame, ignored);
  if (split) *split = {};

  double engineTime = 0;
  double bareTime = 0;
  for ([[maybe_unused]] auto iteration : state) {
    engineTime += timeOf(engineFrame, presenting);
    bareTime += timeOf(bareFrame, ignored);
  }
  state.counters["engine_ms"] = {engineTime, benchmark::Counter::kAvgIterations};
  state.counters["bare_ms"] = {bareTime, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = engineTime / bareTime;
  state.counters["exposed_ms"] = {engineTime - bareTime, benchmark::Counter::kAvgIterations};
  if (split) {
    split->submission += presenting;
    Report(state, *split);
  }
  state.SetLabel(RendererName());
}

std::string SdlTarget::RendererName() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(Get(), &info);
  std::string name = info.name;
  // SDL names only the interface; which OpenGL it is, software or a card, is OpenGL's to say.
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (name.starts_with("opengl") && getString && getString(kGlRenderer)) {
    name += std::string(" (") + reinterpret_cast<const char*>(getString(kGlRenderer)) + ")";
  }
  return name;
}

void SdlTarget::Present() const {
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(Get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  SDL_RenderPresent(Get());
}

}  // namespace bench
