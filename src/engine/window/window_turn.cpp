/*
 * Carries out the steps of one turn: PollEvents hands events to the App and the InputFeeder, then
 * Build and Submit run the private steps. FollowWindowSize runs before the App's frame, so that
 * the frame sees the current stage; FollowWishes runs after it, so that wishes made during the
 * frame are met in the same turn. pixels_ and stage_ hold the geometry that input, the App's
 * screen size and the drawing share.
 */
#include "engine/window/window_turn.h"

#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/app.h"
#include "engine/core/state.h"
#include "engine/draw/mesh.h"
#include "engine/ui/text_field.h"
#include "engine/window/stage.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A size that the game asked the window to take, after the frame.
struct SizeWish {
  // One slot, so the last request before FollowWishes wins.
  std::optional<Vec2> points;
};

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// PELLMOOR_SLOW_FRAMES, in milliseconds: what a frame's work takes at least, as on a machine too
// slow for the frame rate.
SteadyClock::duration SlowFrames() {
  const char* milliseconds = std::getenv("PELLMOOR_SLOW_FRAMES");
  // Unset or not a number gives 0, which turns HoldBack off.
  return std::chrono::milliseconds(milliseconds ? std::atoi(milliseconds) : 0);
}

}  // namespace

WindowTurn::WindowTurn(App& app, SDL_Window& window, SDL_Renderer& target,
                       std::function<void()> frame)
    : app_(app),
      window_(window),
      target_(target),
      frame_(frame ? std::move(frame) : [&app] { app.Frame(); }),
      renderer_(std::in_place, target),
      slowFrames_(SlowFrames()) {
  // The first events are polled before any Work, so the geometry has to be known already.
  FollowWindowSize();
}

void WindowTurn::RequestSize(Vec2 points) { State<SizeWish>().points = points; }

bool WindowTurn::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  return !app_.IsInBackground();
}

void WindowTurn::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) closed_ = true;
  // Textures are lost with the device, so the Renderer is made anew.
  if (event.type == SDL_RENDER_DEVICE_RESET) renderer_.emplace(target_);
  if (event.type == SDL_WINDOWEVENT) {
    const int what = event.window.event;
    if (what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN) {
      app_.EnterBackground();
    } else if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED ||
               what == SDL_WINDOWEVENT_SHOWN) {
      app_.EnterForeground();
    }
  }
  if (!app_.IsInBackground()) input_.Feed(event);
}

void WindowTurn::FollowWindowSize() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&target_, &width, &height);
  // An unchanged size costs nothing more, and an empty one keeps the last geometry.
  if (ToVec2(width, height) == pixels_ || width < 1 || height < 1) return;
  pixels_ = ToVec2(width, height);
  stage_ = StageIn(pixels_);
  SDL_GetWindowSize(&window_, &width, &height);
  input_.SetGeometry(ToVec2(width, height), pixels_, stage_);
  app_.SetScreenSize(stage_.Size());
  surround_.Begin(pixels_, kClear);
  DrawSurround(surround_, pixels_, stage_);
}

void WindowTurn::FollowWishes() {
  if (const bool typing = TextField::IsAnyFocused(); typing != SDL_IsTextInputActive()) {
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  app_.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  // Taking the wish out applies it once and leaves the player free to resize afterwards.
  if (const auto size = std::exchange(State<SizeWish>().points, std::nullopt)) {
    SDL_SetWindowFullscreen(&window_, 0);
    SDL_SetWindowSize(&window_, static_cast<int>(size->x), static_cast<int>(size->y));
  }
}

void WindowTurn::BuildDrawList() { app_.Draw(list_); }

void WindowTurn::HoldBack(SteadyClock::time_point began) const {
  // With 50 ms set and 20 ms spent building, this sleeps for 30; after 60 it returns at once.
  if (slowFrames_ > SteadyClock::duration::zero()) {
    std::this_thread::sleep_until(began + slowFrames_);
  }
}

void WindowTurn::DrawFrame() {
  renderer_->Clear(list_.mesh().Background());
  // SDL counts from the top and the stage from the bottom, so the second offset is the gap above
  // the stage.
  renderer_->Draw(list_, static_cast<int>(stage_.min.x),
                  static_cast<int>(pixels_.y - stage_.max.y));
  renderer_->Draw(surround_);
}

}  // namespace engine
