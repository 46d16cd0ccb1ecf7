/*
 * Keeps the engine's time in one TimeData and moves it on in BeginFrame, by the difference between
 * two readings of the monotonic clock. Start must come before the first BeginFrame, since it takes
 * the first reading. Between frames the time getters work from stored values, apart from
 * RealtimeSinceStartup, which reads the clock anew.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/core/state.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

struct TimeData {
  std::int64_t startTicks = 0;
  std::int64_t lastFrameTicks = 0;
  std::int64_t frameCount = 0;
  double now = 0;
  double unscaledNow = 0;
  double sceneLoadTime = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
};

TimeData& Data() { return State<TimeData>(); }
std::int64_t NowTicks() { return Use<Clock>().MonotonicTicks(); }
double ToSeconds(std::int64_t ticks) {
  return static_cast<double>(ticks) / DateTime::kTicksPerSecond;
}

}  // namespace

float Time::Delta() { return Data().delta; }
float Time::UnscaledDelta() { return Data().unscaledDelta; }
double Time::Now() { return Data().now; }
double Time::UnscaledNow() { return Data().unscaledNow; }
double Time::SinceSceneLoad() { return Data().now - Data().sceneLoadTime; }
double Time::RealtimeSinceStartup() { return ToSeconds(NowTicks() - Data().startTicks); }
std::int64_t Time::FrameCount() { return Data().frameCount; }
float Time::Scale() { return Data().scale; }
// A negative scale would make Now run backwards.
void Time::SetScale(float scale) { Data().scale = std::max(scale, 0.0f); }

void Time::Start() { Data().startTicks = Data().lastFrameTicks = NowTicks(); }

void Time::BeginFrame() {
  TimeData& data = Data();
  const std::int64_t ticks = NowTicks();
  // After a hitch of 2 seconds this is a third of a second, and the rest is dropped, as the next
  // frame counts from ticks.
  const double elapsed = std::min<double>(ToSeconds(ticks - data.lastFrameTicks), kMaxDelta);
  data.lastFrameTicks = ticks;
  data.unscaledDelta = static_cast<float>(elapsed);
  data.delta = data.unscaledDelta * data.scale;
  data.unscaledNow += elapsed;
  data.now += elapsed * data.scale;
  ++data.frameCount;
}

// The next frame counts from here, so the time before this call adds nothing to it.
void Time::SkipAbsence() { Data().lastFrameTicks = NowTicks(); }
void Time::MarkSceneLoad() { Data().sceneLoadTime = Data().now; }

}  // namespace engine
