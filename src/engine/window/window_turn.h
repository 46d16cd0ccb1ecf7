// One turn of the window's loop, all but its pacing: the events that have come, the window's size,
// the App's frame, the wishes that the App has of the window, and the drawing. The Window takes
// these turns in real time; the benchmarks take the very same ones beside SDL alone and time each
// part, so that what they measure cannot drift from what the player's window runs.
#pragma once

#include <SDL.h>

#include <chrono>
#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/renderer.h"
#include "engine/window/input_feeder.h"

namespace engine {

class App;

class WindowTurn {
 public:
  // The parts of a turn, in the order in which they run, for whoever times them.
  enum class Part { kEvents, kWindow, kUpdate, kDrawList, kUploads, kSubmission };

  // The window, its renderer and the App must outlive the turn. `frame` is the App's own frame
  // unless it says otherwise, as where a virtual clock has to move first.
  WindowTurn(App& app, SDL_Window& window, SDL_Renderer& target, std::function<void()> frame = {});

  // Leaves full screen and takes this size, in points, after the frame.
  static void RequestSize(Vec2 points);

  // Hands the App the events that have come. False while the App is in the background, where the
  // loop waits for it to return rather than take a turn.
  bool PollEvents();
  bool Closed() const { return closed_; }

  // Builds the frame and hands it to SDL. `time(part, step)` runs each part's step, and may time
  // it.
  template <class Time>
  void Work(Time&& time) {
    const std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
    Build(time);
    HoldBack(began);
    Submit(time);
  }
  void Work() { Work(Untimed{}); }

  // The two halves of Work: the App's frame and its draw list, then the drawing of that list.
  template <class Time>
  void Build(Time&& time) {
    time(Part::kWindow, [this] { FollowWindowSize(); });
    time(Part::kUpdate, [this] { frame_(); });
    time(Part::kWindow, [this] { FollowWishes(); });
    time(Part::kDrawList, [this] { BuildDrawList(); });
  }
  template <class Time>
  void Submit(Time&& time) {
    time(Part::kUploads, [this] { renderer_->Upload(list_); });
    time(Part::kSubmission, [this] { DrawFrame(); });
  }

  // Puts the frame on screen, which may wait for the display's refresh.
  void Show() { SDL_RenderPresent(&target_); }

  Renderer& renderer() { return *renderer_; }
  // The App's part of the frame built last, without the surround.
  const DrawList& list() const { return list_; }

 private:
  struct Untimed {
    template <class Step>
    void operator()(Part /*part*/, Step&& step) const {
      step();
    }
  };

  void Handle(const SDL_Event& event);
  void FollowWindowSize();
  void FollowWishes();
  void BuildDrawList();
  // Waits out what is left of the least time that a frame's work is to take.
  void HoldBack(std::chrono::steady_clock::time_point began) const;
  void DrawFrame();

  App& app_;
  SDL_Window& window_;
  SDL_Renderer& target_;
  std::function<void()> frame_;
  std::optional<Renderer> renderer_;
  InputFeeder input_;
  DrawList list_;
  DrawList surround_;
  Vec2 pixels_;
  Rect stage_;
  bool closed_ = false;
  // The least that a frame's work takes, to try the loop behind its frame rate.
  std::chrono::steady_clock::duration slowFrames_;
};

}  // namespace engine
