/*
 * Sorts the device by megabytes of memory and sets the app's target frame rate to match.
 * DeviceLevel is the one place where the level is worked out, and it keeps the result in engine
 * state; the weak-device test and the choice of frame rate both ask it.
 */
#include "foundation/startup/graphic_quality_controller.h"

#include "engine/app.h"
#include "platform/device/device.h"

namespace foundation {
namespace {

using Level = GraphicQualityController::DeviceLevelEnum;

constexpr int kMidFromMegabytes = 1536;
constexpr int kMidToMegabytes = 2048;
constexpr int kHighFromMegabytes = 4096;
constexpr int kWeakFrameRate = 30;
constexpr int kFullFrameRate = 60;

struct KnownLevel {
  Level level = Level::NONE;
};

// Both ends of the gap are open: 2048 is MID, 3000 is NONE and 4096 is HIGH.
Level LevelOf(int megabytes) {
  if (megabytes < kMidFromMegabytes) return Level::LOW;
  if (megabytes <= kMidToMegabytes) return Level::MID;
  return megabytes >= kHighFromMegabytes ? Level::HIGH : Level::NONE;
}

}  // namespace

Level GraphicQualityController::DeviceLevel() {
  Level& level = engine::State<KnownLevel>().level;
  // NONE also means not yet worked out, so a device in the gap has its memory read again on each
  // call.
  if (level == Level::NONE) level = LevelOf(platform::ThisDevice().MemoryMegabytes());
  return level;
}

bool GraphicQualityController::IsWeakDevice() {
  const Level level = DeviceLevel();
  return level == Level::LOW || level == Level::MID;
}

void GraphicQualityController::ChangeFrameRateByModel() {
  // A device in the gap keeps whatever frame rate is already set.
  if (DeviceLevel() == Level::NONE) return;
  ChangeFrameRate(IsWeakDevice() ? kWeakFrameRate : kFullFrameRate);
}

void GraphicQualityController::ChangeFrameRate(int targetFrameRate) {
  engine::App::Current().targetFrameRate = targetFrameRate;
}

}  // namespace foundation
