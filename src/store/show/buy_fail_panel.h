// The notice that the diamonds do not cover a price. It goes away by itself.
#pragma once

#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace store {

class BuyFailPanel : public engine::Component, public engine::Singleton<BuyFailPanel> {
 public:
  void Open();
  void Close();

  void Awake() override { RegisterInstance(); }
  void Start() override;

  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::CanvasGroup> canvasGroup;

 private:
  engine::RoutineHandle closing_;
};

}  // namespace store
