// A popup for one store item's picture and description, on a canvas of its own.
#pragma once

#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace store {

class StoreItemDetail : public engine::Component, public engine::Singleton<StoreItemDetail> {
 public:
  void Open();
  void Close();

  void Awake() override;
  void Start() override { Close(); }

  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Label> Desc;
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Button> CloseBtn;

 private:
  engine::Handle<engine::Canvas> canvas_;
};

}  // namespace store
