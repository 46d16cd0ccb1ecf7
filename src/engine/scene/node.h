// One object of the scene tree. A node owns its children and its components, and has a place: a
// rectangle that hangs between two anchors in its parent's rectangle, turned and scaled about its
// pivot. Nodes in the world leave the rectangle empty and are plain points.
//
// Positions without a prefix are world units for the campus and screen pixels under a Canvas.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_memory.h"
#include "engine/core/small_list.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace engine {

// An override that is not public cannot be named here, and so counts as an override too.
template <class T>
concept InheritsFixedUpdate = std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T>
concept InheritsUpdate = std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;

class Node final : public Object {
 public:
  using ComponentList = SmallList<Component, 2>;

  static void* operator new(std::size_t bytes) { return TakeSceneMemory(bytes); }
  static void operator delete(void* node, std::size_t bytes) { GiveSceneMemory(node, bytes); }

  // How far from its start a node keeps what a change of place reads: its parent and its map to
  // the world, its place, and its children and components. Whoever fetches a node ahead asks for
  // these, or for the first kMapBytes only, which working out the map to the world reads.
  static constexpr std::size_t kPlaceBytes = 192;
  static constexpr std::size_t kMapBytes = 128;

  ~Node() override;

  // Tree

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from the top of the scene down, joined by '/'.
  std::string Path() const;
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  Node& AddChild(std::string name = {});
  // Adds a child whose components wake only after the template has filled it.
  Node& Instantiate(const Template& fill, std::string name = {});

  Node* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  // A copy, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  bool IsUnder(const Node& ancestor) const;
  // The first node of that name anywhere below, active or not. "A/B" is a B anywhere below an A.
  Node* Find(std::string_view path) const;

  // With `keepPlace` the node stays where it is on screen; without, it keeps its local values.
  void SetParent(Node& parent, bool keepPlace = true);
  int SiblingIndex() const;
  // Later siblings are drawn over earlier ones.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // Disables and destroys the subtree at once and empties all handles to it. The memory lasts to
  // the end of the frame, so plain pointers and references on the stack stay valid.
  void Destroy();
  void DestroyChildren();

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return active_; }
  void SetActive(bool active);

  // Components

  // On a node that is already active in a running scene, the component wakes at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component),
           {!InheritsFixedUpdate<T>, !InheritsUpdate<T>, !InheritsLateUpdate<T>});
    return *component;
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  // The three searches start with this node and include inactive ones.
  template <class T>
  T* GetInParent() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParent<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      found = (*child)->GetInChildren<T>();
    }
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    ForEachComponent([&all](Component& component) {
      if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }
  const ComponentList& Components() const { return components_; }

  // Calls OnMessage of this node's components; none has to care.
  void SendMessage(std::string_view name);

  // Place

  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  // Of the pivot, from the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  // Of the pivot, from the anchors. The same as the local position while the anchors are centred
  // in a parent whose pivot is centred, which is how nodes start.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position);

  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  Vec2 WorldScale() const;
  // Degrees, counter-clockwise.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees);

  // Anchors and pivot are fractions of a rectangle from its lower left corner. Changing them
  // leaves the anchored position as it is, so the rectangle moves.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 point) { SetAnchors(point, point); }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  Vec2 Size() const;
  void SetSize(Vec2 size);
  // How much larger than the span between the anchors the rectangle is.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 delta);
  // Fills the parent but for the margins, and follows it when it is resized.
  void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

  Rect LocalRect() const;
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
  const Affine& ToWorld() const {
    if (placeDirty_) UpdatePlace();
    return toWorld_;
  }
  Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse().Point(point); }
  // Has OnPlaceChanged of the node's components called the next time its map to the world goes
  // stale. Each call is answered by one notice, or taken back by UnwatchPlace.
  void WatchPlace();
  void UnwatchPlace();

 private:
  friend class Scenes;

  explicit Node(std::string name) : name_(std::move(name)) {}

  void Attach(std::unique_ptr<Component> component, std::array<bool, 3> hasPhase);
  void ForEachComponent(const std::function<void(Component&)>& visit) const;
  std::unique_ptr<Node> Detach();
  void NotifyChildrenChanged();

  void RefreshActive();
  void SpreadActive(bool active, std::vector<Component*>& touched);
  void Dismantle();
  void ExpireTree();

  Vec2 AnchorPoint() const;
  void InvalidatePlace();
  void UpdatePlace() const;

  // In cache lines of what is read together. The first holds what a setter and the staleness
  // flags touch, and the map to the world; the second the rest of the place; the third the lists,
  // which hold a node's first two children and first two components themselves.
  Node* parent_ = nullptr;
  mutable Affine toWorld_;
  mutable bool placeDirty_ = true;
  // False while every child's map is known to be stale, so that invalidation need not visit them.
  // A child that works out its map sets it.
  mutable bool childPlaceKnown_ = false;
  // How many watch its place.
  std::uint16_t placeWatchers_ = 0;
  bool activeSelf_ = true;
  bool active_ = false;
  bool building_ = false;
  bool destroying_ = false;
  Vec2 scale_{1, 1};

  mutable Vec2 size_;
  Vec2 anchoredPosition_;
  float rotation_ = 0;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_;

  alignas(kCacheLineBytes) SmallList<Node, 2> children_;
  ComponentList components_;
  std::string name_;
  std::string tag_;
};

}  // namespace engine
