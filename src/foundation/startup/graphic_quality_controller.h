// Sorts the device into a level by its memory. Weak devices run at half the frame rate and go
// without some decoration.
#pragma once

namespace foundation {

class GraphicQualityController {
 public:
  enum class DeviceLevelEnum { NONE, LOW, MID, HIGH };

  // NONE between MID and HIGH, where the device is treated as a strong one.
  static DeviceLevelEnum DeviceLevel();
  static bool IsWeakDevice();

  static void ChangeFrameRateByModel();
  static void ChangeFrameRate(int targetFrameRate);
};

}  // namespace foundation
