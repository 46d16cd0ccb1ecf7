// What is drawn in the world. Renderers outside the camera's view are skipped; the rest are sorted
// by layer, then by order, then by height, so that of two things the one standing lower is in
// front.
//
// Most of a campus stands still, and looking at every renderer in every frame to find the tenth in
// view was half of the drawing's own work. So a renderer that can tell when its bounds change, and
// has kept them for a while, settles: its bounds are filed by the part of the world they cover,
// and the view looks only at its own parts. A change to its node's place or to its picture wakes it
// again.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/draw/look.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class Curve;
class DrawList;
struct DrawContext;

// A height that follows a looping curve, as a figure bobs where it stands or in its stride. It is
// drawn as if it scaled the height of one node about its pivot, the renderer's own or an
// ancestor's, but it leaves that node's place alone, so that a figure standing still settles.
struct Bob {
  // Outlives the renderer. Without one, the renderer does not bob.
  const Curve* curve = nullptr;
  float cyclesPerSecond = 1;
  float delay = 0;
  // The curve's time runs from 0 to this and then starts again.
  float period = 1;
  // How many steps up the node that bobs is: 0 for the renderer's own, 1 for its parent.
  int lift = 0;

  friend bool operator==(const Bob&, const Bob&) = default;
};

class WorldRenderer : public Component {
 public:
  virtual Rect WorldBounds() const = 0;
  virtual void Draw(const DrawContext& context) const = 0;
  // Asks for the memory that the two read besides this object, which DrawAll calls a few
  // renderers ahead.
  virtual void FetchAhead() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnPlaceChanged() override;

  // For the frame loop.
  static void DrawAll(const Camera& camera, DrawList& list);
  // Raised by DrawAll with the view before anything is culled. What moves its nodes only while they
  // may be seen brings into the view here whatever has come into it.
  static Event<const Rect&>& BeforeCull();
  // The view that the last DrawAll culled; empty until the first.
  static Rect LastView();
  // Whether the cull of the frame being drawn found it in view. For what is drawn after the cull.
  bool InView() const;
  // How many are culled one by one in each frame, not settled; for tests and the benchmarks.
  static int UnsettledCount();

  int sortingLayer = 0;
  int sortingOrder = 0;
  // Sorts as if it stood so many world units higher than its node.
  float sortingOffset = 0;

 protected:
  WorldRenderer();

  // Whether the bounds change only with the node's place and with what calls Moved, so that the
  // renderer may settle. A subclass whose bounds depend on more says no.
  virtual bool CanSettle() const { return false; }
  // The bounds to settle with, which may be larger than WorldBounds.
  virtual Rect SettledBounds() const { return WorldBounds(); }
  // Wakes a settled renderer, whose bounds are about to change.
  void Moved();

 private:
  friend struct Culling;
  friend struct CullCheck;

  // Breaks ties: what was made later is drawn later.
  std::uint32_t serial_;
  // In the list of those culled one by one, while not settled.
  int slot_ = -1;
  // The frames in a row that ended with these bounds.
  Rect lastBounds_;
  int stillFrames_ = 0;
  bool settled_ = false;
  // Filed with these, while settled.
  Rect settledBounds_;
  // The last frame it was found in view, so that it is taken once though filed more than once.
  mutable std::int64_t seenFrame_ = -1;
};

// A sprite with its pivot on the node.
class SpriteRenderer : public WorldRenderer, public Look {
 public:
  explicit SpriteRenderer(Sprite picture = {}, int layer = 0, int order = 0)
      : sprite_(picture), artBox_(ArtBoxOf(picture, {})) {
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

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite);
  // World units to stretch, slice or tile the sprite over. With no sprite, a plain rectangle.
  const std::optional<Vec2>& drawSize() const { return drawSize_; }
  void SetDrawSize(std::optional<Vec2> size);
  const std::optional<Bob>& bob() const { return bob_; }
  void SetBob(std::optional<Bob> bob);

 private:
  // Beside the flips, ahead of the colour and material: the cull reads them in every frame, the
  // painting the rest only for those in view.
  std::optional<Vec2> drawSize_;
  Sprite sprite_;
  // The sprite's box stretched over the draw size, in art units, which the cull and the painting
  // would otherwise work out in turn for each moving sprite in every frame.
  Rect artBox_;
  // The bob's lowest and highest height, which the bounds hold.
  float bobLow_ = 1;
  float bobHigh_ = 1;
  std::optional<Bob> bob_;

 public:
  Color color;
  MaterialPtr material;

 protected:
  bool CanSettle() const override { return true; }
  // Holds whichever way the sprite is flipped, as the flips are plain fields.
  Rect SettledBounds() const override;

 private:
  static Rect ArtBoxOf(Sprite sprite, const std::optional<Vec2>& drawSize);
  const Rect& ArtBox() const { return artBox_; }
  Rect FlippedArtBox() const;
  // Of `art`, a box in art units, around every height of the bob.
  Rect BoundsOf(const Rect& art) const;
  // The map from art units to the world in this frame, bobbed.
  Affine ArtToWorld() const;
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
  float Reach() const { return reach_; }
  void SetReach(float reach);

 protected:
  // The bounds follow the node alone: what the graphics below do stays within the reach.
  bool CanSettle() const override { return true; }

 private:
  float reach_ = 3;
};

}  // namespace engine
