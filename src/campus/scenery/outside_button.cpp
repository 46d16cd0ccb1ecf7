/*
 * The button on a building site that unlocks a classroom. OnClick asks the shop in ShopBase's list
 * to unlock, and only on success reports the build and calls ShowNewClassroom to bring up the
 * building, rewards and smoke. unlockLessonId is the key to it all: it selects the shop, the
 * classroom, the main school's look and the title.
 */
#include "campus/scenery/outside_button.h"

#include "campus/areas/shop_base.h"
#include "campus/buildings/build_btn_manager.h"
#include "campus/buildings/main_school_controller.h"
#include "campus/classrooms/lessons_controller.h"
#include "campus/effects/smoke_ps_pool.h"
#include "campus/ports.h"
#include "campus/scenery/outside_mananger.h"
#include "campus/wallet/wallet.h"
#include "engine/text/label.h"
#include "foundation/config/game_config.h"
#include "services/analytics/analytics.h"

namespace campus {

using namespace engine;
using foundation::GameConfig;
using services::Analytics;
using ReportPlatform = services::AnalyticsEvent::ReportPlatform;

namespace {

constexpr double kDebugUpgradeDelaySeconds = 0.5;
constexpr int kDebugLessonUpgrades = 2000;
constexpr int kDebugTeacherUpgrades = 5;

}  // namespace

// A site opens once the shop before it in the list is unlocked: id 3 waits for shop 2. The id must
// therefore be 1 or more.
bool OutsideButton::isLocked() const {
  return !ShopBase::ShopList().at(unlockLessonId - 1)->IsUnlocked();
}

double OutsideButton::UnlockCost() const {
  return ShopBase::ShopList().at(unlockLessonId)->GetUnlockCost();
}

void OutsideButton::OnClick() {
  if (!isAvailable()) {
    Analytics::CreateEvent("game_lesson_lock_click").Record("i", unlockLessonId).Send();
    return;
  }
  // A refused unlock ends the click here, before anything is reported or shown.
  if (!ShopBase::ShopList().at(unlockLessonId)->Unlock(false)) return;
  Analytics::CreateEvent("game_lesson_build_click")
      .Record("i", unlockLessonId)
      .Send()
      .Send(ReportPlatform::AppsFlyer);

  ShowNewClassroom();
  Wallet::AddMoney(0, true);
  if (GameConfig::GetMscConfigValue<bool>("debug_max_level_when_unlock")) {
    CallLater(this, kDebugUpgradeDelaySeconds, [this] { DebugUpgrade(); });
  }
}

// Expects the shop to be unlocked already. The lock image marks the spot for both the flying
// rewards and the smoke.
void OutsideButton::ShowNewClassroom() {
  const Handle<LessonController> lesson =
      LessonsController::Instance()->getLessonById(unlockLessonId);
  const Vec2 site = lockImage->Position();
  lesson->SetActive(true);
  lesson->buildingConfig->Load(0);
  // Follows the plain load of 0, so the change to 1 is what takes kBuildSeconds.
  lesson->buildingConfig->Load(1, true, false, kBuildSeconds);
  Use<UnlockRewardPort>().UnlockLesson(site);
  // The main school moves on with each classroom: unlocking id 3 loads 4.
  MainSchoolController::Instance()->buildingConfig->Load(unlockLessonId + 1, true, false,
                                                         kBuildSeconds);
  BuildBtnTreesManager::Instance()->Set();
  BuildBtnManager::Instance()->Set();
  SmokePSPool::Instance()->Play(site, SmokePSPool::SmokeType::Big);
  // A classroom built while a boost is running has to join it here.
  if (ShopBase::IsBoostEffectHappenning()) lesson->ActiveBuffer();
}

// Both colour lists need an entry for every theme, as at() fails on a missing one.
void OutsideButton::ChangeLabelColor() {
  const int theme = OutsideMananger::CurrentTheme();
  lessonTitle->color = textColors.at(theme);
  lessonTitle->style.outlineColor = ShadowColors.at(theme);
}

// Applies the upgrades one at a time, updating the classroom after each, as the config flag
// debug_max_level_when_unlock asks.
void OutsideButton::DebugUpgrade() {
  const Handle<LessonController> lesson =
      LessonsController::Instance()->getLessonById(unlockLessonId);
  for (int i = 0; i < kDebugLessonUpgrades; ++i) {
    lesson->Area().UpgradeProductLevel(true);
    lesson->UpdateProductLevel(false, false);
  }
  for (int i = 0; i < kDebugTeacherUpgrades; ++i) {
    lesson->Area().UpgradeEmployeeNum(true);
    lesson->UpdateTeacherCount(false, false);
  }
}

void OutsideButton::Awake() {
  SiteButton::Awake();
  // Ids count from 0 and the translation keys from 1, so id 3 reads lesson_scence_name_4.
  lessonTitle->SetText(
      GameConfig::GetTranslation("lesson_scence_name_" + std::to_string(unlockLessonId + 1)));
}

void OutsideButton::Start() {
  SiteButton::Start();
  ChangeLabelColor();
}

}  // namespace campus
