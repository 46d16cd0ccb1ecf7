// The wording that several panels share.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/fwd.h"

namespace campus {
class ShopBase;
}

namespace screens {

struct Caption {
  engine::Handle<engine::Label> label;
  std::string_view key;
};
// Fills each label with the translation of its key.
void Translate(std::initializer_list<Caption> captions);

std::string PerMinuteText(const std::string& amount);

// Of one classroom: "2/5", "4.20s" and "1.24K".
std::string TeachersText(const campus::ShopBase& classroom);
std::string LessonTimeText(const campus::ShopBase& classroom);
std::string FeeText(const campus::ShopBase& classroom);

}  // namespace screens
