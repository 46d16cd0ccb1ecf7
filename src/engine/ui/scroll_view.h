// Moves a larger child behind its node's rectangle by drag, fling and wheel, and springs back from
// beyond the ends. Put a Mask on the same node to hide what sticks out. Code may move the content
// too; it is only pulled back when it leaves the range.
#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/ui/ui_element.h"

namespace engine {

class ScrollView : public UiElement, public PointerHandler {
 public:
  explicit ScrollView(Node& contentNode);

  // {0, 0} shows the content's lower left corner and {1, 1} its upper right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetVerticalNormalizedPosition(float y);
  void SetHorizontalNormalizedPosition(float x);
  // Moves the content as little as needed to bring one of its nodes into view.
  void Reveal(const Node& item);

  // Interface units per second.
  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  bool TakesDrag() const override { return horizontal || vertical; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;
  bool CatchesPointer() const override { return true; }
  void LateUpdate() override;
  void OnDisable() override;

  Handle<Node> content;
  bool horizontal = false;
  bool vertical = true;
  // False stops hard at the ends.
  bool elastic = true;
  // Raised in every frame in which the content has moved.
  Event<> onValueChanged;

 private:
  // The anchored positions between which the content covers the view.
  Rect Range() const;
  Vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
  void JumpAlong(float Vec2::*axis, float normalized);
  void MoveWithinRange(Vec2 shift);
  void Coast(float seconds);

  Vec2 velocity_;
  Vec2 grabPoint_;
  Vec2 grabPosition_;
  Vec2 lastPosition_;
  bool dragging_ = false;
};

}  // namespace engine
