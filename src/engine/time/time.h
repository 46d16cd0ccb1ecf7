// Engine time, in seconds. It advances once a frame, follows the time scale and stands still while
// the game is in the background; only RealtimeSinceStartup does none of that.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr float kFixedDelta = 0.02f;
  // A longer frame counts as this long, so that a hitch does not throw everything forward.
  static constexpr float kMaxDelta = 1.0f / 3;

  static float Delta();
  static float UnscaledDelta();
  static double Now();
  static double UnscaledNow();
  static double SinceSceneLoad();
  static double RealtimeSinceStartup();
  static std::int64_t FrameCount();

  static float Scale();
  static void SetScale(float scale);

 private:
  friend class App;
  friend class Scenes;
  static void Start();
  static void BeginFrame();
  static void SkipAbsence();
  static void MarkSceneLoad();
};

}  // namespace engine
