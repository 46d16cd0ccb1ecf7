// Where a node is. The map to the world is worked out on demand; a node whose map is stale has only
// stale descendants, which lets invalidation stop early. Animations and idle motions set the same
// values frame after frame, so a setter that changes nothing leaves the subtree's maps alone.
#include "engine/scene/node.h"

#include <utility>

namespace engine {

void Node::SetPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

Vec2 Node::LocalPosition() const { return AnchorPoint() + anchoredPosition_; }

void Node::SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

void Node::SetAnchoredPosition(Vec2 position) {
  if (anchoredPosition_ == position) return;
  anchoredPosition_ = position;
  InvalidatePlace();
}

void Node::SetScale(Vec2 scale) {
  if (scale_ == scale) return;
  scale_ = scale;
  InvalidatePlace();
}

Vec2 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetRotation(float degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  InvalidatePlace();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  InvalidatePlace();
}

void Node::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  InvalidatePlace();
}

Vec2 Node::Size() const {
  if (placeDirty_) UpdatePlace();
  return size_;
}

void Node::SetSize(Vec2 size) {
  SetSizeDelta(parent_ ? size - parent_->Size() * (anchorMax_ - anchorMin_) : size);
}

void Node::SetSizeDelta(Vec2 delta) {
  if (sizeDelta_ == delta) return;
  sizeDelta_ = delta;
  InvalidatePlace();
  if (parent_) parent_->NotifyChildrenChanged();
}

void Node::Stretch(float left, float top, float right, float bottom) {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta({-left - right, -top - bottom});
  SetAnchoredPosition(Vec2{left, bottom} + sizeDelta_ * pivot_);
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-size * pivot_, size - size * pivot_};
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return {};
  const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parent_->Size() * (anchor - parent_->pivot_);
}

void Node::WatchPlace() {
  // Stale, it would hear of no change until it is worked out again.
  ToWorld();
  ++placeWatchers_;
}

void Node::UnwatchPlace() {
  if (placeWatchers_ > 0) --placeWatchers_;
}

void Node::InvalidatePlace() {
  if (placeDirty_) return;
  placeDirty_ = true;
  if (placeWatchers_ > 0) {
    placeWatchers_ = 0;
    for (const auto& component : components_) component->OnPlaceChanged();
  }
  // Most frames a student's figure shakes while its inactive marks, never worked out, stay stale.
  if (!std::exchange(childPlaceKnown_, false)) return;
  for (const auto& child : children_) child->InvalidatePlace();
}

void Node::UpdatePlace() const {
  toWorld_ = Affine::From(LocalPosition(), scale_, rotation_);
  size_ = sizeDelta_;
  if (parent_) {
    toWorld_ = parent_->ToWorld() * toWorld_;
    size_ += parent_->size_ * (anchorMax_ - anchorMin_);
    parent_->childPlaceKnown_ = true;
  }
  placeDirty_ = false;
}

}  // namespace engine
