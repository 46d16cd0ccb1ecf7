/*
 * Times the engine's frame beside a baseline in one window and reports where the engine's time
 * went. Compare runs the two in turn and ends each with Present. When the engine's side is a
 * WholeFrame, its parts go through Time into the FrameSplit; Compare has to be given that same
 * split, since it clears the warm-up from it, adds the presents and hands it to Report.
 */
#include "bench/sdl_target.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace bench {
namespace {

void Report(benchmark::State& state, FrameSplit& split) {
  const auto perFrame = [&](double total) {
    return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
  };
  state.counters["window_ms"] = perFrame(split.window);
  state.counters["update_ms"] = perFrame(split.update);
  state.counters["draw_list_ms"] = perFrame(split.drawList);
  state.counters["uploads_ms"] = perFrame(split.uploads);
  state.counters["uploaded_kB"] = perFrame(split.uploadedBytes / 1024);
  state.counters["submission_ms"] = perFrame(split.submission);
  std::vector<double>& own = split.own;
  // An engine frame that is no WholeFrame leaves this empty, with nothing to index.
  if (own.empty()) return;
  std::ranges::sort(own);
  state.counters["own_median_ms"] = own[own.size() / 2];
  // With 200 frames this is index 198, the second slowest.
  state.counters["own_p99_ms"] = own[own.size() * 99 / 100];
}

}  // namespace

void WholeFrame::operator()() {
  // Own is a running total, so the difference is this frame's share.
  const double before = split_.Own();
  const auto time = [this](engine::WindowTurn::Part part, const std::function<void()>& step) {
    Time(part, step);
  };
  Time(engine::WindowTurn::Part::kEvents, [this] { turn_.PollEvents(); });
  if (pacing_ == Pacing::kTimeToSpare) {
    turn_.Work(time);
  } else {
    // The first call has no earlier frame to submit, so it builds one extra. In Compare that call
    // is the warm-up, whose split is thrown away.
    if (!std::exchange(built_, true)) turn_.Build(time);
    turn_.Submit(time);
    turn_.Build(time);
  }
  split_.own.push_back(split_.Own() - before);
}

void WholeFrame::Time(engine::WindowTurn::Part part, const std::function<void()>& step) {
  using Part = engine::WindowTurn::Part;
  switch (part) {
    case Part::kEvents:
    case Part::kWindow:
      return split_.Add(&FrameSplit::window, step);
    case Part::kUpdate:
      return split_.Add(&FrameSplit::update, step);
    case Part::kDrawList:
      return split_.Add(&FrameSplit::drawList, step);
    case Part::kUploads: {
      // The renderer's bytes are a running total too.
      const std::int64_t before = turn_.renderer().uploads().bytes;
      split_.Add(&FrameSplit::uploads, step);
      split_.uploadedBytes += static_cast<double>(turn_.renderer().uploads().bytes - before);
      return;
    }
    case Part::kSubmission:
      // Handed to the driver at once, so that the split can tell the handing over from the wait in
      // the present; the window leaves both to the present.
      return split_.Add(&FrameSplit::submission, [&] {
        step();
        turn_.renderer().Flush();
      });
  }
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
  // Drops the warm-up's times but keeps the object, which the WholeFrame refers to.
  if (split) *split = {};

  double engineTime = 0;
  double bareTime = 0;
  for ([[maybe_unused]] auto iteration : state) {
    engineTime += timeOf(engineFrame, presenting);
    // Only the engine's presents are wanted for the split.
    bareTime += timeOf(bareFrame, ignored);
  }
  state.counters["engine_ms"] = {engineTime, benchmark::Counter::kAvgIterations};
  state.counters["bare_ms"] = {bareTime, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = engineTime / bareTime;
  state.counters["exposed_ms"] = {engineTime - bareTime, benchmark::Counter::kAvgIterations};
  if (split) {
    // The present holds the wait for the drawing, which counts as submission and must be in before
    // Report reads it.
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
  // Also true of SDL's OpenGL ES renderers, named opengles and opengles2.
  if (name.starts_with("opengl") && getString && getString(kGlRenderer)) {
    name += std::string(" (") + reinterpret_cast<const char*>(getString(kGlRenderer)) + ")";
  }
  return name;
}

void SdlTarget::Present() const {
  // Reading a pixel back makes the driver finish the drawing first. It comes before the present,
  // after which the back buffer's content is no longer defined.
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(Get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  SDL_RenderPresent(Get());
}

}  // namespace bench
