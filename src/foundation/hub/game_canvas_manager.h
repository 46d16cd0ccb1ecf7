// The canvas hub: the root of the campus scene's interface, made anew with each load. It hands the
// views to their controllers, starts those in a fixed order and runs the one-second tick. It also
// opens and closes panels, with the dim mask and the camera lock that go with them.
//
// The hub knows no panel by type. The scene adds the views, and PanelRosterPort says who gets
// which.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/state.h"
#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "foundation/guide/new_guide_helper.h"
#include "foundation/widgets/icon_list.h"

namespace foundation {

class CoinAnimation;

class GameCanvasManager : public engine::Component, public engine::Singleton<GameCanvasManager> {
 public:
  // True from the end of the campus scene's first start, through all reloads.
  static bool IsGameStarted();
  // Raised at the end of every start, the first time just before IsGameStarted turns true.
  static engine::Event<>& OnGameCanvasStarted();

  // Views

  void AddView(engine::Component& view) { views_.emplace_back(view); }
  // Throws when the scene has added none of that type.
  template <class T>
  T& View() const {
    for (const auto& view : views_) {
      if (auto* found = dynamic_cast<T*>(view.Get())) return *found;
    }
    ThrowMissingView(typeid(T));
  }
  engine::Node* GetADPopupWindow() const;

  // The one-second tick: AddToUpdatePerSec({this, &Panel::UpdateUIPerSec}). It is emptied before
  // the controllers start.
  void AddToUpdatePerSec(engine::Callback<> handler);
  void RemoveFromUpdatePerSec(const engine::Callback<>& handler);

  // Panels. `panel` is a node with a Canvas; it need not be one of the modal ones.

  static void ShowPanelAnim(engine::Node& panel);
  static void HidePanelAnim(engine::Node& panel);
  static void ShowPanelWithoutAnim(engine::Node& panel);
  static void HidePanelWithoutAnim(engine::Node& panel);
  static bool IsPanelOpening(const engine::Node& panel);
  static bool IsPanelAnimating(const engine::Node& panel);
  // Raised as an open panel begins to close, with or without its animation: from then on the
  // player has left it, though it may still be shrinking.
  static engine::Event<const engine::Node&>& OnPanelHiding();
  // Shows the dim mask and stops the camera, or the other way round. The campus stays locked
  // while a modal panel or a window that the hub showed is open in front of it, so that a dialog
  // closing over a window leaves the window covering the campus.
  static void LockCampus(bool locked);
  // For a window that opens by itself: it holds the campus as one that the hub showed.
  static void CoverCampus(engine::Node& window);

  // Locks the campus while a modal panel is open. Otherwise it frees it and saves the game.
  void SetCameraActivity();
  // Saves the game at the end of the frame in which the last reward in flight has landed.
  void FlushSoon() { isFlushDue_ = true; }
  void OnPanelOpenOrCloseTrigger() { SetCameraActivity(); }
  bool IsAnyPanelOpening() const;
  void HideAllPanels();

  // For taps on the campus. Each heeds its gate below.
  void OpenEnrollmentPanel();
  void OpenPresidentPanel();
  void OpenLessonPanel(int index);
  void OpenTrainPanel();
  void OpenPortalPanel(int index);

  void ShowLoadingMask();
  void HideLoadingMask();

  // Fly-ins. `callback` runs exactly once: on landing, or earlier when the game is flushed, left or
  // reloaded. `value` is only for the report. `beginPos` is in screen pixels.
  void PlayCoinAddAnim(engine::Callback<> callback, bool withReport = false, double value = 0,
                       bool isTargetPos = false, engine::Node* targetPos = nullptr,
                       engine::Vec2 beginPos = {});
  void PlayDiamondAddAnim(engine::Callback<> callback, bool withReport = false, double value = 0,
                          bool isTargetPos = false, engine::Node* targetPos = nullptr,
                          engine::Vec2 beginPos = {});

  // Classrooms and lessons. Both count from 0.

  static std::string GetClassroomName(int currentLessonIndex);
  static std::string GetClassroomDesc(int currentLessonIndex);
  static std::string GetLessonName(int currentLessonIndex, int level);
  static std::string GetLessonDesc(int currentLessonIndex, int level);
  engine::Sprite GetClassroomIcon(int classroomIndex) const;
  engine::Sprite GetLessonIcon(int classroomIndex, int lessonIndex) const;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  // After the controllers, which have to be registered by then.
  int ExecutionOrder() const override { return 100; }

  engine::Handle<engine::Node> Mask;
  engine::Handle<engine::Node> LoadingMask;
  engine::Handle<engine::Node> aDPopupWindow;
  engine::Handle<CoinAnimation> coinAnimation;
  engine::Handle<CoinAnimation> diamondAnimation;
  IconList IconListConfig;

  // The tutorial closes these while it points at one thing.
  bool canEnrollmentPanelOpen = true;
  bool canPortalPanelOpen = true;
  bool canPresidentPanelOpen = true;
  bool canLessonPanelOpen = true;
  bool canTrainPanelOpen = true;

 private:
  [[noreturn]] static void ThrowMissingView(const std::type_info& type);
  bool IsAnyModalOpen() const;
  // A modal panel or a shown window is open, visible and not shrinking.
  bool IsAnyWindowInFront() const;
  bool IsShrinking(const engine::Node& panel) const;
  // Ends an animated or instant hide of an open panel.
  static void Close(engine::Node& panel);
  void OnReceiveClickShopEvent(NewGuideHelper::Command command);
  engine::Routine Tick();

  std::vector<engine::Handle<engine::Component>> views_;
  std::vector<engine::Handle<engine::Component>> panelWithShadowList_;
  // Every window that the hub has shown, modal or not, whether or not it is open now.
  std::vector<engine::Handle<engine::Node>> shownWindows_;
  // Panels whose shrink has begun: they are still open, but on their way out.
  std::vector<engine::Handle<engine::Node>> shrinking_;
  engine::Event<> onGameSceneUpdatePerSec_;
  bool isFlushDue_ = false;
};

}  // namespace foundation
