/*
 * Opens the desktop window and drives the App in real time until something ends the loop. The
 * Window's constructor checks assets and fonts, sets SDL's hints and only then makes the Host,
 * which starts video, creates the window and its renderer and hands them to a WindowTurn.
 * Host::Run polls events through that turn and passes itself to FramePacing, which calls back
 * Work, Show, Now and SleepUntil. Signal handlers share just the flag quitSignalled with the loop.
 */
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
#include "engine/draw/picture.h"
#include "engine/text/font_library.h"
#include "engine/time/time.h"
#include "engine/window/frame_pacing.h"
#include "engine/window/window_turn.h"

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

void CatchQuitSignals() {
  quitSignalled = 0;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // Sets a flag and no more, since little else is allowed in a signal handler; Run reads it once
    // a turn.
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
  // This comes first because SDL names no driver, but returns a null pointer, before video has
  // started.
  if (!video.Started()) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver != "offscreen" && driver != "dummy") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

Bitmap DrawIcon(Sprite sprite) {
  const Vec2 size{kIconPixels, kIconPixels};
  // The longer side fills the icon: a sprite of 256 by 128 is scaled by 0.5 and leaves a margin
  // above and below.
  const float scale = kIconPixels / std::max(sprite.Size().x, sprite.Size().y);
  DrawList list;
  list.Begin(size, kClear);
  list.SetArtScale(scale);
  list.AddSprite(sprite, Affine::From(size / 2, {scale, scale}), Rect::Around({}, sprite.Size()),
                 kWhite);
  return RenderPicture(list);
}

}  // namespace

class Window::Host {
 public:
  Host(App& app, const std::string& title, Sprite icon) : app_(app) {
    if (!HasDisplay(video_)) throw FatalError("There is no display to open the window on.");
    // Kept where SDL cannot tell the desktop's bounds. With 1920 by 1080 the window's height comes
    // to 960 and its width to 564.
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

    SDL_SetWindowMinimumSize(window_.get(), kMinWidthPoints, kMinHeightPoints);
    // The bitmap and the surface that views it last only to the end of this statement, which is
    // enough because SDL keeps its own copy of the icon.
    SDL_SetWindowIcon(window_.get(), ViewAsSurface(DrawIcon(icon)).get());
    SDL_ShowWindow(window_.get());
    turn_.emplace(app_, *window_, *target_);
  }

  void Run() {
    lastSeen_ = Time::RealtimeSinceStartup();
    while (!turn_->Closed() && !quitSignalled && !app_.IsQuitRequested()) {
      NoticeAbsence();
      if (!turn_->PollEvents()) {
        // Not SDL_WaitEvent, which polls a thousand times a second while no window is shown.
        std::this_thread::sleep_for(kBackgroundWait);
        continue;
      }
      // After a long wait the due time lies far behind, and Advance moves it to a period before
      // now, so the loop does not run a burst of frames.
      pacing_.Turn(*this, FrameRate());
    }
    app_.Quit();
  }

  // The steps of a turn of the loop, as FramePacing takes them.
  void Work() { turn_->Work(); }
  void Show() { turn_->Show(); }
  static SteadyClock::time_point Now() { return SteadyClock::now(); }
  static void SleepUntil(SteadyClock::time_point due) { std::this_thread::sleep_until(due); }

 private:
  // Nothing warns of the machine's sleep, so the game hears of it afterwards, backdated.
  void NoticeAbsence() {
    const double now = Time::RealtimeSinceStartup();
    // lastSeen_ moves on at every turn, in the background too, so only a single long gap counts:
    // from 100 to 700 seconds gives 600.
    const double away = now - std::exchange(lastSeen_, now);
    if (away < kAbsenceSeconds || app_.IsInBackground()) return;
    app_.ReturnFromSleep(away);
  }

  int FrameRate() const {
    return app_.targetFrameRate > 0 ? app_.targetFrameRate : kDefaultFrameRate;
  }

  App& app_;
  // Members are destroyed in reverse order: the turn, the renderer, the window, then video, each
  // before what it depends on.
  SdlSubsystem video_{SDL_INIT_VIDEO};
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> target_;
  // Made once the window shows, and gone before it.
  std::optional<WindowTurn> turn_;
  FramePacing pacing_{SteadyClock::now()};
  double lastSeen_ = 0;
};

Window::Window(App& app, const std::string& title, const std::string& iconSprite) {
  RequireAssets(app.AssetFolder());
  FontLibrary::Instance().RequireAll();
  CatchQuitSignals();
  SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
  // Otherwise SDL would send touches as mouse events as well, and InputFeeder would feed them
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The hints have to be set by now, because Host starts video and creates the window.
  host_ = std::make_unique<Host>(app, title, Sprite(iconSprite));
  // Failing to open the sound is no error; the AudioDevice then stays as it was.
  if (auto speakers = OpenMixerAudioDevice()) Provide<AudioDevice>(std::move(speakers));
}

Window::~Window() = default;

void Window::Run() { host_->Run(); }

void Window::RequestSize(Vec2 points) { WindowTurn::RequestSize(points); }

void Window::ShowMessage(const std::string& title, const std::string& text) {
  fmt::print(stderr, "{}: {}\n", title, text);
  // Starts video for itself, since a message may come before a Window exists or after one failed
  // to open.
  if (const SdlSubsystem video(SDL_INIT_VIDEO); HasDisplay(video)) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
  }
}

}  // namespace engine
