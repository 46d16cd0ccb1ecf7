/*
 * Drives the classroom panel from one piece of state, the index of the classroom on show, which
 * the draws and purchases use to look the classroom up afresh. A press on an upgrade button
 * reaches one of the UpgradeItem methods, which asks the classroom to upgrade and goes on to
 * effects and a redraw only if that succeeds. Paging just changes the index and starts a slide;
 * the redraw is left to the view's OnContentChange, bound to UpdateUI. UpdateUIPerSec keeps the
 * queue and the buttons current in between.
 */
#include "screens/classroom/lesson_panel_controller.h"

#include <fmt/core.h>

#include "campus/areas/shop_base.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/util/tools.h"
#include "foundation/widgets/button_press_component.h"
#include "foundation/widgets/sprite_text.h"
#include "foundation/widgets/ui_effect.h"
#include "foundation/widgets/ui_upgrade_anim.h"
#include "screens/areas/live_campus.h"
#include "screens/areas/panel_texts.h"
#include "screens/areas/upgrade_button.h"
#include "screens/classroom/lesson_bouns_item_panel.h"
#include "screens/classroom/lesson_panel.h"
#include "services/analytics/analytics.h"

namespace screens {
using namespace engine;
using campus::ShopBase;
using foundation::GameCanvasManager;
using foundation::NewGuideHelper;
using foundation::PlaySFX;
using foundation::SFXType;
using foundation::UIEffect;
using services::Analytics;

namespace {

constexpr int kTapsBeforeHint = 4;
// Where the count of taps goes once the hint has been shown.
constexpr int kTapsAfterHint = -100;

// A bonus of 0.29 is stored a hair below it, and must still read 29%.
int WholePercent(double share) {
  // 0.29 * 100 comes out as 28.999999999999996, which the cast would cut to 28; the slack lifts it
  // over 29. It is far too small to round up a real fraction, so 0.295 still gives 29.
  constexpr double kRoundingSlack = 1e-9;
  return static_cast<int>(share * 100 + kRoundingSlack);
}

}  // namespace

Node* LessonPanelController::GetPanel() { return &lessonPanel->node(); }

// Const covers the controller only: the upgrade methods change the classroom through this
// reference. The index must name an entry of the shop list.
ShopBase& LessonPanelController::Classroom() const {
  return *ShopBase::ShopList().at(currentLessonIndex_);
}

// With the debug setting on, the classrooms in the scene are redrawn at each lesson upgrade;
// otherwise this controller redraws them only when the close button is clicked.
void LessonPanelController::OnGameSceneStart() {
  AreaPanelController::OnGameSceneStart();
  if (foundation::GameConfig::GetMscConfigValue<bool>("debug_lesson_upgrade_an_change_scene")) {
    ShopBase::OnLessonUpgrade().AddUnique(this, &LiveCampus::RedrawClassrooms);
  }
}

void LessonPanelController::InitUI() {
  using Self = LessonPanelController;
  LessonPanel& view = *lessonPanel;
  view.PanelTitle->SetText(GameCanvasManager::GetClassroomName(currentLessonIndex_));
  Translate({{view.NextLesson, "teach_next"},
             {view.Item1Name, "clroom_upgrade"},
             {view.Item1Desc, "clroom_des"},
             {view.Item2Name, "teach_hire"},
             {view.Item2Desc, "teach_hire_des"},
             {view.Item3Name, "teach_salary"},
             {view.Item3Desc, "teach_salary_des"},
             {view.Item1ButtonTitle, "upgrade_all"},
             {view.Item2ButtonTitle, "upgrade_all"},
             {view.Item3ButtonTitle, "upgrade_all"},
             {view.ChangeLesson, "clroom_change"},
             {view.Attr1Name, "magic_total"},
             {view.Attr2Name, "teach_process"},
             {view.Attr3Name, "teach_num"},
             {view.Attr4Name, "teach_queue"}});

  view.LessonBonusBtn->onClick.Add(this, &Self::OnClickLessonBonusBtn);
  view.CloseBtn->onClick.Add(this, &Self::OnClickCloseBtn);
  view.LeftButton->onClick.Add(this, &Self::OnClickLeftBtn);
  view.RightButton->onClick.Add(this, &Self::OnClickRightBtn);

  // Only the lesson button also tells short taps from long presses, to decide when to show the
  // hint about holding it. The second handler of each binding reports the press to analytics.
  auto& lessonPress = BindUpgrade(*view.Item1UpgradeButton, {this, &Self::UpgradeItem1},
                                  {this, &Self::OnFinishUpgradeItem1});
  lessonPress.OnSingleClickTrigger.Add(this, &Self::InSingleClick);
  lessonPress.OnLongPressRepeatTrigger.Add(this, &Self::InLongPress);
  BindUpgrade(*view.Item2UpgradeButton, {this, &Self::UpgradeItem2},
              {this, &Self::OnFinishUpgradeItem2});
  BindUpgrade(*view.Item3UpgradeButton, {this, &Self::UpgradeItem3},
              {this, &Self::OnFinishUpgradeItem3});
  // The paging handlers do not redraw, so without this binding the panel would keep the previous
  // classroom's figures after a slide.
  view.OnContentChange = {this, &Self::UpdateUI};
}

// The index is set before Show so that whatever Show draws belongs to the new classroom. Resetting
// the tap count afterwards lets the hint appear again in each opening.
void LessonPanelController::Open(int index) {
  currentLessonIndex_ = index;
  Show();
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnOpenLessonPanel);
  ResetSingleClickNum();
}

