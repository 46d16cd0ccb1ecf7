/*
 * Fills the statistics panel with three totals and a row for each unlocked classroom. UpdateUI is
 * the one way in: it lets InitGrid add and label rows when their number is out of step with the
 * unlocked classrooms, and then UpdateGrid writes the figures. InitUI ends with such a pass, so
 * the rows exist from the start.
 */
#include "screens/stats/stats_panel_controller.h"

#include "campus/areas/shop_base.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/guide/new_guide_helper.h"
#include "foundation/sound/sound_controller.h"
#include "screens/areas/panel_texts.h"
#include "screens/stats/campus_summary.h"
#include "screens/stats/stats_panel.h"

namespace screens {
using campus::ShopBase;
using foundation::NewGuideHelper;

engine::Node* StatsPanelController::GetPanel() { return &statsPanel->node(); }

void StatsPanelController::InitUI() {
  Translate({{statsPanel->Title, "stats_title"},
             {statsPanel->StatsName, "stats_title"},
             {statsPanel->StatsDesc, "stats_des"}});
  AddEvents();
  UpdateUI();
}

void StatsPanelController::AddEvents() {
  statsPanel->CloseBtn->onClick.Add(this, &StatsPanelController::OnClickCloseBtn);
}

void StatsPanelController::UpdateUI() {
  // The positions in attributeItems are fixed, and at() throws if the view has fewer than three.
  DrawTotalFee(*statsPanel->attributeItems.at(0));
  DrawTotalTime(*statsPanel->attributeItems.at(1));
  DrawStudentCount(*statsPanel->attributeItems.at(2));
  // With 3 rows and 4 unlocked classrooms, InitGrid adds one row and labels all four again. While
  // the numbers agree, only the figures are rewritten. The growth has to come first, because
  // UpdateGrid indexes the rows without a check.
  if (statsPanel->GetGridNum() != ShopBase::HasUnlockNum()) InitGrid();
  UpdateGrid();
}

void StatsPanelController::InitGrid() {
  statsPanel->SetAttributeLessonItemsNum(ShopBase::HasUnlockNum());
  for (int i = 0; i < ShopBase::HasUnlockNum(); ++i) {
    LabelClassroomRow(*statsPanel->attributeLessonItems[i], i);
  }
}

void StatsPanelController::UpdateGrid() {
  // Row i shows classroom i, which takes the unlocked classrooms to be the first ones in the shop
  // list.
  for (int i = 0; i < ShopBase::HasUnlockNum(); ++i) {
    DrawClassroomRow(*statsPanel->attributeLessonItems[i], i);
  }
}

void StatsPanelController::OnClickCloseBtn() {
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnClosePresidentPanel);
  Hide();
  foundation::PlaySFX(foundation::SFXType::button);
}

}  // namespace screens
