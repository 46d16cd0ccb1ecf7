/*
 * Fits top canvases to the screen, then walks their node trees to draw them or to find the node
 * under a pointer. Drawing goes back to front with a context that is copied at each node, so a
 * tint, clip or view set by one component reaches its own subtree and no sibling. Hit testing
 * walks the same trees in reverse, so what was drawn last is found first. Both passes use the same
 * tests for leaving out a subtree, and the helpers at the end answer visibility and screen
 * position for other code.
 */
#include "engine/ui/canvas.h"

#include <ranges>
#include <vector>

#include "engine/app.h"
#include "engine/core/prefetch.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/node.h"
#include "engine/ui/layout_group.h"
#include "engine/world/camera.h"
#include "engine/world/hit_box.h"
#include "engine/world/world_renderer.h"

namespace engine {
namespace {

// The top canvases that have woken, back to front.
std::vector<Handle<Canvas>>& RootCanvases() {
  auto& canvases = State<std::vector<Handle<Canvas>>>();
  // Handles of destroyed canvases are dropped before the sort, which reads through each handle.
  std::erase_if(canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
  const auto order = [](const Handle<Canvas>& canvas) { return canvas->sortingOrder; };
  // Checked on every call, because sortingOrder is public and may change at any time. The stable
  // sort keeps canvases of equal order in the order they woke.
  if (!std::ranges::is_sorted(canvases, {}, order)) std::ranges::stable_sort(canvases, {}, order);
  return canvases;
}

bool IsOutOfSight(const Node& node) {
  return !node.ActiveInHierarchy() || node.Scale().x == 0 || node.Scale().y == 0;
}

// Only elements that answer HidesWhenDisabled count, such as a disabled Canvas; another disabled
// element just stops taking part while its children go on.
bool HasHiddenElement(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    const UiElement* element = component->AsUiElement();
    return element && !element->Enabled() && element->HidesWhenDisabled();
  });
}

bool IsSwitchedOff(const Node& node) { return IsOutOfSight(node) || HasHiddenElement(node); }

UiElement* EnabledElement(Component& component) {
  return component.Enabled() ? component.AsUiElement() : nullptr;
}

// The children, asked for on entering their parent, have come in once it has drawn, so their
// components can be asked for then, ahead of each child's turn.
void FetchChildrensComponents(const Node& node) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (IsOutOfSight(node.Child(i))) continue;
    for (const auto& component : node.Child(i).Components()) {
      Prefetch(component.get(), 2 * kCacheLineBytes);
    }
  }
}

// Answers the deepest catching node, or null. A component that refuses the point rules out the
// whole subtree, but a node's own rectangle does not: children are tried first and may stick out
// of it.
Node* HitNode(Node& node, Vec2 point) {
  if (IsSwitchedOff(node)) return nullptr;
  bool catches = false;
  for (const auto& component : node.Components()) {
    const UiElement* element = EnabledElement(*component);
    if (!element) continue;
    if (!element->LetsPointerIn(point)) return nullptr;
    catches |= element->CatchesPointer();
  }
  // Later siblings are drawn over earlier ones, so they are asked first.
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    if (Node* hit = HitNode(node.Child(i), point)) return hit;
  }
  return catches && node.LocalRect().Contains(node.WorldToLocal(point)) ? &node : nullptr;
}

// From the positions of a node's tree to screen pixels.
Affine ViewOf(const Node& node) {
  const Camera* camera = Camera::Main();
  // Nodes under a canvas are already placed in screen pixels; others go through the main camera,
  // or stay unchanged when there is none.
  return !camera || node.GetInParent<Canvas>() ? Affine{} : camera->WorldToScreenMap();
}

}  // namespace

float Canvas::ScaleFactor() const {
  const Canvas* outer = node().Parent() ? node().Parent()->GetInParent<Canvas>() : nullptr;
  // A nested canvas is never fitted itself, so the factor comes from the outermost one, whose node
  // scale FitToScreen has set.
  return outer ? outer->ScaleFactor() : node().Scale().x;
}

void Canvas::Awake() {
  // A nested canvas is drawn and hit as part of the outer tree; listing it too would draw it
  // twice.
  if (node().Parent()->GetInParent<Canvas>()) return;
  RootCanvases().emplace_back(this);
  FitToScreen();
}

void Canvas::FitToScreen() {
  if (node().Parent()->GetInParent<Canvas>()) return;
  const Vec2 screen = ScreenSize();
  const auto* scaler = node().Get<CanvasScaler>();
  const float scale = scaler ? scaler->ScaleFor(screen) : 1;
  node().SetScale(scale);
  // Size times scale gives the screen again: 1920 x 1080 at scale 2 becomes 960 x 540 units,
  // centred on pixel (960, 540).
  node().SetSize(screen / scale);
  node().SetPosition(screen / 2);
}

