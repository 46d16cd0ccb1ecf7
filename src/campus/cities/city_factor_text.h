// A label in three parts on a plate that grows with them. The middle part stays centred on the
// node; Left hangs by its right end, and Right and the plate by their left ends.
#pragma once

#include <string_view>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace campus {

class CityFactorText : public engine::Component {
 public:
  void SetText(std::string_view left, std::string_view mid, std::string_view right);
  static float CalTextWidth(const engine::Label& label, std::string_view text);

  engine::Handle<engine::Image> bg;
  engine::Handle<engine::Label> Left;
  engine::Handle<engine::Label> Mid;
  engine::Handle<engine::Label> Right;
};

}  // namespace campus
