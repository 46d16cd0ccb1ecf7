// The window's beat. Frames are due at a steady rate; a loop that falls behind starts again from
// the present instead of hurrying to catch up. Where the display's refresh already holds the loop
// back, the frames are never early and nothing sleeps.
//
// It also settles when a frame that has been handed to the driver is shown. With time to spare, at
// once, as soon as it is drawn. A loop that is behind builds the next frame first and shows this
// one after, so that the driver draws while the game works, as it would on a graphics card.
#pragma once

#include <algorithm>
#include <chrono>

namespace engine {

class FramePacing {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacing(Clock::time_point start) : due_(start) {}

  // Whether the frame now being finished is late for its turn.
  bool IsBehind(Clock::time_point now, int framesPerSecond) const {
    return now >= due_ + PeriodOf(framesPerSecond);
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