void LessonPanelController::UpdateUI() {
  LessonPanel& view = *lessonPanel;
  const ShopBase& classroom = Classroom();
  view.PanelTitle->SetText(GameCanvasManager::GetClassroomName(currentLessonIndex_));
  DrawLesson();
  view.Attr1Value->SetText(FeeText(classroom));
  view.Attr2Value->SetText(LessonTimeText(classroom));
  view.Attr3Value->SetText(TeachersText(classroom));
  DrawQueue();
  DrawUpgrades();

  // Paging assumes that the built classrooms hold the lowest indices. With 3 built, index 0 offers
  // only the right button, index 1 both and index 2 only the left; with 1 built, both buttons and
  // the caption are hidden.
  const int built = ShopBase::HasUnlockNum();
  view.LeftButton->SetActive(currentLessonIndex_ > 0);
  view.RightButton->SetActive(currentLessonIndex_ < built - 1);
  view.ChangeLesson->SetActive(built != 1);
  UpdateBtnStatus();
}

void LessonPanelController::DrawLesson() {
  LessonPanel& view = *lessonPanel;
  const ShopBase& classroom = Classroom();
  const int step = classroom.GetProductLastBounsLevelIndex();
  view.LessonIcon->sprite = GameCanvasManager::Instance()->GetLessonIcon(currentLessonIndex_, step);
  view.LessonName->SetText(GameCanvasManager::GetLessonName(currentLessonIndex_, step));
  view.LessonDesc->SetText(GameCanvasManager::GetLessonDesc(currentLessonIndex_, step));
  view.IncomePerMin->SetText(
      PerMinuteText(foundation::Tools::ConvertToReadableString(classroom.GetPerMinIncome())));

  const int level = classroom.GetCurrentProductLevel();
  const int last = classroom.GetProductLastBounsLevel();
  const int next = classroom.GetProductNextBounsLevel();
  view.LessonLevel->SetText(fmt::format("Lv.{}", level));
  view.NextLessonLevel->SetText(fmt::format("Lv.{}", next));
  view.NextLessonFactor->SetText(fmt::format("x{}", classroom.GetProductNextBounsFactor()));
  // Progress is counted from the last bonus level: if that is 25 and the next is 50, level 30
  // fills the bar by 5 parts of 25, not 30 of 50.
  view.CurrentLevelScrollbar->SetValue(ShareOf(level - last, next - last));
}

void LessonPanelController::DrawUpgrades() {
  LessonPanel& view = *lessonPanel;
  const ShopBase& classroom = Classroom();
  ShowPriceOrTop(*view.Item1UpgradeButton, *view.Item1ButtonValue, *view.Item1UpgradeMaxImg,
                 classroom.isReachMaxProductLevel(), classroom.GetUpgradeProductLevelCost());
  ShowPriceOrTop(*view.Item2UpgradeButton, *view.Item2ButtonValue, *view.Item2UpgradeMaxImg,
                 classroom.isReachMaxEmployeeNum(), classroom.GetUpgradeEmployeeNumCost());
  ShowPriceOrTop(*view.Item3UpgradeButton, *view.Item3ButtonValue, *view.Item3UpgradeMaxImg,
                 classroom.isReachMaxEfficiencyLevel(), classroom.GetUpgradeEfficiencyLevelCost());
  view.teacherImage->sprite = view.teacherSprites.at(currentLessonIndex_);

  const double bonus = classroom.GetUpgradeEfficiencyLevelBonus();
  view.Item3Level->SetText(std::to_string(classroom.GetCurrentEfficiencyLevel()));
  view.Item3Precent->SetText(fmt::format("+{}%", WholePercent(bonus)));
  view.Item3ScrollBar->SetValue(ShareOf(bonus, classroom.GetMaxUpgradeEfficiencyLevelBonus()));
}

