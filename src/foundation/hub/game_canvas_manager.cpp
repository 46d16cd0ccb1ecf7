/*
 * Opens and closes panels by switching their Canvas and scaling their node, and works out from
 * what is open whether the campus is locked. Awake collects the views and the modal list, then
 * Start runs the controllers and begins the tick. Opening and closing both end in LockCampus,
 * which looks at the modal panels and at shownWindows_, minus those in shrinking_. Saving happens
 * in two stages: SetCameraActivity stores the state and marks a flush as due, and LateUpdate
 * carries the flush out.
 */
#include "foundation/hub/game_canvas_manager.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>

#include "engine/animation/tween.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/config/game_config.h"
#include "foundation/ports.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/widgets/coin_animation.h"
#include "platform/prefs/key_value_store.h"

namespace foundation {
namespace {

using namespace engine;
using Command = NewGuideHelper::Command;

constexpr double kTickSeconds = 1;
constexpr int kTicksPerFlush = 60;
constexpr float kGrowSeconds = 0.25f;
constexpr float kShrinkSeconds = 0.1f;
// A panel between these two scales counts as growing or shrinking.
constexpr float kAnimatingAboveScale = 0.05f;
constexpr float kAnimatingBelowScale = 0.95f;

// The "t" of a reward's report.
constexpr std::int64_t kCoinReward = 1;
constexpr std::int64_t kDiamondReward = 2;

struct SceneStarts {
  bool isGameStarted = false;
  Event<> onGameCanvasStarted;
};

struct PanelEvents {
  Event<const Node&> onPanelHiding;
};

void Report(const std::string& name, const std::vector<EventParameter>& parameters = {}) {
  Use<AnalyticsPort>().Report(name, parameters);
}

// Reporting 50 coins sends receive_reward with t = 1 and m = 50.
void ReportReward(std::int64_t kind, double value) {
  Report("receive_reward", {{"t", kind}, {"m", value}});
}

// A panel is open when its Canvas is enabled, whatever its node's active flag says; IsPanelOpening
// reads the same switch.
void SetOpen(Node& panel, bool open) { Handle<Canvas>(panel.Get<Canvas>())->SetEnabled(open); }

// The Canvas goes on before SetCameraActivity, which would otherwise miss a modal panel that is
// just opening, and might free the campus and save. CoverCampus comes last, since for a window
// outside the modal list SetCameraActivity may just have unlocked the campus.
void Open(Node& panel, float scale) {
  panel.SetActive(true);
  SetOpen(panel, true);
  panel.SetScale(scale);
  GameCanvasManager::Instance()->SetCameraActivity();
  PlaySFX(SFXType::panel);
  // Also for a window that is not among the modal ones.
  GameCanvasManager::CoverCampus(panel);
}

// Only the level is clamped, so anything past the last lesson reads as the last. Classroom 0 at
// level 0 with the part "name" asks for lesson_1_lv_1_name.
std::string LessonText(int classroomIndex, int level, std::string_view part) {
  const int lesson = std::clamp(level, 0, IconList::kLessonCount - 1);
  return GameConfig::GetTranslation(
      fmt::format("lesson_{}_lv_{}_{}", classroomIndex + 1, lesson + 1, part));
}

}  // namespace

bool GameCanvasManager::IsGameStarted() { return State<SceneStarts>().isGameStarted; }

Event<>& GameCanvasManager::OnGameCanvasStarted() {
  return State<SceneStarts>().onGameCanvasStarted;
}

void GameCanvasManager::Awake() {
  RegisterInstance();
  NewGuideHelper::ReceiveCommandDelegate().Add(this, &GameCanvasManager::OnReceiveClickShopEvent);
  PanelRosterPort& roster = Use<PanelRosterPort>();
  roster.HandOverViews(*this);
  panelWithShadowList_ = roster.ModalViews(*this);
  for (const auto& view : panelWithShadowList_) {
    view->SetActive(true);
    SetOpen(view->node(), false);
  }
}

void GameCanvasManager::Start() {
  // Must come before StartControllers, or handlers that the controllers add as they start would be
  // lost.
  onGameSceneUpdatePerSec_.Clear();
  Use<PanelRosterPort>().StartControllers();
  SetCameraActivity();
  OnGameCanvasStarted()();
  State<SceneStarts>().isGameStarted = true;
  StartRoutine(Tick());
}

// The flush waits for the end of the frame, when no purchase is half done, and for rewards to land
// by themselves, which it would otherwise pay while their coins are still in the air.
void GameCanvasManager::LateUpdate() {
  // While a reward is pending the flag stays set, so later frames try again. Several requests in
  // the meantime end in a single flush.
  if (!isFlushDue_ || CoinAnimation::IsAnyPending()) return;
  isFlushDue_ = false;
  platform::Prefs().Flush();
}

Routine GameCanvasManager::Tick() {
  // Counting from 1 puts the first of the timed flushes at tick 60, about a minute in, and not at
  // the first tick.
  for (int tick = 1;; ++tick) {
    co_await Seconds(kTickSeconds);
    // A player who only watches opens no panel, and a crash must not cost them the evening.
    isFlushDue_ |= tick % kTicksPerFlush == 0;
    // One handler that fails must not stop the tick for good.
    Guarded(this, onGameSceneUpdatePerSec_);
  }
}

void GameCanvasManager::AddToUpdatePerSec(Callback<> handler) {
  onGameSceneUpdatePerSec_.Add(std::move(handler));
}

void GameCanvasManager::RemoveFromUpdatePerSec(const Callback<>& handler) {
  onGameSceneUpdatePerSec_.Remove(handler);
}

void GameCanvasManager::ThrowMissingView(const std::type_info& type) {
  throw std::logic_error(fmt::format("the scene has no view of the type {}", type.name()));
}

Node* GameCanvasManager::GetADPopupWindow() const { return aDPopupWindow; }

void GameCanvasManager::OnReceiveClickShopEvent(Command command) {
  if (command == Command::OnClickShop) Report("game_diagon_alley_click");
}

void GameCanvasManager::ShowPanelAnim(Node& panel) {
  Open(panel, 0);
  TweenScale(panel, 1, kGrowSeconds).SetEase(Ease::OutBack);
}

void GameCanvasManager::ShowPanelWithoutAnim(Node& panel) { Open(panel, 1); }

// The Canvas stays enabled during the shrink, so IsPanelOpening is true until Close. The entry in
// shrinking_ stops the panel from holding the campus at once, and keeps a second call from raising
// OnPanelHiding again.
void GameCanvasManager::HidePanelAnim(Node& panel) {
  // Marked first, so that the panel no longer holds the campus that it frees.
  if (IsPanelOpening(panel) && !Instance()->IsShrinking(panel)) {
    Instance()->shrinking_.emplace_back(panel);
    OnPanelHiding()(panel);
  }
  LockCampus(false);
  // A panel that was already closed only has the lock worked out anew; it gets no shrink.
  if (!IsPanelOpening(panel)) return;
  panel.SetScale(1);
  TweenScale(panel, 0, kShrinkSeconds).SetEase(Ease::InBack).OnComplete(&panel, [&panel] {
    Close(panel);
  });
}

void GameCanvasManager::HidePanelWithoutAnim(Node& panel) {
  if (!IsPanelOpening(panel)) return LockCampus(false);
  if (!Instance()->IsShrinking(panel)) OnPanelHiding()(panel);
  Close(panel);
}

Event<const Node&>& GameCanvasManager::OnPanelHiding() {
  return State<PanelEvents>().onPanelHiding;
}

// The Canvas goes off before SetCameraActivity, which counts open panels. Closing the last modal
// one thereby saves the game. Handles whose node is gone are cleared from shrinking_ on the way.
void GameCanvasManager::Close(Node& panel) {
  SetOpen(panel, false);
  GameCanvasManager& hub = *Instance();
  std::erase_if(hub.shrinking_, [&panel](const Handle<Node>& node) {
    return node.Get() == nullptr || node.Get() == &panel;
  });
  hub.SetCameraActivity();
}

bool GameCanvasManager::IsPanelOpening(const Node& panel) {
  const Canvas* canvas = panel.Get<Canvas>();
  return canvas && canvas->Enabled();
}

// Judged by the x scale alone: 0.5 counts, but 0.03 at the very start of growing does not, nor
// does the overshoot past 1 of Ease::OutBack.
bool GameCanvasManager::IsPanelAnimating(const Node& panel) {
  return panel.Scale().x > kAnimatingAboveScale && panel.Scale().x < kAnimatingBelowScale;
}

// Passing false is a request, not an order: the campus stays covered while IsAnyWindowInFront
// finds something. Camera and mask are both set from that one result.
void GameCanvasManager::LockCampus(bool locked) {
  const bool covered = locked || Instance()->IsAnyWindowInFront();
  CameraController::Instance()->UpdateActived = !covered;
  Instance()->Mask->SetActive(covered);
}

// A window is listed once however often it is shown, and stays listed after it closes;
// IsAnyWindowInFront sorts out which ones count. Entries whose node is gone are dropped here.
void GameCanvasManager::CoverCampus(Node& window) {
  GameCanvasManager& hub = *Instance();
  std::erase_if(hub.shownWindows_, [](const Handle<Node>& node) { return node.Get() == nullptr; });
  if (std::ranges::find(hub.shownWindows_, &window, &Handle<Node>::Get) ==
      hub.shownWindows_.end()) {
    hub.shownWindows_.emplace_back(window);
  }
  // Shown again while it shrank: it stays open until the shrink ends, and holds the campus till
  // then.
  std::erase_if(hub.shrinking_,
                [&window](const Handle<Node>& node) { return node.Get() == &window; });
  LockCampus(true);
}

// Only modal panels hold back the save. A window known just through shownWindows_ can keep the
// campus locked, by way of LockCampus, while the state is saved all the same.
void GameCanvasManager::SetCameraActivity() {
  const bool locked = IsAnyModalOpen();
  LockCampus(locked);
  if (locked) return;
  Use<AreasPort>().SaveAllStatusToLocal();
  isFlushDue_ = true;
}

// A shrinking panel still counts, since its Canvas is on, so the save waits for Close.
bool GameCanvasManager::IsAnyModalOpen() const {
  return std::ranges::any_of(panelWithShadowList_,
                             [](const auto& view) { return IsPanelOpening(view->node()); });
}

bool GameCanvasManager::IsShrinking(const Node& panel) const {
  return std::ranges::find(shrinking_, &panel, &Handle<Node>::Get) != shrinking_.end();
}

bool GameCanvasManager::IsAnyWindowInFront() const {
  // A window below a closed panel is open but not seen, and holds nothing.
  const auto inFront = [this](const Node* window) {
    return window && IsPanelOpening(*window) && window->ActiveInHierarchy() &&
           !IsShrinking(*window) && (!window->Parent() || IsShown(*window->Parent()));
  };
  // Both lists are needed: a modal panel may be open without having passed through CoverCampus,
  // and a shown window need not be modal.
  return std::ranges::any_of(panelWithShadowList_,
                             [&](const auto& view) { return inFront(&view->node()); }) ||
         std::ranges::any_of(shownWindows_,
                             [&](const Handle<Node>& window) { return inFront(window.Get()); });
}

bool GameCanvasManager::IsAnyPanelOpening() const {
  // Before Awake has filled the list the answer is false, and CompensationPort is not asked.
  if (panelWithShadowList_.empty()) return false;
  return IsAnyModalOpen() || Use<CompensationPort>().IsPanelOpening();
}

// A panel that is not among those closed stays in front, and the campus and the main screen stay
// locked behind it (LockCampus).
void GameCanvasManager::HideAllPanels() { Use<PanelRosterPort>().HideAllPanels(); }

// A closed gate swallows the tap whole: no panel, no sound and no command to the tutorial.
void GameCanvasManager::OpenEnrollmentPanel() {
  if (!canEnrollmentPanelOpen) return;
  Use<AreaPanelsPort>().ShowEnrollmentPanel();
  PlaySFX(SFXType::panel);
  NewGuideHelper::SendCommand(Command::OnOpenDormitoryPanel);
}

void GameCanvasManager::OpenPresidentPanel() {
  if (!canPresidentPanelOpen) return;
  Use<AreaPanelsPort>().ShowStatsPanel();
  PlaySFX(SFXType::panel);
  NewGuideHelper::SendCommand(Command::OnOpenPresidentPanel);
  Report("game_headmaster_click");
}

void GameCanvasManager::OpenLessonPanel(int index) {
  Log::Info("<color=red>OpenLessonPanel</color>");
  if (!canLessonPanelOpen) return;
  Use<AreaPanelsPort>().OpenLessonPanel(index);
  PlaySFX(SFXType::panel);
  Report("game_classroom_click", {{"i", std::int64_t{index}}});
}

void GameCanvasManager::OpenTrainPanel() {
  if (!canTrainPanelOpen) return;
  Use<AreaPanelsPort>().ShowTrainPanel();
  PlaySFX(SFXType::panel);
  Report("game_station_click");
}

void GameCanvasManager::OpenPortalPanel(int index) {
  if (!canPortalPanelOpen) return;
  Use<AreaPanelsPort>().ShowPortalPanel(index);
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnOpenPortalPanel);
}

