/*
 * Sets the texts of a three-part label, measures them and arranges the outer parts and the plate
 * around the middle one.
 */
#include "campus/cities/city_factor_text.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace campus {

using namespace engine;

namespace {

constexpr float kLeftMargin = 20;
// Left and right together, so 30 remain on the right.
constexpr float kBothMargins = 50;

}  // namespace

float CityFactorText::CalTextWidth(const Label& label, std::string_view text) {
  return MeasureText(text, label.style);
}

void CityFactorText::SetText(std::string_view left, std::string_view mid, std::string_view right) {
  Left->SetText(left);
  Mid->SetText(mid);
  Right->SetText(right);
  const float leftWidth = CalTextWidth(*Left, left);
  const float midWidth = CalTextWidth(*Mid, mid);
  const float rightWidth = CalTextWidth(*Right, right);

  Left->node().SetLocalPosition({-midWidth / 2, 0});
  Right->node().SetLocalPosition({midWidth / 2, 0});
  Node& plate = bg->node();
  plate.SetSize({leftWidth + midWidth + rightWidth + kBothMargins, plate.Size().y});
  // For widths 40, 60 and 20 the plate is 170 wide and starts at -40 - 30 - 20 = -90, so it ends
  // at 80, 30 past the right text.
  plate.SetLocalPosition({-leftWidth - midWidth / 2 - kLeftMargin, 0});
}

}  // namespace campus
