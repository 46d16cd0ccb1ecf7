// How a sprite is painted, apart from where. Images and sprite renderers are Looks.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// Named values that several renderers can share and behaviour can set without knowing them. The
// renderers heed the four named here; any other is for a component of the scene to read.
class Material {
 public:
  static constexpr std::string_view kFill = "_Fillpercentage";
  static constexpr std::string_view kAlpha = "_MainAlpha";
  static constexpr std::string_view kRotationDegrees = "_Rotation";
  static constexpr std::string_view kGrey = "_Grey";

  static std::shared_ptr<Material> Make() { return std::make_shared<Material>(); }
  static std::shared_ptr<Material> MakeGrey();

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name, float fallback = 0) const;
  void SetColor(std::string_view name, Color value);
  Color GetColor(std::string_view name, Color fallback = kWhite) const;

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
};

using MaterialPtr = std::shared_ptr<Material>;

enum class FillMethod { LeftToRight, BottomToTop, Clockwise };

struct Look {
  // The share of the picture that is painted.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::LeftToRight;
  bool grey = false;
  bool flipX = false;
  bool flipY = false;
  // Adds light instead of covering. Each switch to it costs a draw call.
  bool additive = false;
  // Repeats the picture over a larger box instead of stretching it, shifted by so many art units.
  bool tiled = false;
  Vec2 tileOffset;
  // Scales a nine-slice's border, or a tile.
  float sliceScale = 1;
};

}  // namespace engine
