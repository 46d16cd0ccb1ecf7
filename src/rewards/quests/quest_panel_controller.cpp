/*
 * Fills the quest dialog from the current quest and carries out its buttons. The scene start wires
 * the buttons, starts the routine that checks the quest, and registers for the refresh by the
 * canvas manager. Receiving goes through QuestController, which decides whether anything is paid
 * and moves the chain on before it returns, so the dialog then already sees the next quest.
 * Showing and hiding are announced to the guide, and hiding also asks the small tracker to open.
 */
#include "rewards/quests/quest_panel_controller.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/config/game_config.h"
#include "foundation/guide/new_guide_helper.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/text/number_format.h"
#include "foundation/util/tools.h"
#include "foundation/widgets/button_press_component.h"
#include "rewards/ports.h"
#include "rewards/quests/quest_controller.h"
#include "rewards/quests/small_quest_panel_controller.h"
#include "services/analytics/analytics.h"
#include "services/remote_config/remote_config_manager.h"

namespace rewards {
namespace {

using namespace engine;
using foundation::GameConfig;
using foundation::NewGuideHelper;
using foundation::Tools;
using services::Analytics;
using Command = NewGuideHelper::Command;

constexpr float kRaisedY = 250;

// 1000 still gets the format without decimals; anything above it gets two.
std::string_view FormatOf(double value) { return value > 1000 ? "0.00" : "0"; }

// The help is numbered by the quest being worked on, which is the finished count plus 1. With 0 to
// 5 finished quests the actions 1 to 6 apply, and from the seventh quest on there is none.
bool HasHelp() {
  return QuestController::Instance().hasFinishQuestNum() < QuestHelpPort::kActionCount;
}

bool IsDeveloper() { return services::RemoteConfigManager::IsDebugSwitchOn("debug_add_money_btn"); }

}  // namespace

void QuestPanel::ShowPart1() {
  Part2->SetActive(false);
  panel1Obj->SetLocalPosition({0, 0});
}

void QuestPanel::ShowPart2() {
  Part2->SetActive(true);
  panel1Obj->SetLocalPosition({0, kRaisedY});
}

void QuestPanelController::OnGameSceneStart() {
  InitUI();
  StartRoutine(QuestController::Instance().CheckCurrentQuestPerSec());
  foundation::GameCanvasManager::Instance()->AddToUpdatePerSec(
      {this, &QuestPanelController::UpdateUIPerSec});
}

void QuestPanelController::InitUI() {
  questPanel->PanelTitle->SetText(GameConfig::GetTranslation("quest"));
  questPanel->BtnTitle->SetText(GameConfig::GetTranslation("quest_bt_receive"));
  questPanel->GoBtnTitle->SetText(GameConfig::GetTranslation("quest_bt_go"));
  questPanel->CloseBtn->onClick.Add(this, &QuestPanelController::OnClickCloseBtn);
  questPanel->GetAwardBtn->onClick.Add(this, &QuestPanelController::OnClickGetAwardBtn);
  questPanel->GoBtn->onClick.Add(this, &QuestPanelController::OnClickGoBtn);
  questPanel->DebugNextQuest->SetActive(IsDeveloper());
  questPanel->DebugNextQuest->onClick.Add(this, &QuestPanelController::SkipQuest);
}

void QuestPanelController::UpdateUI() {
  QuestController& quests = QuestController::Instance();
  const Quest* quest = quests.currentQuest();
  // After the last quest the old contents stay, and the values below must not be asked for, as
  // they throw without a quest.
  if (!quest) return;
  QuestPanel& view = *questPanel;

  const double current = quests.GetCurrentValue();
  const double target = quests.GetTargetValue();
  // Capped so that an overshot goal reads as full: 50 of 40 fills the bar to 1, while 30 of 40
  // gives 0.75.
  const double reached = std::min(current, target);
  const std::string targetText = Tools::ConvertToReadableString(target, FormatOf(target));
  view.QuestDesc->SetText(GameConfig::GetTranslation(quest->description, {targetText}));
  view.Diamond->SetText(foundation::FormatGeneral(quest->reward_amount));
  view.RewardIcon->sprite =
      quest->rewardType == QuestRewardType::MONEY ? view.coinSprite : view.diamondSprite;
  // The same comparison as IsCurrentQuestFinish, which is made again before anything is paid.
  view.GetAwardPress->interactable = current >= target;
  view.scrollbar->SetValue(static_cast<float>(reached / target));
  view.progress->SetText(Tools::ConvertToReadableString(reached, FormatOf(current)) + "/" +
                         targetText);

  if (!quest->IsGuide()) return view.ShowPart1();
  view.ShowPart2();
  view.QuestDesc2->SetText(GameConfig::GetTranslation(quest->description2));
  // Pictures are numbered from 1, and a number outside the list takes the nearest one: with three
  // pictures, 0 gives the first and 5 the third.
  const int pictureCount = static_cast<int>(view.QuestDescImgs.size());
  view.QuestDescImg->sprite =
      view.QuestDescImgs.at(std::clamp(quest->desc_img, 1, pictureCount) - 1);
}

void QuestPanelController::OnShow() {
  NewGuideHelper::SendCommand(Command::OnQuestPanelOpen);
  UpdateUI();
}

void QuestPanelController::OnHide() {
  NewGuideHelper::SendCommand(Command::OnQuestPanelClose);
  // Open decides by itself whether the current quest gets a tracker, so it can be called after any
  // quest.
  SmallQuestPanelController::Instance()->Open();
}

void QuestPanelController::OnClickCloseBtn() {
  NewGuideHelper::SendCommand(Command::OnQuestCloseBtnClick);
  Hide();
  foundation::PlaySFX(foundation::SFXType::button);
}

void QuestPanelController::OnClickGetAwardBtn() {
  const Quest* quest = QuestController::Instance().currentQuest();
  if (!quest) return;
  // Both events report the click itself, also when the award is refused below. The id has to be
  // read before receiving, which moves the chain on.
  Analytics::CreateEvent("ui_quest_receive_click").Record("i", quest->id).Send();
  Analytics::CreateEvent("guide_quest_view_receive").Send();
  if (!QuestController::Instance().ReceiveCurrentQuestAward()) return;
  // By now the current quest is normally the next one, so the dialog is refilled with it before it
  // closes.
  UpdateUI();
  Hide();
  Use<MainScreenPort>().SetQuestImg(false);
}

void QuestPanelController::OnClickGoBtn() {
  NewGuideHelper::SendCommand(Command::OnQuestGoBtnClick);
  GoAction();
  if (HasHelp()) Analytics::CreateEvent("guide_quest_view_go").Send();
}

void QuestPanelController::GoAction() {
  // Hides even when there is no help to start. The tracker's go button comes through here too.
  Hide();
  if (!HasHelp()) return;
  Use<QuestHelpPort>().StartGoAction(QuestController::Instance().hasFinishQuestNum() + 1);
}

void QuestPanelController::SkipQuest() {
  QuestController& quests = QuestController::Instance();
  // This raises no OnQuestNew and pays nothing, so the dialog has to be refreshed by hand, or
  // hidden when the last quest was skipped.
  quests.SetHasFinishQuestNum(quests.hasFinishQuestNum() + 1);
  if (quests.currentQuest()) {
    UpdateUI();
  } else {
    Hide();
  }
}

}  // namespace rewards
