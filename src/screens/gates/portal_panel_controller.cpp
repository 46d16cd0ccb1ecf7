/*
 * Runs the gate panel, whose list has an upgrade row for each open gate and at most one build row
 * for the next. InitUI rebuilds the rows when the panel is shown and when a gate is built; an
 * upgrade only refreshes the texts through OnClickUpgradeUpdateUI. While the panel is shown, a
 * routine calls UpdateBtnStatus each second for queues and affordability. Gates are taken to open
 * in list order, so the number of open ones is also the index of the next.
 */
#include "screens/gates/portal_panel_controller.h"

#include <algorithm>

#include "campus/areas/portal.h"
#include "campus/areas/shop_base.h"
#include "campus/wallet/wallet.h"
#include "engine/core/log.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/text/number_format.h"
#include "foundation/util/tools.h"
#include "foundation/widgets/sprite_text.h"
#include "foundation/widgets/ui_effect.h"
#include "screens/areas/live_campus.h"
#include "screens/areas/panel_texts.h"
#include "screens/areas/upgrade_button.h"
#include "screens/gates/portal_panel.h"

namespace screens {
using namespace engine;
using campus::Portal;
using foundation::FormatGeneral;
using foundation::GameCanvasManager;
using foundation::GameConfig;
using foundation::NewGuideHelper;
using foundation::PlaySFX;
using foundation::SFXType;

namespace {

Portal& Gate(int index) { return *Portal::PortalList().at(index); }
int GateCount() { return static_cast<int>(Portal::PortalList().size()); }

// Each open classroom allows one gate beyond the first.
int AllowedGates() { return std::min(campus::ShopBase::HasUnlockNum() + 1, GateCount()); }
bool MayBuildNext() { return Portal::HasUnlockNum() < AllowedGates(); }

}  // namespace

void PortalPanelController::OnGameSceneStart() {
  InitUI();
  // Bound here and not in InitUI, which runs again on each Show and each build and would add the
  // handler again. The row buttons can be bound there because their rows are new each time.
  portalPanel->ClostBtn->onClick.Add(this, &PortalPanelController::OnClickCloseBtn);
}

void PortalPanelController::Show(int index) {
  InitUI();
  GameCanvasManager::ShowPanelAnim(portalPanel->node());
  // Stopping the old routine first keeps a second Show from leaving two of them ticking.
  updatePerSec_.Stop();
  updatePerSec_ = StartRoutine(UpdatePerSec());
  const int open = Portal::HasUnlockNum();
  // An index equal to the number of open gates points at the build row, so it is allowed; anything
  // beyond is pulled back to it.
  portalPanel->ScrollTo(std::clamp(index, 0, open), open);
}

void PortalPanelController::Hide() {
  if (!IsOpeningPanel()) return;
  GameCanvasManager::HidePanelAnim(portalPanel->node());
  updatePerSec_.Stop();
}

Routine PortalPanelController::UpdatePerSec() {
  while (true) {
    co_await Seconds(1);
    UpdateBtnStatus();
  }
}

void PortalPanelController::InitUI() {
  PortalPanel& view = *portalPanel;
  const int open = Portal::HasUnlockNum();
  // With 3 of 10 gates open this asks for 3 upgrade rows and 1 build row; with all 10 open, for no
  // build row.
  view.initScrollView(open, std::min(1, GateCount() - open));
  Translate({{view.PanelTitle, "gra_title"},
             {view.Name, "gra_door"},
             {view.Desc, "gra_des"},
             {view.Speed, "gra_speed"}});
  for (int index = 0; index < open; ++index) InitUpgradeRow(index);
  if (!view.BuildItemList.empty()) InitBuildRow();
  OnClickUpgradeUpdateUI();
}

void PortalPanelController::InitUpgradeRow(int index) {
  PortalPanelUpgradeItem& row = *portalPanel->UpgradeItemList[index];
  Translate({{row.Name, "gra_update"},
             {row.Desc, "gra_update_des"},
             {row.Speed, "gra_speed"},
             {row.Line, "gra_wait_num"},
             {row.upgradeBtnTitle, "upgrade_all"}});
  BindUpgrade(*row.upgradeBtn, {this, [this, index] { OnUpgradeBtnClick(index); }});
}

void PortalPanelController::InitBuildRow() {
  PortalPanelBuildItem& row = *portalPanel->BuildItemList.front();
  const int next = Portal::HasUnlockNum();
  Translate({{row.Name, "gra_build"}, {row.buildBtnTitle, "gra_build"}});
  row.buildBtnCost->SetText(foundation::Tools::ConvertToReadableString(Gate(next).GetUnlockCost()));
  row.buildBtn->onClick.Add(this, [this, next] { OnBuildBtnClick(next); });
  if (MayBuildNext()) {
    Translate({{row.Desc, "gra_add"}});
  } else {
    // Gate n needs n classrooms, so the one still lacking has index n - 1: with 2 gates open and 1
    // classroom, next is 2 and the text names classroom 1, the second.
    row.Desc->SetText(GameConfig::GetTranslation("gra_condition",
                                                 {GameCanvasManager::GetClassroomName(next - 1)}));
  }
}

void PortalPanelController::OnClickUpgradeUpdateUI() {
  PortalPanel& view = *portalPanel;
  // Shows the open gates against those allowed so far, not against all that exist: with 10 gates,
  // 2 classrooms and 1 open gate it reads 1/3.
  view.Portal->SetText(GameConfig::GetTranslation("gra_door"),
                       fmt::format("{}/{}", Portal::HasUnlockNum(), AllowedGates()));
  view.SpeedValue->SetText(FormatGeneral(Portal::GetTotalServeCustomerSpeedPerMin()));
  for (int index = 0; index < std::ssize(view.UpgradeItemList); ++index) {
    PortalPanelUpgradeItem& row = *view.UpgradeItemList[index];
    const Portal& gate = Gate(index);
    row.Level->SetText(std::to_string(gate.GetLevel()));
    row.SpeedValue->SetText(PerMinuteText(FormatGeneral(gate.GetServeCustomerSpeedPerMin())));
    ShowPriceOrTop(*row.upgradeBtn, *row.upgradeBtnCost, *row.MaxLevelImg, gate.isReachMaxLevel(),
                   gate.GetUpgradeCost());
  }
  UpdateBtnStatus();
}

void PortalPanelController::UpdateBtnStatus() {
  PortalPanel& view = *portalPanel;
  const auto open = static_cast<int>(view.UpgradeItemList.size());
  for (int index = 0; index < open; ++index) {
    PortalPanelUpgradeItem& row = *view.UpgradeItemList[index];
    EnableIfAffordable(*row.upgradeBtn, Gate(index).GetUpgradeCost());
    row.LineValue->SetText(std::to_string(LiveCampus::GateQueueLength(index)));
  }
  for (const auto& row : view.BuildItemList) {
    // The limit is tested before the price. Gate(open) exists whenever there is a build row, as
    // that row is made only while a gate is left to build.
    row->buildBtn->interactable =
        MayBuildNext() && campus::Wallet::Money() >= Gate(open).GetUnlockCost();
  }
}

void PortalPanelController::OnUpgradeBtnClick(int index) {
  if (!Gate(index).Upgrade()) return;
  portalPanel->UpgradeItemList.at(index)->UIButtonEffect->Play();
  PlaySFX(SFXType::upgrade);
  OnClickUpgradeUpdateUI();
}

void PortalPanelController::OnBuildBtnClick(int index) {
  PlaySFX(SFXType::construction);
  Log::Info("OnBuildBtnClick {}", index);
  Gate(index).Unlock(false);
  // The new gate needs an upgrade row and the build row must move on to the gate after it, so the
  // list is rebuilt.
  InitUI();
  LiveCampus::RedrawGates();
}

void PortalPanelController::OnClickCloseBtn() {
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnClosePortalPanel);
  PlaySFX(SFXType::button);
  Hide();
}

}  // namespace screens
