/*
 * Runs the small tracker that accompanies guide quests: it shows the goal with its progress and a
 * tick, and leads to the quest dialog or straight to the help. At the scene start it subscribes to
 * the quest events, sets the tick from the goal itself and asks to open. Open applies its
 * conditions and then waits briefly; the dialog calls it again when it hides. Events and refreshes
 * both set the tick through ShowTick, which acts only on a change.
 */
#include "rewards/quests/small_quest_panel_controller.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/ports.h"
#include "foundation/util/tools.h"
#include "rewards/quests/quest_controller.h"
#include "rewards/quests/quest_panel_controller.h"
#include "services/analytics/analytics.h"

namespace rewards {
namespace {

using namespace engine;
using foundation::GameConfig;
using services::Analytics;

constexpr double kOpenDelaySeconds = 0.5;

std::string Whole(double value) { return foundation::Tools::ConvertToReadableString(value, "0"); }

}  // namespace

void SmallQuestPanel::SetTextGreen() { Status->color = yellow; }

void SmallQuestPanel::SetTextYellow() { Status->color = green; }

void SmallQuestPanel::PlayAnim() { QuestAnimator->Play(kFinishState); }

void SmallQuestPanel::StopAnim() { QuestAnimator->Play(kUnfinishState); }

void SmallQuestPanelController::OnGameSceneStart() {
  InitUI();
  ShowTick(QuestController::Instance().IsCurrentQuestFinish());
  Open();
  foundation::GameCanvasManager::Instance()->AddToUpdatePerSec(
      {this, &SmallQuestPanelController::UpdateUIPerSec});
}

void SmallQuestPanelController::InitUI() {
  smallQuestPanel->Btn->onClick.Add(this, &SmallQuestPanelController::OnClickQuestPanelBtn);
  smallQuestPanel->GoBtn->onClick.Add(this, &SmallQuestPanelController::OnClickGoBtn);
  // AddUnique keeps this object from being subscribed twice if InitUI runs again.
  QuestController::OnQuestNew().AddUnique(this, &SmallQuestPanelController::OnQuestNew);
  QuestController::OnQuestComplete().AddUnique(this, &SmallQuestPanelController::OnQuestComplete);
}

void SmallQuestPanelController::Open() {
  if (GameConfig::GetMscConfigValue<bool>("user_guide_close")) return;
  const Quest* quest = QuestController::Instance().currentQuest();
  // The null test has to stand before IsGuide, since no quest is left once the chain is finished.
  // The tracker also waits until the main steps of the tutorial are done.
  if (!quest || !quest->IsGuide() || !Use<foundation::TutorialPort>().IsMainStepsFinish()) return;
  CallLater(this, kOpenDelaySeconds, [this] { Open2(); });
}

// Only the canvas is switched, here and in HidePanelAnim; the node's own active state is left
// alone.
void SmallQuestPanelController::ShowPanelAnim() { GetPanel()->Get<Canvas>()->SetEnabled(true); }

void SmallQuestPanelController::HidePanelAnim() { GetPanel()->Get<Canvas>()->SetEnabled(false); }

void SmallQuestPanelController::UpdateUI() {
  QuestController& quests = QuestController::Instance();
  const Quest* quest = quests.currentQuest();
  if (!quest) return;
  // The text is given the quest's own amount, while the status below uses the target that progress
  // is measured by. They differ for build_lesson and reach_evolution: with a goal_value of 2 the
  // text receives 2, and the status reads 0/1 or 1/1.
  smallQuestPanel->Content->SetText(
      GameConfig::GetTranslation(quest->GetDescKey(), {Whole(quest->GetContextRequestValue())}));
  const bool isMet = quests.IsCurrentQuestFinish();
  if (isMet) {
    smallQuestPanel->SetTextGreen();
  } else {
    smallQuestPanel->SetTextYellow();
  }
  ShowTick(isMet);
  const double target = quests.GetTargetValue();
  smallQuestPanel->Status->SetText(Whole(std::min(quests.GetCurrentValue(), target)) + "/" +
                                   Whole(target));
}

void SmallQuestPanelController::OnQuestNew(const Quest* quest) {
  if (!quest) return;
  // Only guide quests have a tracker, so moving on to another kind closes it.
  if (!quest->IsGuide()) return Hide();
  // If the new goal is already met, the next quest check raises the completion and the tick
  // returns.
  ShowTick(false);
}

void SmallQuestPanelController::OnQuestComplete(const Quest* quest) {
  if (!quest) return;
  if (!quest->IsGuide()) return Hide();
  ShowTick(true);
}

// The completion is raised once in a run, and a new city can take a met goal back, so the tracker
// also asks the goal itself: at the scene start and at each refresh.
void SmallQuestPanelController::ShowTick(bool isMet) {
  // Playing the state again would start its swell over.
  if (std::exchange(isTickShown_, isMet) == isMet) return;
  if (isMet) {
    smallQuestPanel->PlayAnim();
  } else {
    smallQuestPanel->StopAnim();
  }
}

void SmallQuestPanelController::OnClickQuestPanelBtn() {
  QuestPanelController::Instance()->Show();
  Analytics::CreateEvent("guide_quest_tip")
      .Record("finished", QuestController::Instance().IsCurrentQuestFinish() ? 1 : 0)
      .Send();
}

void SmallQuestPanelController::OnClickGoBtn() {
  // Starts the help without showing the dialog first. The event below is sent for each click,
  // while the dialog's own go button reports only when the quest has help.
  QuestPanelController::Instance()->GoAction();
  Analytics::CreateEvent("guide_quest_go").Send();
}

}  // namespace rewards
