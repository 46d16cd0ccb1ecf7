/*
 * Creates objects from templates under a layout group and keeps handles to them, so that a grid
 * can later be measured or emptied, nested grids included.
 */
#include "store/screen/layout_grid.h"

#include "engine/scene/node.h"
#include "engine/ui/layout_group.h"

namespace store {
using namespace engine;

void LayoutGrid::Init(int num) {
  Clear();
  objs.reserve(num);
}

void LayoutGrid::Clear() {
  for (const auto& obj : objs) {
    // A handle may have lost its object already, which leaves nothing to destroy.
    if (!obj) continue;
    if (auto* grid = obj->Get<LayoutGrid>()) grid->Clear();
    obj->Destroy();
  }
  objs.clear();
}

Node& LayoutGrid::InstantiateObject(const Template& objectTemplate) {
  return *objs.emplace_back(layoutGroup->node().Instantiate(objectTemplate));
}

float HorizontalGrid::GetHeight() const { return node().Size().y; }

// Adds up the objects' own heights only; spacing or padding of the layout group is not included.
float VerticalGrid::GetHeight() const {
  float height = 0;
  for (const auto& obj : objs) height += obj->Size().y;
  return height;
}

void VerticalGrid::ResetHeight() { node().SetSize({node().Size().x, GetHeight()}); }

}  // namespace store
