/*
 * Sets up the shared services when an App is built, steps them in a fixed order in Frame and
 * clears them at the end. Engine code that asks for the Clock gets a wrapper around the one in the
 * options, so ReturnFromSleep can shift its readings for a moment. Two flags, for background and
 * quit, hold frames back and keep a repeated call from sending its notices again.
 */
#include "engine/app.h"

#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/draw/draw_list.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/update_loop.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/world/camera.h"
#include "engine/world/world_renderer.h"

namespace engine {
namespace {

struct Running {
  App* app = nullptr;
};

// The registry owns what it holds, and the clock is only lent.
class LentClock : public Clock {
 public:
  explicit LentClock(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

  std::int64_t MonotonicTicks() const override { return clock_->MonotonicTicks() - lagTicks; }
  DateTime UtcNow() const override { return {clock_->UtcNow().ticks - lagTicks}; }
  DateTime LocalNow() const override { return {clock_->LocalNow().ticks - lagTicks}; }

  std::int64_t lagTicks = 0;

 private:
  std::shared_ptr<Clock> clock_;
};

// The kept nodes hear first: they hold the services that the scene's components lean on.
template <class... Args>
void NotifyComponents(void (Component::*notice)(Args...), Args... args) {
  for (const Node* root : {&Scenes::Persistent(), &Scenes::Root()}) {
    for (Component* component : root->GetAllInChildren<Component>()) {
      // Tested right before the call, so a component that an earlier notice switched off hears
      // nothing.
      if (!component->node().ActiveInHierarchy()) continue;
      Guarded(component, [&] { (component->*notice)(args...); });
    }
  }
}

}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {
  if (!options_.clock) options_.clock = std::make_shared<SystemClock>();
  if (options_.assets.empty()) {
    options_.assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  }
  State<Running>().app = this;
  Provide<Clock>(std::make_unique<LentClock>(options_.clock));
  Random::Stream() = RandomStream(options_.seed);
  Time::Start();
}

App::~App() {
  // The scenes go first, while the registry still holds the services that a dying component may
  // use.
  Scenes::DestroyAll();
  registry_.Clear();
}

App& App::Current() { return *State<Running>().app; }

void App::Frame() {
  if (inBackground_ || hasQuit_) return;
  Time::BeginFrame();
  Scenes::ContinueLoading();
  Input::BeginFrame();

  UpdateLoop& loop = UpdateLoop::Get();
  // Time short of a full step is carried over. If the step were 0.02 s and 0.05 s were owed, two
  // steps would run and 0.01 s would wait for the next frame.
  for (fixedTimeOwed_ += Time::Delta(); fixedTimeOwed_ >= Time::kFixedDelta;
       fixedTimeOwed_ -= Time::kFixedDelta) {
    loop.Run(UpdateLoop::kFixedUpdate);
  }
  loop.Run(UpdateLoop::kUpdate);
  RunRoutines();
  RunTweens();
  loop.Run(UpdateLoop::kLateUpdate);
  LayoutGroup::RebuildChanged();
  Scenes::FreeBuried();
}

void App::Draw(DrawList& list) {
  const Camera* camera = Camera::Main();
  list.Begin(ScreenSize(), camera ? camera->background : kBlack);
  if (camera) WorldRenderer::DrawAll(*camera, list);
  Canvas::DrawAll(list);
}

void App::EnterBackground() {
  if (inBackground_ || hasQuit_) return;
  // Set before any handler runs, so a handler that calls this again returns at once.
  inBackground_ = true;
  Input::CancelAll();
  Guarded(nullptr, OnLeaving);
  NotifyComponents(&Component::OnApplicationFocus, false);
  NotifyComponents(&Component::OnApplicationPause, true);
  Guarded(nullptr, OnLeft);
}

void App::EnterForeground() {
  if (!inBackground_ || hasQuit_) return;
  inBackground_ = false;
  Time::SkipAbsence();
  Guarded(nullptr, OnReturning);
  NotifyComponents(&Component::OnApplicationPause, false);
  NotifyComponents(&Component::OnApplicationFocus, true);
}

void App::ReturnFromSleep(double seconds) {
  // The cast throws std::bad_cast if another Clock has been provided since the constructor ran.
  auto& clock = dynamic_cast<LentClock&>(Use<Clock>());
  clock.lagTicks = static_cast<std::int64_t>(seconds * DateTime::kTicksPerSecond);
  EnterBackground();
  // Reset between the two calls: after a sleep of 90 seconds the leaving handlers read a clock 90
  // seconds back, the returning ones the present time. If the App was already in the background,
  // only the return is announced.
  clock.lagTicks = 0;
  EnterForeground();
}

void App::Quit() {
  if (std::exchange(hasQuit_, true)) return;
  Guarded(nullptr, OnLeaving);
  NotifyComponents(&Component::OnApplicationQuit);
  Guarded(nullptr, OnLeft);
}

void App::SetScreenSize(Vec2 pixels) {
  if (pixels.x < 1 || pixels.y < 1) return;
  options_.screenSize = pixels;
  Canvas::FitAllToScreen();
}

}  // namespace engine
