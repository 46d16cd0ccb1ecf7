// Writes a line of two colours with an icon between them into the label on its node: "Fee",
// a coin, "1.24K".
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace foundation {

class SpriteText : public engine::Component {
 public:
  static constexpr std::string_view colorEnd = "<color=#FF832A>";

  void SetText(std::string_view head, std::string_view tail);
  void SetText(std::string_view str) { SetText("", str); }
  void SetRawText(std::string_view str);

  std::string spriteString = "<sprite=1>";
  std::string headColorString = "<color=#3F3F40>";
  std::string tailColorString = "<color=#FF832A>";
};

}  // namespace foundation
