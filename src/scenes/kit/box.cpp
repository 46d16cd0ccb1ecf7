/*
 * Turns distances from a corner, an edge or the centre of the parent into the anchors, position
 * and size delta that a Node takes. Boxes of a fixed size go through Anchored, while Inset,
 * AcrossTop and AcrossBottom stretch with the parent and work out their own values. PutInBox
 * applies the result, and offsets that count downwards change sign on the way, because a node's y
 * counts upwards.
 */
#include "scenes/kit/box.h"

#include "engine/scene/node.h"

namespace scenes {
using namespace engine;

namespace {

// A box whose own `anchor` point lies `offset` from the same point of the parent.
Box Anchored(Vec2 anchor, Vec2 offset, Vec2 size) {
  // The position is that of the node's middle, so half the size is added inwards from the anchor:
  // At(10, 20, 100, 40) gives (10, -20) + (50, -20) = (60, -40).
  return {anchor, anchor, offset + (Vec2{0.5f, 0.5f} - anchor) * size, size};
}

}  // namespace

Box At(float left, float top, float width, float height) {
  return Anchored({0, 1}, {left, -top}, {width, height});
}

Box AtTopRight(float right, float top, float width, float height) {
  return Anchored({1, 1}, {-right, -top}, {width, height});
}

Box AtBottomLeft(float left, float bottom, float width, float height) {
  return Anchored({0, 0}, {left, bottom}, {width, height});
}

Box AtBottomRight(float right, float bottom, float width, float height) {
  return Anchored({1, 0}, {-right, bottom}, {width, height});
}

Box AtTop(float top, float width, float height, float dx) {
  return Anchored({0.5f, 1}, {dx, -top}, {width, height});
}

Box AtBottom(float bottom, float width, float height, float dx) {
  return Anchored({0.5f, 0}, {dx, bottom}, {width, height});
}

Box AtLeft(float left, float width, float height, float dy) {
  return Anchored({0, 0.5f}, {left, -dy}, {width, height});
}

Box AtRight(float right, float width, float height, float dy) {
  return Anchored({1, 0.5f}, {-right, -dy}, {width, height});
}

Box AtCenter(float width, float height, float dx, float dy) {
  return Anchored({0.5f, 0.5f}, {dx, -dy}, {width, height});
}

Box Inset(float margin) { return Inset(margin, margin, margin, margin); }

Box Inset(float left, float top, float right, float bottom) {
  // Unequal margins shift the middle: Inset(16, 6, 16, 14) raises it by 4 and leaves the node 32
  // narrower and 20 lower than its parent.
  return {{0, 0}, {1, 1}, Vec2{left - right, bottom - top} / 2, {-left - right, -top - bottom}};
}

Box AcrossTop(float top, float height, float sideMargin) {
  return {{0, 1}, {1, 1}, {0, -top - height / 2}, {-2 * sideMargin, height}};
}

Box AcrossBottom(float bottom, float height, float sideMargin) {
  return {{0, 0}, {1, 0}, {0, bottom + height / 2}, {-2 * sideMargin, height}};
}

void PutInBox(Node& node, const Box& box) {
  node.SetAnchors(box.anchorMin, box.anchorMax);
  // A Box holds the position of the middle, so with any other pivot the node would land beside its
  // box.
  node.SetPivot({0.5f, 0.5f});
  node.SetSizeDelta(box.sizeDelta);
  node.SetAnchoredPosition(box.position);
}

Node& AddNode(Node& parent, std::string name, const Box& box) {
  Node& node = parent.AddChild(std::move(name));
  PutInBox(node, box);
  return node;
}

}  // namespace scenes
