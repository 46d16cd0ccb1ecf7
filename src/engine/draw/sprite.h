// A picture from the atlases, named by its sheet and symbol ("ui/icons/coin"). A Sprite is as cheap
// to copy as a pointer and stays valid for the whole process.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct SpriteData;

// Art is drawn in interface units; this many of them make one unit of the world.
inline constexpr float kArtUnitsPerWorldUnit = 100;

class Sprite {
 public:
  Sprite() = default;
  // Throws a FatalError when there is no such picture.
  explicit Sprite(std::string_view name);
  static bool Exists(std::string_view name);

  explicit operator bool() const { return data_ != nullptr; }
  std::string_view Name() const;
  // The picture's box about its pivot, in art units with y up. Empty for an empty sprite.
  Rect Box() const;
  Vec2 Size() const { return Box().Size(); }

  const SpriteData* data() const { return data_; }
  friend bool operator==(Sprite, Sprite) = default;

 private:
  const SpriteData* data_ = nullptr;
};

}  // namespace engine