void GameCanvasManager::ShowLoadingMask() {
  Log::Info("GameCanvasManager ShowLoadingMask");
  LoadingMask->SetActive(true);
}

void GameCanvasManager::HideLoadingMask() {
  Log::Info("GameCanvasManager HideLoadingMask");
  LoadingMask->SetActive(false);
}

// The report goes out as the coins set off and does not wait for the callback.
void GameCanvasManager::PlayCoinAddAnim(Callback<> callback, bool withReport, double value,
                                        bool isTargetPos, Node* targetPos, Vec2 beginPos) {
  Log::Error("PlayCoinAddAnim");
  coinAnimation->Play(isTargetPos, targetPos, beginPos, std::move(callback));
  if (withReport) ReportReward(kCoinReward, value);
}

void GameCanvasManager::PlayDiamondAddAnim(Callback<> callback, bool withReport, double value,
                                           bool isTargetPos, Node* targetPos, Vec2 beginPos) {
  Log::Error("PlayDiamondAddAnim");
  diamondAnimation->Play(isTargetPos, targetPos, beginPos, std::move(callback));
  if (withReport) ReportReward(kDiamondReward, value);
}

// Index 0 reads the key lesson_1_name.
std::string GameCanvasManager::GetClassroomName(int currentLessonIndex) {
  return GameConfig::GetTranslation(fmt::format("lesson_{}_name", currentLessonIndex + 1));
}

std::string GameCanvasManager::GetClassroomDesc(int currentLessonIndex) {
  return GameConfig::GetTranslation(fmt::format("lesson_{}_des", currentLessonIndex + 1));
}

std::string GameCanvasManager::GetLessonName(int currentLessonIndex, int level) {
  return LessonText(currentLessonIndex, level, "name");
}

std::string GameCanvasManager::GetLessonDesc(int currentLessonIndex, int level) {
  return LessonText(currentLessonIndex, level, "des");
}

Sprite GameCanvasManager::GetClassroomIcon(int classroomIndex) const {
  return IconListConfig.GetClassroomIcon(classroomIndex);
}

Sprite GameCanvasManager::GetLessonIcon(int classroomIndex, int lessonIndex) const {
  return IconListConfig.GetLessonIcon(classroomIndex, lessonIndex);
}

}  // namespace foundation
