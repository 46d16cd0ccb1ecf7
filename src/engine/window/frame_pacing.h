// The window's beat. Frames are due at a steady rate; a loop that falls behind starts again from
// the present instead of hurrying to catch up. Where the display's refresh already holds the loop
// back, the frames are never early and nothing sleeps.
//
// Each frame is shown as soon as it is drawn, before the next one begins. Building the next frame
// while the driver draws the last would show every frame only after the next one's work: where the
// display's refresh paces the loop, a refresh later at the same frame rate, and where the drawing
// shares the processor with the game, for hardly a frame more.
#pragma once

#include <algorithm>
#include <chrono>

namespace engine {

class FramePacing {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacing(Clock::time_point start) : due_(start) {}

  // One turn of the loop. The loop's Work builds and hands over a frame, Show puts it on screen,
  // which may wait for the display's refresh, and SleepUntil waits for the next frame's turn.
  template <class Loop>
  void Turn(Loop& loop, int framesPerSecond) {
    loop.Work();
    loop.Show();
    loop.SleepUntil(Advance(loop.Now(), framesPerSecond));
  }

  // The time of the next frame, to sleep until: a period after the last, or after now less a
  // period where that is later.
  Clock::time_point Advance(Clock::time_point now, int framesPerSecond) {
    const Clock::duration period = PeriodOf(framesPerSecond);
    due_ = std::max(due_ + period, now - period);
    return due_;
  }

 private:
  static Clock::duration PeriodOf(int framesPerSecond) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / framesPerSecond;
  }

  Clock::time_point due_;
};

}  // namespace engine
