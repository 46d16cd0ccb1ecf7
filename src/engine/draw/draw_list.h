// One frame as triangles, grouped into as few batches as their textures allow. The scene fills it
// back to front; a Renderer hands it to SDL. It keeps its memory from frame to frame.
#pragma once

#include <array>
#include <memory>

#include "engine/core/math.h"
#include "engine/draw/look.h"
#include "engine/draw/sprite.h"

namespace engine {

class Mesh;

class DrawList {
 public:
  DrawList();
  ~DrawList();

  void Begin(Vec2 screenSize, Color background);
  // The scale of the camera or canvas about to be drawn, which picks the atlases' resolution.
  void SetArtScale(float pixelsPerArtUnit);

  // Paints the sprite into `box`, which is in art units and is mapped to screen pixels by
  // `toScreen`. A nine-slice keeps its border; an empty sprite is a plain rectangle.
  void AddSprite(Sprite sprite, const Affine& toScreen, const Rect& box, Color tint,
                 const Look& look = {});
  // A flat quad in screen pixels, its corners in order around it, each with its own colour.
  void AddQuad(const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors);

  // Clips nest. The rectangle is in screen pixels.
  void PushClip(const Rect& rect);
  void PopClip();

  int DrawCalls() const;
  // How many times over the frame paints the screen.
  float Overdraw() const;

  Mesh& mesh() const { return *mesh_; }

 private:
  std::unique_ptr<Mesh> mesh_;
  int level_ = 0;
};

// What a renderer needs to know of its surroundings.
struct DrawContext {
  DrawList* list = nullptr;
  // From the positions of nodes to screen pixels.
  Affine view;
  // From the groups above.
  Color tint;
  bool grey = false;
  // In screen pixels; nothing outside it can be seen.
  Rect clip;

  // AddSprite with the view, the groups and the material applied. `material` may be null.
  void Paint(Sprite sprite, const Affine& toWorld, const Rect& box, Color color, const Look& look,
             const Material* material) const;
};

}  // namespace engine
