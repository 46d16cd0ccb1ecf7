/*
 * Fills a panel with two tabs: figures on the campus and its built classrooms, and a management
 * list where classrooms are unlocked. InitUI sizes the lists, hooks the buttons and draws
 * everything; switching tabs draws it again through UpdateUI. Rows are matched to classrooms by
 * index, so the management list must hold a row for each entry of ShopList. Unlocking goes through
 * the shop, and the row is then redrawn from the shop's state.
 */
#include "screens/president/president_and_attribute_controller.h"

#include "campus/areas/shop_base.h"
#include "campus/wallet/wallet.h"
#include "engine/core/log.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/util/tools.h"
#include "foundation/widgets/scroll_item_list.h"
#include "screens/areas/live_campus.h"
#include "screens/areas/panel_texts.h"
#include "screens/president/president_and_attribute_panel.h"
#include "screens/stats/campus_summary.h"

namespace screens {
using namespace engine;
using campus::ShopBase;
using foundation::GameCanvasManager;
using foundation::NewGuideHelper;
using foundation::PlaySFX;
using foundation::SFXType;

namespace {

int ClassroomCount() { return static_cast<int>(ShopBase::ShopList().size()); }

}  // namespace

Node* PresidentAndAttributeController::GetPanel() { return &presidentAndAttributePanel->node(); }

// The management rows must exist before AddUnlockEvents, which looks each of them up. The
// statistics list gets rows for built classrooms only, the management list for all. Handlers are
// hooked with Add, so this is meant to run once for a panel.
void PresidentAndAttributeController::InitUI() {
  PresidentAndAttributePanel& view = *presidentAndAttributePanel;
  view.SetAttributeScrollViewNum(ShopBase::HasUnlockNum());
  view.SetPresidentScrollViewNum(ClassroomCount());
  Translate({{view.PanelTitle, "stats_title"},
             {view.PresidentTabText, "manage_head"},
             {view.PresidentTabText2, "manage_head"},
             {view.AttributeTabText, "stats_title"},
             {view.AttributeTabText2, "stats_title"},
             {view.PresidentTitle, "manage_head"},
             {view.PresidentDesc, "manage_head_des"},
             {view.AttributeTitle, "stats_title"},
             {view.AttributeDesc, "stats_des"}});
  AddEvents();
  AddUnlockEvents();
  UpdateUI();
}

void PresidentAndAttributeController::AddEvents() {
  using Self = PresidentAndAttributeController;
  PresidentAndAttributePanel& view = *presidentAndAttributePanel;
  view.PresidentTabBtn->onClick.Add(this, &Self::OnClickPresidentTabBtn);
  view.PresidentTabBtn2->onClick.Add(this, &Self::OnClickPresidentTabBtn);
  view.AttributeTabBtn->onClick.Add(this, &Self::OnClickAttributeTabBtn);
  view.AttributeTabBtn2->onClick.Add(this, &Self::OnClickAttributeTabBtn);
  view.CloseBtn->onClick.Add(this, &Self::OnClickCloseBtn);
}

void PresidentAndAttributeController::AddUnlockEvents() {
  for (int i = 0; i < ClassroomCount(); ++i) {
    // The index is captured by value, so each button keeps the number of its own row after the
    // loop has moved on.
    ManagementRow(i).UnlockBtn->onClick.Add(this, [this, i] { OnUnlockBtnClick(i); });
  }
}

// An index without a row throws from at() instead of reading past the list.
PresidentScrollItem& PresidentAndAttributeController::ManagementRow(int index) const {
  const auto& rows = presidentAndAttributePanel->PresidentScrollItemList->itemList;
  return *rows.at(index)->Get<PresidentScrollItem>();
}

void PresidentAndAttributeController::UpdateUI() {
  PresidentAndAttributePanel& view = *presidentAndAttributePanel;
  DrawTotalFee(*view.AttributeItemList.at(0));
  DrawStudentCount(*view.AttributeItemList.at(1));
  DrawTotalTime(*view.AttributeItemList.at(2));

  const int built = ShopBase::HasUnlockNum();
  const auto& rows = view.AttributeScrollItemList->itemList;
  // Classrooms may have been built since the last drawing: with 3 rows and 5 built, the list grows
  // to 5 before the loop indexes it. It is not shrunk here.
  if (std::ssize(rows) < built) view.SetAttributeScrollViewNum(built);
  for (int i = 0; i < built; ++i) {
    auto& row = *rows[i]->Get<foundation::AttributeLessonItem>();
    LabelClassroomRow(row, i);
    DrawClassroomRow(row, i);
  }
  for (int i = 0; i < ClassroomCount(); ++i) DrawManagementRow(i);
}

// Title, description and icon are set for every classroom; price and button state only matter
// while it is locked. Whether the button can be pressed is decided at drawing time, so it reflects
// the wallet as of the last redraw.
void PresidentAndAttributeController::DrawManagementRow(int index) {
  PresidentScrollItem& row = ManagementRow(index);
  const ShopBase& classroom = *ShopBase::ShopList()[index];
  row.Title->SetText(GameCanvasManager::GetClassroomName(index));
  row.Desc->SetText(GameCanvasManager::GetClassroomDesc(index));
  row.LessonIconImg->sprite = GameCanvasManager::Instance()->GetClassroomIcon(index);
  row.UnlockBtn->SetActive(!classroom.IsUnlocked());
  row.UnlockedImg->SetActive(classroom.IsUnlocked());
  if (classroom.IsUnlocked()) return;

  // Classrooms open in order. With 0 and 1 unlocked, row 2 is next and row 3 is not. The test for
  // index 0 comes first, because the first classroom has no predecessor to look up.
  const bool isNext = index == 0 || ShopBase::ShopList()[index - 1]->IsUnlocked();
  row.UnlockPrice->SetText(foundation::Tools::ConvertToReadableString(classroom.GetUnlockCost()));
  Translate({{row.UnlockBtnText, "manage_open"}});
  // A balance equal to the price is enough.
  row.UnlockBtn->interactable = isNext && campus::Wallet::Money() >= classroom.GetUnlockCost();
  // Replaces the description set above, so it has to come after it.
  if (!isNext) Translate({{row.Desc, "unlock_previous"}});
}

void PresidentAndAttributeController::OnUnlockBtnClick(int index) {
  Log::Info("OnUnlockBtnClick index {}", index);
  PlaySFX(SFXType::button);
  // The new classroom is shown in the campus only if Unlock returns true. The row is redrawn in
  // either case.
  if (ShopBase::ShopList().at(index)->Unlock(false)) LiveCampus::ShowClassroomBuilt(index);
  DrawManagementRow(index);
}

// Both buttons of the tab lead here. If PresidentTabBtn is visible the tap ends after its sound,
// without switching or redrawing.
void PresidentAndAttributeController::OnClickPresidentTabBtn() {
  Log::Info("OnClickPresidentTabBtn");
  PlaySFX(SFXType::button);
  if (presidentAndAttributePanel->PresidentTabBtn->node().ActiveInHierarchy()) return;
  Log::Info("OnClickPresidentTabBtn2");
  presidentAndAttributePanel->ShowPreisidentArea(false);
  UpdateUI();
}

// The counterpart for the statistics tab; here a visible PresidentTabBtn2 ends the tap early.
void PresidentAndAttributeController::OnClickAttributeTabBtn() {
  Log::Info("OnClickAttributeTabBtn");
  PlaySFX(SFXType::button);
  if (presidentAndAttributePanel->PresidentTabBtn2->node().ActiveInHierarchy()) return;
  Log::Info("OnClickAttributeTabBtn2");
  presidentAndAttributePanel->ShowAttributeArea(false);
  UpdateUI();
}

// The panel is shown first and the tab chosen afterwards. The area gets true here and false when
// the player switches tabs.
void PresidentAndAttributeController::OpenPanelPresident() {
  Show();
  presidentAndAttributePanel->ShowPreisidentArea(true);
}

void PresidentAndAttributeController::OpenPanelAttribute() {
  Show();
  presidentAndAttributePanel->ShowAttributeArea(true);
}

void PresidentAndAttributeController::OnClickCloseBtn() {
  // The guide is told of the closing before the panel is hidden.
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnClosePresidentPanel);
  Hide();
  PlaySFX(SFXType::button);
}

}  // namespace screens
