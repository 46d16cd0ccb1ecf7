#include "engine/window/window.h"

#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>
#include <utility>

#include "engine/app.h"
#include "engine/audio/mixer_audio_device.h"
#include "engine/core/errors.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/mesh.h"
#include "engine/draw/picture.h"
#include "engine/draw/renderer.h"
#include "engine/text/font_library.h"
#include "engine/time/time.h"
#include "engine/ui/text_field.h"
#include "engine/window/frame_pacing.h"
#include "engine/window/input_feeder.h"
#include "engine/window/stage.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr float kPortraitAspect = 564.0f / 960;
// Leaves room for the title bar.
constexpr float kShareOfDesktopHeight = 8.0f / 9;
constexpr int kMinWidthPoints = 282;
constexpr int kMinHeightPoints = 480;
constexpr float kIconPixels = 128;
constexpr std::chrono::milliseconds kBackgroundWait{200};
constexpr int kDefaultFrameRate = 60;
// No frame takes this long: the machine slept, or the process was stopped.
constexpr double kAbsenceSeconds = 10;

// A signal handler can reach nothing but a global.
volatile std::sig_atomic_t quitSignalled = 0;

struct SizeWish {
  std::optional<Vec2> points;
};

void CatchQuitSignals() {
  quitSignalled = 0;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    std::signal(signal, [](int) { quitSignalled = 1; });
  }
}

void RequireAssets(const std::filesystem::path& folder) {
  const auto require = [&](const std::string& name) {
    if (std::filesystem::exists(folder / name)) return;
    throw FatalError(fmt::format("The file {} is missing. ./play.sh builds it again.",
                                 (folder / name).string()));
  };
  require("manifest.txt");
  std::ifstream manifest(folder / "manifest.txt");
  for (std::string name; std::getline(manifest, name);) require(name);
}

// Without a display SDL falls back on drivers that show nothing; they count only when asked for.
bool HasDisplay(const SdlSubsystem& video) {
  if (!video.Started()) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver != "offscreen" && driver != "dummy") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

Bitmap DrawIcon(Sprite sprite) {
  const Vec2 size{kIconPixels, kIconPixels};
  const float scale = kIconPixels / std::max(sprite.Size().x, sprite.Size().y);
  DrawList list;
  list.Begin(size, kClear);
  list.SetArtScale(scale);
  list.AddSprite(sprite, Affine::From(size / 2, {scale, scale}), Rect::Around({}, sprite.Size()),
                 kWhite);
  return RenderPicture(list);
}

// PELLMOOR_SLOW_FRAMES, in milliseconds: what a frame's work takes at least, as on a machine too
// slow for the frame rate.
SteadyClock::duration SlowFrames() {
  const char* milliseconds = std::getenv("PELLMOOR_SLOW_FRAMES");
  return std::chrono::milliseconds(milliseconds ? std::atoi(milliseconds) : 0);
}

}  // namespace

class Window::Host {
 public:
  Host(App& app, const std::string& title, Sprite icon) : app_(app) {
    if (!HasDisplay(video_)) throw FatalError("There is no display to open the window on.");
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 room = ToVec2(desktop.w, desktop.h);
    const float height = std::min(room.y * kShareOfDesktopHeight, room.x / kPortraitAspect);
    window_.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(std::lround(height * kPortraitAspect)),
                         static_cast<int>(std::lround(height)),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (window_) target_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!target_) throw FatalError(fmt::format("The window cannot be opened: {}", SDL_GetError()));
    renderer_.emplace(*target_);

