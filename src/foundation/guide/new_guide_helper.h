// The command bus between the campus and the tutorial. Whatever reaches a moment the tutorial may
// care about sends a command. The bus carries out a few itself (guide arrows, moving the first
// student) and broadcasts the rest. Its component holds the arrows of the loaded scene.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {

class NewGuideHelper : public engine::Component, public engine::Singleton<NewGuideHelper> {
 public:
  enum class Command {
    Undefined,
    FirstTrainCome,
    FirstUnloadStudentIdle,
    FirstUnloadStudentToMove,
    FirstTrainHasCome,
    FirstStudentBed,
    FirstStudentBedToLeave,
    NewGuideReady,
    BeginExam,
    ExamComplete,
    BeginTeleport,
    TeleportComplete,
    ArrowDomitoryShow,
    ArrowDomitoryHide,
    ArrowExamShow,
    ArrowExamHide,
    ArrowTeleportShow,
    ArrowTeleportHide,
    ArrowShopShow,
    ArrowShopHide,
    OnOpenLessonPanel,
    OnOpenPresidentPanel,
    OnOpenDormitoryPanel,
    OnOpenPortalPanel,
    OnCloseLessonPanel,
    OnClosePresidentPanel,
    OnCloseDormitoryPanel,
    OnClosePortalPanel,
    OnClickShop,
    OnOpenCityPanel,
    OnCloseCityPanel,
    OnClickCityPanelRight,
    FirstDormitoryEntraceIdle,
    FirstDormitoryEntraceToMove,
    FirstClassroomEntraceIdle,
    FirstClassroomEntraceToMove,
    OnQuestPanelOpen,
    OnQuestPanelClose,
    ArrowUpgradeLessonShow,
    ArrowUpgradeLessonHide,
    ArrowNewLessonShow,
    ArrowNewLessonHide,
    ArrowTrainShow,
    ArrowTrainHide,
    OnTrainPanelOpen,
    OnTrainPanelClose,
    OnCityPanelDetailWindowOpen,
    OnCityPanelDetailWindowClose,
    OnQuestGoBtnClick,
    OnQuestCloseBtnClick,
    OnOpenStorePanel,
    OnOpenCardBegin,
    OnOpenCardEnd,
  };

  // Answers the locomotive to FirstTrainCome, the student to FirstUnloadStudentToMove and the arrow
  // to ArrowDomitoryShow; otherwise null.
  static engine::Node* SendCommand(Command command);
  // The last command sent.
  static Command command();
  static engine::Event<Command>& ReceiveCommandDelegate();

  // Whether the tutorial's first step is still open.
  static bool isFirstStart();
  // The student whom the tutorial follows, or null.
  static engine::Component* FirstStudent();
  static void SetFirstStudent(engine::Component* student);

  static void ShowPresidentArrow();
  static void HidePresidentArrow();
  // The first of the president's buildings that is active, or null.
  static engine::Node* GetAvaiablePersidentObject();

  void Awake() override;

  engine::Handle<engine::Node> domitoryGuideArrow;
  engine::Handle<engine::Node> upgradeClassroomGuideArrow;
  engine::Handle<engine::Node> newClassroomGuideArrow;
  engine::Handle<engine::Node> trainGuideArrow;
  std::vector<engine::Handle<engine::Node>> PersidentsGuideArrow;
  std::vector<engine::Handle<engine::Node>> Persidents;
};

}  // namespace foundation
