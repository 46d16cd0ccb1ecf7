/*
 * Keeps the structure of the scene tree and decides which nodes are active and when their
 * components hear of it. Changes of parent, switch or life pass through RefreshActive, which works
 * out the flag, spreads it down the subtree and then syncs the components touched. Ownership moves
 * as a unique_ptr: Detach takes a node from its parent, and SetParent, SetSiblingIndex or Destroy
 * hands it on. Waking, disabling and destroying run callbacks that may alter the tree again, so
 * those loops go by index or by a copied list.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/errors.h"
#include "engine/scene/scenes.h"
#include "engine/scene/update_loop.h"

namespace engine {

Node::~Node() = default;

std::string Node::Path() const {
  const bool isTop = !parent_ || !parent_->parent_;
  return isTop ? name_ : parent_->Path() + "/" + name_;
}

Node& Node::AddChild(std::string name) {
  Node& child = *children_.emplace_back(new Node(std::move(name)));
  child.parent_ = this;
  child.active_ = active_;
  NotifyChildrenChanged();
  return child;
}

Node& Node::Instantiate(const Template& fill, std::string name) {
  Node& child = AddChild(std::move(name));
  child.building_ = true;
  child.active_ = false;
  fill(child);
  child.building_ = false;
  // Only now can the child turn active. If this node is active, the components added by the
  // template then wake in one sorted batch.
  child.RefreshActive();
  return child;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

bool Node::IsUnder(const Node& ancestor) const {
  return parent_ && (parent_ == &ancestor || parent_->IsUnder(ancestor));
}

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    Node* found = nullptr;
    if (child->name_ == path.substr(0, slash)) {
      found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    // Looks for the whole path further down as well, so "A/B" is still found when this child is an
    // A without a B but a deeper A has one.
    if (!found) found = child->Find(path);
    if (found) return found;
  }
  return nullptr;
}

void Node::SetParent(Node& parent, bool keepPlace) {
  if (&parent == parent_ || !parent_) return;
  if (&parent == this || parent.IsUnder(*this)) {
    throw std::logic_error("a node cannot be moved under itself");
  }
  const Affine place = ToWorld();
  const Vec2 size = Size();

  parent.children_.push_back(Detach());
  parent_ = &parent;
  InvalidatePlace();
  // A parent scaled to nothing has no place to keep; the node then keeps its local values.
  if (keepPlace && place.Determinant() != 0 && parent.ToWorld().Determinant() != 0) {
    const Affine local = parent.ToWorld().Inverse() * place;
    // Keeps the sign of the x scale, which the map alone cannot tell from a turn. With scale {-2,
    // 3} and no rotation, the x axis is (-2, 0) and the determinant -6: scaleX is -2, y is -6 / -2
    // = 3 and the angle 0. Without the mirror this would become a half turn with scale {2, -3}.
    const float mirror = scale_.x < 0 ? -1 : 1;
    const float scaleX = mirror * local.xAxis.Length();
    scale_ = {scaleX, local.Determinant() / scaleX};
    rotation_ = std::atan2(mirror * local.xAxis.y, mirror * local.xAxis.x) / kRadiansPerDegree;
    SetSize(size);
    SetLocalPosition(local.origin);
    // The setters skip invalidation when their value is unchanged, but scale and rotation were
    // written straight to the fields.
    InvalidatePlace();
  }
  parent.NotifyChildrenChanged();
  RefreshActive();
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                          siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Node* parent = parent_;
  if (!parent) return;
  std::unique_ptr<Node> self = Detach();
  auto& siblings = parent->children_;
  // Detach has already taken this node out, so the index counts the others: of three siblings two
  // are left, and an index of 3 is clamped to 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
  parent_ = parent;
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->ChildCount());
}

void Node::Destroy() {
  if (destroying_) return;
  destroying_ = true;
  // The order matters: OnDisable runs first, then OnDestroy, and handles are emptied only after
  // both. Burying comes last and keeps the memory for callers still on the stack.
  RefreshActive();
  Dismantle();
  ExpireTree();
  if (parent_) Scenes::Bury(Detach());
}

void Node::DestroyChildren() {
  for (Node* child : Children()) child->Destroy();
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (parent_) parent_->NotifyChildrenChanged();
  RefreshActive();
}

void Node::SendMessage(std::string_view name) {
  for (std::size_t i = 0; i < components_.size() && active_; ++i) components_[i]->OnMessage(name);
}

void Node::Attach(std::unique_ptr<Component> component, std::array<bool, 3> hasPhase) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  added.hasPhase_ = hasPhase;
  if (active_) added.SyncRunning();
}

void Node::ForEachComponent(const std::function<void(Component&)>& visit) const {
  for (const auto& component : components_) visit(*component);
  for (const auto& child : children_) child->ForEachComponent(visit);
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  std::exchange(parent_, nullptr)->NotifyChildrenChanged();
  return self;
}

void Node::NotifyChildrenChanged() {
  if (!active_) return;
  for (const auto& component : components_) component->OnChildrenChanged();
}

// All flags change before any callback runs, so a callback sees the tree as it ends up.
void Node::RefreshActive() {
  const bool active = activeSelf_ && !building_ && !destroying_ && (!parent_ || parent_->active_);
  if (active == active_) return;

  // Nested calls share this list. A callback that switches another node appends after `last` and
  // cuts the list back to its own start, so the entries from `first` to `last` stay put. They are
  // reached by index because growth may move the storage.
  std::vector<Component*>& touched = UpdateLoop::Get().touched;
  const std::size_t first = touched.size();
  SpreadActive(active, touched);
  const std::size_t last = touched.size();

  const auto batch =
      std::ranges::subrange(touched.begin() + static_cast<int>(first), touched.end());
  if (active && !std::ranges::is_sorted(batch, {}, &Component::ExecutionOrder)) {
    std::ranges::stable_sort(batch, {}, &Component::ExecutionOrder);
  }
  for (std::size_t i = first; i < last; ++i) touched[i]->SyncRunning();
  touched.resize(first);
}

void Node::SpreadActive(bool active, std::vector<Component*>& touched) {
  active_ = active;
  for (const auto& component : components_) touched.push_back(component.get());
  for (const auto& child : children_) {
    const bool childActive =
        active && child->activeSelf_ && !child->building_ && !child->destroying_;
    if (childActive != child->active_) child->SpreadActive(childActive, touched);
  }
}

void Node::Dismantle() {
  destroying_ = true;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* component = components_[i].get();
    if (std::exchange(component->awake_, false)) {
      Guarded(component, [component] { component->OnDestroy(); });
    }
  }
  for (Node* child : Children()) {
    // A callback may have moved the child elsewhere or destroyed it; either way it is no longer
    // this node's to dismantle.
    if (child->parent_ == this) child->Dismantle();
  }
}

void Node::ExpireTree() {
  Expire();
  for (const auto& component : components_) component->Expire();
  for (const auto& child : children_) child->ExpireTree();
}

}  // namespace engine
