// What is drawn in the world. Renderers outside the camera's view are skipped; the rest are sorted
// by layer, then by order, then by height, so that of two things the one standing lower is in
// front.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/draw/look.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class DrawList;
struct DrawContext;

class WorldRenderer : public Component {
 public:
  virtual Rect WorldBounds() const = 0;
  virtual void Draw(const DrawContext& context) const = 0;
  // Asks for the memory that the two read besides this object, which DrawAll calls a few
  // renderers ahead.
  virtual void FetchAhead() const;

  void OnEnable() override;
  void OnDisable() override;

  // For the frame loop.
  static void DrawAll(const Camera& camera, DrawList& list);

  int sortingLayer = 0;
  int sortingOrder = 0;
  // Sorts as if it stood so many world units higher than its node.
  float sortingOffset = 0;

 protected:
  WorldRenderer();

 private:
  // Breaks ties: what was made later is drawn later.
  std::uint32_t serial_;
  int slot_ = 0;
};

// A sprite with its pivot on the node.
class SpriteRenderer : public WorldRenderer, public Look {
 public:
  explicit SpriteRenderer(Sprite picture = {}, int layer = 0, int order = 0) : sprite(picture) {
    sortingLayer = layer;
    sortingOrder = order;
  }
  explicit SpriteRenderer(std::string_view name, int layer = 0, int order = 0)
      : SpriteRenderer(Sprite(name), layer, order) {}

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  // In world units.
  Vec2 Size() const { return ArtBox().Size() / kArtUnitsPerWorldUnit; }

  Rect WorldBounds() const override;
  void Draw(const DrawContext& context) const override;
  void FetchAhead() const override;

  Sprite sprite;
  Color color;
  MaterialPtr material;
  // World units to stretch, slice or tile the sprite over. With no sprite, a plain rectangle.
  std::optional<Vec2> drawSize;

 private:
  Rect ArtBox() const;
  Rect FlippedArtBox() const;
};

// Puts interface graphics (labels, images, bars, particles) into the world as one sorted piece.
// AddTo scales the node so that the subtree is laid out in art units. Taps need a HitBox.
class WorldCanvas : public WorldRenderer {
 public:
  explicit WorldCanvas(int layer = 0, int order = 0) {
    sortingLayer = layer;
    sortingOrder = order;
  }
  // Adds a child of `parent` that carries a WorldCanvas and has the right scale.
  static WorldCanvas& AddTo(Node& parent, std::string_view name, int layer = 0, int order = 0);

  Rect WorldBounds() const override;
  void Draw(const DrawContext& context) const override;

  // How far from the node its graphics reach, in world units.
  float reach = 3;
};

}  // namespace engine