void LessonPanelController::DrawQueue() {
  lessonPanel->Attr4Value->SetText(
      std::to_string(LiveCampus::ClassroomQueueLength(currentLessonIndex_)));
}

void LessonPanelController::UpdateBtnStatus() {
  const ShopBase& classroom = Classroom();
  EnableIfAffordable(*lessonPanel->Item1UpgradeButton, classroom.GetUpgradeProductLevelCost());
  EnableIfAffordable(*lessonPanel->Item2UpgradeButton, classroom.GetUpgradeEmployeeNumCost());
  EnableIfAffordable(*lessonPanel->Item3UpgradeButton, classroom.GetUpgradeEfficiencyLevelCost());
}

void LessonPanelController::UpdateUIPerSec() {
  if (!IsPanelOpening()) return;
  DrawQueue();
  UpdateBtnStatus();
}

void LessonPanelController::UpgradeItem1() {
  ShopBase& classroom = Classroom();
  if (!classroom.UpgradeProductLevel(false)) return;
  UIEffect::PlayById("LessonUpgradeItem1");
  UIEffect::PlayById("LessonLevelBar");
  // This must follow the upgrade: once a purchase brings the level to a bonus level, say 25, the
  // last bonus level is 25 too and the icon effect plays. At 26 they differ again.
  if (classroom.GetProductLastBounsLevel() == classroom.GetCurrentProductLevel()) {
    UIEffect::PlayById("LessonIcon");
  }
  PlaySFX(SFXType::upgrade);
  UpdateUI();
  // Played after the redraw, so the animation runs on the new fee.
  lessonPanel->attr1Anim->Play();
}

void LessonPanelController::UpgradeItem2() {
  if (!Classroom().UpgradeEmployeeNum(false)) return;
  PlaySFX(SFXType::upgrade);
  UIEffect::PlayById("LessonUpgradeItem2");
  UpdateUI();
  lessonPanel->attr3Anim->Play();
}

void LessonPanelController::UpgradeItem3() {
  if (!Classroom().UpgradeEfficiencyLevel()) return;
  PlaySFX(SFXType::upgrade);
  UIEffect::PlayById("LessonUpgradeItem3");
  UIEffect::PlayById("LessonUpgradeItem3Bar");
  UpdateUI();
}

// Reads the levels as they stand when it is called. Send returns the event, so the same fields go
// out twice: once with no platform named, then to a particular one.
void LessonPanelController::ReportPress(std::string_view eventName) const {
  const ShopBase& classroom = Classroom();
  Analytics::CreateEvent(eventName)
      .Record("i", currentLessonIndex_)
      .Record("l", classroom.GetCurrentProductLevel())
      .Record("c", classroom.GetCurrentEmployeeNum())
      .Record("s", classroom.GetCurrentEfficiencyLevel())
      .Send()
      .Send(services::AnalyticsEvent::ReportPlatform::AppsFlyer);
}

// With a limit of 4, the fifth short tap shows the hint. The count then drops to -100, so it takes
// 105 more taps in the same opening to show it again.
void LessonPanelController::InSingleClick() {
  if (++hasSingleClickNumFromOpenPanel_ <= kTapsBeforeHint) return;
  lessonPanel->ShowRemindLongPress();
  hasSingleClickNumFromOpenPanel_ = kTapsAfterHint;
}

void LessonPanelController::InLongPress() { lessonPanel->SetHasLongPressTrue(); }

void LessonPanelController::OnClickLeftBtn() {
  // Ignoring clicks during a slide keeps the index from running ahead of what is shown. The index
  // is not checked here: UpdateUI hides this button on the first classroom.
  if (lessonPanel->isMoving()) return;
  PlaySFX(SFXType::button);
  --currentLessonIndex_;
  lessonPanel->MoveRightAnim();
  Analytics::CreateEvent("game_classroom_last_click").Send();
}

void LessonPanelController::OnClickRightBtn() {
  if (lessonPanel->isMoving()) return;
  PlaySFX(SFXType::button);
  ++currentLessonIndex_;
  lessonPanel->MoveLeftAnim();
  Analytics::CreateEvent("game_classroom_next_click").Send();
}

void LessonPanelController::OnClickLessonBonusBtn() {
  LessonBounsItemPanel::Instance()->Open(currentLessonIndex_);
  Analytics::CreateEvent("game_classroom_info_click")
      .Record("i", currentLessonIndex_)
      .Record("l", Classroom().GetCurrentProductLevel())
      .Send();
}

void LessonPanelController::OnClickCloseBtn() {
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnCloseLessonPanel);
  Hide();
  PlaySFX(SFXType::button);
  LiveCampus::RedrawClassrooms();
}

}  // namespace screens
