#include "engine/world/cull_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <tuple>

#include "engine/core/errors.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/world/world_renderer.h"

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view fault, const WorldRenderer& renderer) {
  throw FatalError(fmt::format("The world's cull {} {}.", fault, renderer.node().Path()));
}

// Below a node that is not active nothing runs, and that is most of the interface.
void CollectEnabled(const Node& node, std::vector<const WorldRenderer*>& enabled) {
  if (!node.ActiveInHierarchy()) return;
  for (const auto& component : node.Components()) {
    const auto* renderer = dynamic_cast<const WorldRenderer*>(component.get());
    if (renderer && renderer->IsActiveAndEnabled()) enabled.push_back(renderer);
  }
  for (int i = 0; i < node.ChildCount(); ++i) CollectEnabled(node.Child(i), enabled);
}

}  // namespace

void CullCheck::Frame(const Rect& view, const std::vector<WorldRenderer*>& unsettled,
                      const std::vector<const WorldRenderer*>& taken) {
  std::vector<const WorldRenderer*> enabled;
  CollectEnabled(Scenes::Root(), enabled);
  CollectEnabled(Scenes::Persistent(), enabled);
  std::vector<const WorldRenderer*> known = enabled;
  std::ranges::sort(known);

  std::size_t onTheList = 0;
  std::vector<const WorldRenderer*> inView;
  for (const WorldRenderer* renderer : enabled) {
    if (renderer->settled_) {
      if (renderer->settledBounds_ != renderer->SettledBounds()) Fail("filed stale", *renderer);
    } else if (renderer->slot_ < 0 || unsettled.at(renderer->slot_) != renderer) {
      Fail("lost", *renderer);
    } else {
      ++onTheList;
    }
    if (view.Overlaps(renderer->WorldBounds())) inView.push_back(renderer);
  }
  // Whatever else is on the list is disabled, and may be gone.
  if (onTheList != unsettled.size()) {
    throw FatalError(fmt::format("The world's cull keeps {} disabled renderers on its list.",
                                 unsettled.size() - onTheList));
  }
  std::ranges::sort(inView, {}, [](const WorldRenderer* renderer) {
    return std::tuple(renderer->sortingLayer, renderer->sortingOrder,
                      -(renderer->node().Position().y + renderer->sortingOffset),
                      renderer->serial_);
  });

  // A settled renderer is filed with bounds that hold however it is flipped, so the cull may take
  // some that do not reach into the view; drawing them costs only time.
  std::vector<const WorldRenderer*> drawn;
  for (const WorldRenderer* renderer : taken) {
    if (!std::ranges::binary_search(known, renderer)) {
      throw FatalError("The world's cull took a renderer that is not enabled.");
    }
    if (view.Overlaps(renderer->WorldBounds())) drawn.push_back(renderer);
  }
  if (drawn == inView) return;
  const auto [expected, found] = std::ranges::mismatch(inView, drawn);
  if (expected != inView.end() && std::ranges::find(drawn, *expected) == drawn.end()) {
    Fail("missed", **expected);
  }
  if (found != drawn.end() && std::ranges::count(drawn, *found) > 1) Fail("took twice", **found);
  Fail("sorted otherwise", found != drawn.end() ? **found : **expected);
}

}  // namespace engine
