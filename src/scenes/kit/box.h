// Where a node sits in its parent, measured the way a page is read: from an edge inwards, with
// offsets counting rightwards and DOWNWARDS. The node is anchored to the edge it is measured from,
// and its pivot is always its middle.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/fwd.h"

namespace scenes {

struct Box {
  engine::Vec2 anchorMin;
  engine::Vec2 anchorMax;
  engine::Vec2 position;
  engine::Vec2 sizeDelta;
};

// From a corner.
Box At(float left, float top, float width, float height);
Box AtTopRight(float right, float top, float width, float height);
Box AtBottomLeft(float left, float bottom, float width, float height);
Box AtBottomRight(float right, float bottom, float width, float height);
// From the middle of an edge, or from the centre.
Box AtTop(float top, float width, float height, float dx = 0);
Box AtBottom(float bottom, float width, float height, float dx = 0);
Box AtLeft(float left, float width, float height, float dy = 0);
Box AtRight(float right, float width, float height, float dy = 0);
Box AtCenter(float width, float height, float dx = 0, float dy = 0);
// These follow the parent's size.
Box Inset(float margin = 0);
Box Inset(float left, float top, float right, float bottom);
Box AcrossTop(float top, float height, float sideMargin = 0);
Box AcrossBottom(float bottom, float height, float sideMargin = 0);

void PutInBox(engine::Node& node, const Box& box);
// An empty child, to group things or to hang components on.
engine::Node& AddNode(engine::Node& parent, std::string name, const Box& box = Inset());

}  // namespace scenes
