// Fades the whole screen to black and back, around scene reloads. It sits on the node "BlackMask"
// beside a full-screen Image. Each completion event is raised once and then emptied, so subscribe
// (with AddUnique) before every fade.
#pragma once

#include "engine/core/event.h"
#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {

class BlackMask : public engine::Component, private engine::Singleton<BlackMask> {
 public:
  // Finds the mask in the scene when it has not woken yet.
  static engine::Handle<BlackMask> Instance();

  void Activate() { SetActive(true); }
  void Deactivate() { SetActive(false); }

  // `onComplete` runs before the event's handlers.
  void PlayAnimFromBlack(float time, engine::Callback<> onComplete = {});
  // The screen stays black.
  void PlayAnimToBlack(float time);
  // `time` each way.
  void PlayAnimFromToBlack(float time);

  void Awake() override;
  // Before anything that could start a fade as it wakes.
  int ExecutionOrder() const override { return -100; }

  engine::Event<> OnAnimFromBlackComplete;
  engine::Event<> OnAnimToBlackComplete;
  engine::Event<> OnAnimFromToComplete;

 private:
  friend class engine::Singleton<BlackMask>;
  engine::Image& ShowAt(float alpha);
};

}  // namespace foundation
