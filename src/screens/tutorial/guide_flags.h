// What the tutorial has done so far: one saved flag for each step, and one for the new player's
// money. Each is read once and then remembered. They need no scene, so a GuideFlags of its own
// answers while there is no UserGuideController.
#pragma once

#include <array>
#include <optional>

namespace screens {

class GuideFlags {
 public:
  // The misc setting that switches the tutorial off.
  static bool UserGuideClose();

  bool Step1_IsFinish() { return IsSet(Flag::Step1); }
  bool Step2_IsFinish() { return IsSet(Flag::Step2); }
  bool Step3_IsFinish() { return IsSet(Flag::Step3); }
  bool StepStore_IsFinish() { return IsSet(Flag::StepStore); }
  bool Step4_IsFinish() { return IsSet(Flag::Step4); }
  bool NewUserAddMoney_IsGiven() { return IsSet(Flag::NewUserAddMoney); }
  bool IsMainStepsFinish() { return Step1_IsFinish(); }

  // Saves the whole game too: from here on it is kept.
  void Step1_SetFinish();
  void Step2_SetFinish() { Set(Flag::Step2); }
  void Step3_SetFinish() { Set(Flag::Step3); }
  void StepStore_SetFinish() { Set(Flag::StepStore); }
  void Step4_SetFinish() { Set(Flag::Step4); }
  void NewUserAddMoney_SetGive();

  // Has every flag read again, after a cloud download.
  void SetDefaultValue() { known_ = {}; }

  // What every flag answers while the tutorial is switched off.
  bool IsFinishDefaultValueWhenCloseGuide = true;

 private:
  enum class Flag { Step1, Step2, Step3, StepStore, Step4, NewUserAddMoney };

  bool IsSet(Flag flag);
  void Set(Flag flag);

  std::array<std::optional<bool>, 6> known_;
};

}  // namespace screens
