// Components that place their node's active children. They run at the end of a frame in which the
// children changed, or at once through Rebuild.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

struct Margins {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

class LayoutGroup : public Component {
 public:
  void Rebuild();
  // For the frame loop.
  static void RebuildChanged();
  static void RebuildAll();

  void OnEnable() override { OnChildrenChanged(); }
  void OnChildrenChanged() override;

  Margins padding;
  Vec2 spacing;
  // Where the children gather when there is room to spare: {0, 1} is top left, {0.5, 0.5} centred.
  Vec2 alignment{0.5f, 0.5f};
  // Resize the node to its children, as the content of a scroll view needs.
  bool fitWidth = false;
  bool fitHeight = false;

 protected:
  // Fits the node to a block of this size and answers the block's rectangle in the node.
  Rect PlaceBlock(Vec2 size);
  static void PlaceChild(Node& child, Vec2 topLeft);

 private:
  virtual void Arrange() = 0;

  bool queued_ = false;
};

// A row from left to right or a column from the top down, of children that keep their own sizes.
class StackLayout : public LayoutGroup {
 public:
  enum class Direction { Horizontal, Vertical };

  explicit StackLayout(Direction direction, float gap = 0) : direction_(direction) {
    spacing = {gap, gap};
  }

 private:
  void Arrange() override;

  Direction direction_;
};

// Rows of equal cells; the children are given the cell's size.
class GridLayout : public LayoutGroup {
 public:
  GridLayout(Vec2 cell, int columnCount, Vec2 gap = {}) : cellSize(cell), columns(columnCount) {
    spacing = gap;
    alignment = {0.5f, 1};
  }

  Vec2 cellSize;
  int columns;
  // Aligns a last row that is not full like the block, instead of starting it at the left.
  bool alignLastRow = false;

 private:
  void Arrange() override;
};

}  // namespace engine
