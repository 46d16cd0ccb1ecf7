// Fills its node's rectangle with a sprite, or with plain colour when it has none.
#pragma once

#include <string_view>

#include "engine/draw/sprite.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Image : public Graphic, public Look {
 public:
  explicit Image(Sprite picture = {}, Color tint = kWhite) : sprite(picture) {
    color = tint;
    raycastTarget = true;
  }
  explicit Image(std::string_view name, Color tint = kWhite) : Image(Sprite(name), tint) {}

  // Gives the node the sprite's own size and pivot.
  void SetNativeSize();

  void Draw(const DrawContext& context) override;

  Sprite sprite;
  // Fits the picture into the middle of the rectangle instead of stretching it.
  bool preserveAspect = false;
};

}  // namespace engine
