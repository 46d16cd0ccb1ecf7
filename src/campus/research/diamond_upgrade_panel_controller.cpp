/*
 * Connects the list of cells to DiamondUpgradeData. InitUI subscribes and sizes the list; from
 * then on the list asks OnUpdateCell to fill a cell for an index, and the cell's button leads to
 * Buy, which upgrades and refreshes the cells. No level or price is kept here: each fill reads
 * them again.
 */
#include "campus/research/diamond_upgrade_panel_controller.h"

#include <string>

#include "campus/research/diamond_upgrade_data.h"
#include "campus/research/diamond_upgrade_panel.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "foundation/config/game_config.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/text/number_format.h"
#include "foundation/widgets/button_press_component.h"
#include "foundation/widgets/reuse_scroll_view.h"

namespace campus {

using namespace engine;
using foundation::GameConfig;

namespace {

// Fills every part that depends on the research, since a recycled cell still shows the previous
// one. Level 3 of 10 sets the bar to 0.3.
void ShowResearch(const DiamondPanelItem& item, int index) {
  const DiamondUpgradeData& research = DiamondUpgradeData::Instance();
  const int level = research.GetCurrentLevel(index);
  item.LevelValue->SetText(GameConfig::GetTranslation("level", {std::to_string(level)}));
  item.LevelValue2->SetText(research.GetFactorString(index));
  item.Name->SetText(GameConfig::GetTranslation(research.GetNameKey(index)));
  item.Desc->SetText(GameConfig::GetTranslation(research.GetDescKey(index)));
  item.scrollbar->SetValue(static_cast<float>(level) /
                           static_cast<float>(research.GetMaxLevel(index)));

  const bool atTop = research.IsReachMaxLevel(index);
  // False at the top level, where the cost is infinite, so exactly one of the three backgrounds is
  // shown.
  const bool affordable = research.IsDiamondEnoughToUpgrade(index);
  item.LevelMaxImg->SetActive(atTop);
  item.bg1_normal->SetActive(affordable);
  item.bg2_levelMax->SetActive(atTop);
  item.bg3_moneyNotEnough->SetActive(!atTop && !affordable);
  item.CostBtn->SetActive(!atTop);
  // Beyond this point the price would be infinite and the button is hidden.
  if (atTop) return;

  item.CostPrice->SetText(foundation::FormatNumber(research.GetCurrentUpgradeCost(index), "0"));
  item.CostBtn->interactable = affordable;
  // The press component has its own flag and must agree with the button.
  item.CostBtn->node().Get<foundation::ButtonPressComponent>()->interactable = affordable;
}

}  // namespace

Node* DiamondUpgradePanelController::GetPanel() { return &diamondUpgradePanel->node(); }

void DiamondUpgradePanelController::InitUI() {
  DiamondUpgradePanel& view = *diamondUpgradePanel;
  view.PanelTitle->SetText(GameConfig::GetTranslation("gem_upgrade_title"));
  view.CloseBtn->onClick.Add(this, &DiamondUpgradePanelController::OnClickCloseBtn);
  // Subscribed before InitScrollview, so that no cell update raised during its set-up is missed.
  view.reuseScrollView->OnUpdateCell.Add(this, &DiamondUpgradePanelController::OnUpdateCell);
  // Two researches share a line, rounded up: 24 need 12 lines and 25 need 13, whose last cell
  // OnUpdateCell hides.
  view.InitScrollview((DiamondUpgradeData::DiamondUpgradeConfigNum() + 1) / 2);
  // The list stays still until OnShow switches it on.
  view.SetUpdate(false);
}

void DiamondUpgradePanelController::OnShow() { diamondUpgradePanel->SetUpdate(true); }
void DiamondUpgradePanelController::OnHide() { diamondUpgradePanel->SetUpdate(false); }
void DiamondUpgradePanelController::UpdateUI() { diamondUpgradePanel->UpdateCells(); }

void DiamondUpgradePanelController::OnClickCloseBtn() {
  foundation::PlaySFX(foundation::SFXType::button);
  Hide();
}

// Indices outside the list do occur, for the spare cell of an odd count. The cell is switched on
// again when it is reused for a real research.
void DiamondUpgradePanelController::OnUpdateCell(Node& cell, int index) {
  const bool exists = index >= 0 && index < DiamondUpgradeData::DiamondUpgradeConfigNum();
  cell.SetActive(exists);
  if (!exists) {
    Log::Info("cell.SetActive(false)");
    return;
  }
  const DiamondPanelItem& item = *cell.Get<DiamondPanelItem>();
  ShowResearch(item, index);
  // Without this a recycled cell would keep the handler of its former index, and one tap would buy
  // both researches.
  item.CostBtn->onClick.RemoveAll(this);
  item.CostBtn->onClick.Add(this, [this, index] { Buy(index); });
}

// The cells are refreshed even if Upgrade refused the purchase.
void DiamondUpgradePanelController::Buy(int index) {
  foundation::PlaySFX(foundation::SFXType::button);
  DiamondUpgradeData::Instance().Upgrade(index);
  // Every cell, because the diamonds that are left may no longer cover the others.
  UpdateUI();
}

}  // namespace campus