    SDL_SetWindowMinimumSize(window_.get(), kMinWidthPoints, kMinHeightPoints);
    SDL_SetWindowIcon(window_.get(), ViewAsSurface(DrawIcon(icon)).get());
    SDL_ShowWindow(window_.get());
    FollowWindowSize();
  }

  void Run() {
    lastSeen_ = Time::RealtimeSinceStartup();
    while (!closed_ && !quitSignalled && !app_.IsQuitRequested()) {
      NoticeAbsence();
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
      if (app_.IsInBackground()) {
        // Not SDL_WaitEvent, which polls a thousand times a second while no window is shown.
        std::this_thread::sleep_for(kBackgroundWait);
        continue;
      }
      pacing_.Turn(*this, FrameRate());
    }
    app_.Quit();
  }

  // The steps of a turn of the loop, as FramePacing takes them.
  void Work() {
    const SteadyClock::time_point began = SteadyClock::now();
    FollowWindowSize();
    app_.Frame();
    FollowWishes();
    if (slowFrames_ > SteadyClock::duration::zero()) {
      std::this_thread::sleep_until(began + slowFrames_);
    }
    Draw();
  }
  void Show() { SDL_RenderPresent(target_.get()); }
  static SteadyClock::time_point Now() { return SteadyClock::now(); }
  static void SleepUntil(SteadyClock::time_point due) { std::this_thread::sleep_until(due); }

 private:
  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_RENDER_DEVICE_RESET) renderer_.emplace(*target_);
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

  // Nothing warns of the machine's sleep, so the game hears of it afterwards, backdated.
  void NoticeAbsence() {
    const double now = Time::RealtimeSinceStartup();
    const double away = now - std::exchange(lastSeen_, now);
    if (away < kAbsenceSeconds || app_.IsInBackground()) return;
    app_.ReturnFromSleep(away);
  }

  void FollowWindowSize() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(target_.get(), &width, &height);
    if (ToVec2(width, height) == pixels_ || width < 1 || height < 1) return;
    pixels_ = ToVec2(width, height);
    stage_ = StageIn(pixels_);
    SDL_GetWindowSize(window_.get(), &width, &height);
    input_.SetGeometry(ToVec2(width, height), pixels_, stage_);
    app_.SetScreenSize(stage_.Size());
    surround_.Begin(pixels_, kClear);
    DrawSurround(surround_, pixels_, stage_);
  }

  void FollowWishes() {
    if (const bool typing = TextField::IsAnyFocused(); typing != SDL_IsTextInputActive()) {
      typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    app_.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    if (const auto size = std::exchange(State<SizeWish>().points, std::nullopt)) {
      SDL_SetWindowFullscreen(window_.get(), 0);
      SDL_SetWindowSize(window_.get(), static_cast<int>(size->x), static_cast<int>(size->y));
    }
  }

  void Draw() {
    app_.Draw(frame_);
    renderer_->Clear(frame_.mesh().Background());
    renderer_->Draw(frame_, static_cast<int>(stage_.min.x),
                    static_cast<int>(pixels_.y - stage_.max.y));
    renderer_->Draw(surround_);
  }

  int FrameRate() const {
    return app_.targetFrameRate > 0 ? app_.targetFrameRate : kDefaultFrameRate;
  }

  App& app_;
  SdlSubsystem video_{SDL_INIT_VIDEO};
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> target_;
  std::optional<Renderer> renderer_;
  InputFeeder input_;
  DrawList frame_;
  DrawList surround_;
  Vec2 pixels_;
  Rect stage_;
  FramePacing pacing_{SteadyClock::now()};
  double lastSeen_ = 0;
  bool closed_ = false;
  // The least that a frame's work takes, to try the loop behind its frame rate.
  SteadyClock::duration slowFrames_ = SlowFrames();
};

Window::Window(App& app, const std::string& title, const std::string& iconSprite) {
  RequireAssets(app.AssetFolder());
  FontLibrary::Instance().RequireAll();
  CatchQuitSignals();
  SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  host_ = std::make_unique<Host>(app, title, Sprite(iconSprite));
  if (auto speakers = OpenMixerAudioDevice()) Provide<AudioDevice>(std::move(speakers));
}

Window::~Window() = default;

void Window::Run() { host_->Run(); }

void Window::RequestSize(Vec2 points) { State<SizeWish>().points = points; }

void Window::ShowMessage(const std::string& title, const std::string& text) {
  fmt::print(stderr, "{}: {}\n", title, text);
  if (const SdlSubsystem video(SDL_INIT_VIDEO); HasDisplay(video)) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
  }
}

}  // namespace engine
