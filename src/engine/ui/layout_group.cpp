/*
 * Collects layout groups whose children changed and arranges each of them in one later pass.
 * OnChildrenChanged queues a group once, RebuildChanged empties the queue, and Rebuild settles
 * queued inner groups before its own Arrange. The two layouts measure their active children, have
 * PlaceBlock fit the node and position the block, and then place the children from the top left.
 */
#include "engine/ui/layout_group.h"

#include <vector>

#include "engine/core/state.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

std::vector<Handle<LayoutGroup>>& Changed() { return State<std::vector<Handle<LayoutGroup>>>(); }

template <class Visit>
void ForEachActiveChild(const Node& parent, Visit visit) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    if (parent.Child(i).ActiveSelf()) visit(parent.Child(i));
  }
}

}  // namespace

void LayoutGroup::Rebuild() {
  // Inner groups come first, since their sizes are what this one arranges.
  queued_ = true;
  ForEachActiveChild(node(), [](const Node& child) {
    if (auto* inner = child.Get<LayoutGroup>(); inner && inner->queued_) inner->Rebuild();
  });
  // The flag stays set until this is done, so changes reported to this group meanwhile do not
  // queue it again.
  Arrange();
  queued_ = false;
}

void LayoutGroup::RebuildChanged() {
  // By index: a group that resizes itself queues the one around it.
  auto& changed = Changed();
  for (std::size_t i = 0; i < changed.size(); ++i) {
    // Skips groups that are gone and those that an outer group's Rebuild has already settled.
    if (LayoutGroup* group = changed[i]; group && group->queued_) group->Rebuild();
  }
  changed.clear();
}

void LayoutGroup::RebuildAll() {
  for (const Node* root : {&Scenes::Root(), &Scenes::Persistent()}) {
    for (LayoutGroup* group : root->GetAllInChildren<LayoutGroup>()) group->OnChildrenChanged();
  }
  RebuildChanged();
}

void LayoutGroup::OnChildrenChanged() {
  // The flag and the list entry go together: a group already marked is not added a second time.
  if (Enabled() && !std::exchange(queued_, true)) Changed().emplace_back(this);
}

Rect LayoutGroup::PlaceBlock(Vec2 size) {
  const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
  Vec2 outer = node().Size();
  if (fitWidth) outer.x = size.x + margins.x;
  if (fitHeight) outer.y = size.y + margins.y;
  if (fitWidth || fitHeight) node().SetSize(outer);

  // Only the room left after margins and block is shared out: width 100, margins of 10 each side,
  // block 40 and alignment 0.5 put the corner 10 + 20 = 30 from the left.
  const Vec2 corner = node().LocalRect().min + Vec2{padding.left, padding.bottom} +
                      (outer - margins - size) * alignment;
  return {corner, corner + size};
}

void LayoutGroup::PlaceChild(Node& child, Vec2 topLeft) {
  const Rect rect = child.LocalRect();
  // A position places the child's pivot, so the offset from there to its top left corner is taken
  // off.
  child.SetLocalPosition(topLeft - Vec2{rect.min.x, rect.max.y});
}

void StackLayout::Arrange() {
  const bool isRow = direction_ == Direction::Horizontal;
  // Starts one gap short, as there is one gap fewer than children: three of width 10 with gap 2
  // give -2 + 36 = 34. With no children the negative sum is raised to 0 below.
  Vec2 sum = -spacing;
  Vec2 largest;
  ForEachActiveChild(node(), [&](const Node& child) {
    sum += child.Size() + spacing;
    largest = {std::max(largest.x, child.Size().x), std::max(largest.y, child.Size().y)};
  });
  const Rect block = PlaceBlock(isRow ? Vec2{std::max(sum.x, 0.0f), largest.y}
                                      : Vec2{largest.x, std::max(sum.y, 0.0f)});

  Vec2 cursor{block.min.x, block.max.y};
  ForEachActiveChild(node(), [&](Node& child) {
    const Vec2 size = child.Size();
    const Vec2 spare = largest - size;
    // Across the stack a smaller child is aligned within the largest one; y alignment 1 leaves it
    // at the top.
    PlaceChild(child, cursor + (isRow ? Vec2{0, -spare.y * (1 - alignment.y)}
                                      : Vec2{spare.x * alignment.x, 0}));
    cursor += isRow ? Vec2{size.x + spacing.x, 0} : Vec2{0, -size.y - spacing.y};
  });
}

void GridLayout::Arrange() {
  int count = 0;
  ForEachActiveChild(node(), [&count](const Node&) { ++count; });
  // Rounds up, so 7 children in 3 columns take 3 rows; columns must not be 0.
  const int rows = (count + columns - 1) / columns;
  const Vec2 pitch = cellSize + spacing;
  const Vec2 cells{static_cast<float>(columns), static_cast<float>(rows)};
  const Rect block = PlaceBlock(count > 0 ? pitch * cells - spacing : Vec2{});

  int index = 0;
  ForEachActiveChild(node(), [&](Node& child) {
    const int row = index / columns;
    // For 7 children in 3 columns the last row has 2 empty cells, and alignment 0.5 moves it right
    // by one column.
    const int emptyCells = alignLastRow && row == rows - 1 ? rows * columns - count : 0;
    const float column =
        static_cast<float>(index++ % columns) + static_cast<float>(emptyCells) * alignment.x;
    child.SetSize(cellSize);
    PlaceChild(child,
               Vec2{block.min.x, block.max.y} + pitch * Vec2{column, -static_cast<float>(row)});
  });
}

}  // namespace engine
