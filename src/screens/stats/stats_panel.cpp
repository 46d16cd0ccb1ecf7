/*
 * Adds classroom rows until the list holds the number asked for, then sets the grid's height to
 * match.
 */
#include "screens/stats/stats_panel.h"

#include "engine/scene/node.h"
#include "engine/ui/layout_group.h"

namespace screens {
using namespace engine;

void StatsPanel::SetAttributeLessonItemsNum(int num) {
  if (GetGridNum() >= num) return;
  while (GetGridNum() < num) {
    Node& row = layoutGroup->node().Instantiate(AttributeLessonItemTemplate, "AttributeLessonItem");
    attributeLessonItems.emplace_back(row.Get<foundation::AttributeLessonItem>());
  }
  SetLayoutGroupHeight();
}

void StatsPanel::SetLayoutGroupHeight() {
  Node& grid = layoutGroup->node();
  // One cell's height for each row, with the width kept: 5 rows of 120 give 600.
  grid.SetSize({grid.Size().x, layoutGroup->cellSize.y * static_cast<float>(GetGridNum())});
}

}  // namespace screens