void Canvas::FitAllToScreen() {
  for (Canvas* canvas : RootCanvases()) canvas->FitToScreen();
  // The canvas sizes have to be set first, since the groups arrange their children within them.
  LayoutGroup::RebuildAll();
}

void Canvas::DrawAll(DrawList& list) {
  const DrawContext context{.list = &list, .clip = {{}, ScreenSize()}};
  for (const Canvas* canvas : RootCanvases()) {
    list.SetArtScale(canvas->ScaleFactor());
    DrawUiTree(canvas->node(), context);
  }
}

Node* Canvas::NodeAt(Vec2 point) {
  for (const Canvas* canvas : std::views::reverse(RootCanvases())) {
    if (Node* hit = HitNode(canvas->node(), point)) return hit;
  }
  return nullptr;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  if (match_ == match) return;
  match_ = match;
  // Waking does nothing but refit the canvas, so calling it again applies the new match at once.
  Awake();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
  const float byWidth = screenSize.x / referenceSize_.x;
  const float byHeight = screenSize.y / referenceSize_.y;
  // Blends by ratio between the two scales. With 2 by width and 1 by height, match 0 gives 2,
  // match 1 gives 1 and match 0.5 gives 2 * 0.5^0.5, about 1.41. Unset, the smaller one, 1, is
  // taken.
  return match_ ? byWidth * std::pow(byHeight / byWidth, *match_) : std::min(byWidth, byHeight);
}

void CanvasScaler::Awake() {
  if (auto* canvas = node().Get<Canvas>()) canvas->FitToScreen();
}

bool CanvasGroup::BeginDraw(DrawContext& context) {
  context.tint = context.tint * color;
  context.grey |= grey;
  // Tints multiply on the way down, so nothing below could regain any alpha and the subtree is
  // skipped.
  return context.tint.a > 0;
}

bool Mask::BeginDraw(DrawContext& context) {
  // The view is included so that the cut follows a held button's shrinking. The clip is an upright
  // rectangle, so a turned node is cut at its bounding box.
  const Rect rect = (context.view * node().ToWorld()).Bounds(node().LocalRect());
  // Must come before the push: an element that refuses gets no EndDraw, so a clip pushed here
  // would never be popped.
  if (!rect.Overlaps(context.clip)) return false;
  context.clip = context.clip.Intersection(rect);
  context.list->PushClip(context.clip);
  return true;
}

void Mask::EndDraw(const DrawContext& context) { context.list->PopClip(); }

bool Mask::LetsPointerIn(Vec2 point) const { return node().WorldRect().Contains(point); }

void DrawUiTree(const Node& node, DrawContext context) {
  if (IsOutOfSight(node)) return;
  // The node's components and its children are asked for at once, rather than each after the one
  // before has come in: with a cold cache that waiting was most of the interface's cost.
  const auto& components = node.Components();
  for (const auto& component : components) Prefetch(component.get(), 2 * kCacheLineBytes);
  for (int i = 0; i < node.ChildCount(); ++i) Prefetch(&node.Child(i), Node::kPlaceBytes);
  // Tested only after the prefetches, because it already reads the components.
  if (HasHiddenElement(node)) return;

  std::size_t begun = 0;
  // Counts the components that have begun. If the third refuses, begun is 2: nothing is drawn, and
  // the loop at the end closes the second and then the first.
  for (; begun < components.size(); ++begun) {
    UiElement* element = EnabledElement(*components[begun]);
    if (element && !element->BeginDraw(context)) break;
  }
  if (begun == components.size()) {
    for (const auto& component : components) {
      if (UiElement* element = EnabledElement(*component)) element->Draw(context);
    }
    FetchChildrensComponents(node);
    for (int i = 0; i < node.ChildCount(); ++i) DrawUiTree(node.Child(i), context);
  }
  // Ends in reverse order, after the children, so that nested clips come off the stack as they
  // went on.
  while (begun > 0) {
    if (UiElement* element = EnabledElement(*components[--begun])) element->EndDraw(context);
  }
}

bool IsShown(const Node& node) {
  const auto* group = node.Get<CanvasGroup>();
  // A single group at zero alpha is enough to hide the node, so the groups' alphas need not be
  // multiplied.
  if (IsSwitchedOff(node) || (group && group->Enabled() && group->Alpha() <= 0)) return false;
  return !node.Parent() || IsShown(*node.Parent());
}

Vec2 ScreenPositionOf(const Node& node) { return ViewOf(node).Point(node.Position()); }

Rect ScreenRectOf(const Node& node) {
  Rect rect = node.WorldRect();
  // A hit box takes precedence over the sprite's bounds, and both over the node's own rectangle.
  if (const auto* hitBox = node.Get<HitBox>()) {
    rect = hitBox->WorldRect();
  } else if (const auto* renderer = node.Get<SpriteRenderer>()) {
    rect = renderer->WorldBounds();
  }
  return ViewOf(node).Bounds(rect);
}

}  // namespace engine
