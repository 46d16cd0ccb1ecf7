/*
 * Wraps the recycling list for the controller and dresses its cells. The view and the controller
 * both listen to the list's OnUpdateCell and set different parts of a cell, so neither depends on
 * running first.
 */
#include "campus/research/diamond_upgrade_panel.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "foundation/widgets/reuse_scroll_view.h"

namespace campus {

namespace {

// Until the controller has counted the researches.
constexpr int kDefaultLineCount = 10;

}  // namespace

void DiamondUpgradePanel::Awake() {
  reuseScrollView->SetLine(kDefaultLineCount);
  reuseScrollView->OnUpdateCell.Add(this, &DiamondUpgradePanel::OnUpdateCell);
}

void DiamondUpgradePanel::InitScrollview(int lineNum) {
  reuseScrollView->SetLine(lineNum);
  reuseScrollView->Init();
}

void DiamondUpgradePanel::UpdateCells() { reuseScrollView->UpdateCells(); }

void DiamondUpgradePanel::SetUpdate(bool active) {
  reuseScrollView->updateActive = active;
  reuseScrollView->scrollRect->vertical = active;
}

void DiamondUpgradePanel::MoveToTop() {
  reuseScrollView->scrollRect->SetVerticalNormalizedPosition(1);
}

void DiamondUpgradePanel::OnUpdateCell(engine::Node& cell, int index) {
  // Tested before the remainder, which is unsigned and would turn a negative index into a wrong
  // but valid place.
  if (index < 0) return;
  // With 24 icons, research 25 gets look 1. Icons must not be empty, and both colour lists must be
  // at least as long.
  const std::size_t look = index % Icons.size();
  const DiamondPanelItem& item = *cell.Get<DiamondPanelItem>();
  item.Icon->sprite = Icons[look];
  item.progress_bar->color = Progress_bar.at(look);
  item.progress_bg->color = Progress_bg.at(look);
}

}  // namespace campus
