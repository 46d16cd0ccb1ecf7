/*
 * Passes tutorial commands along and performs the ones that concern guide arrows or the first
 * student's walk. SendCommand first records the command in the shared Bus, then acts on it, merely
 * keeps it, or raises the listeners that others added through ReceiveCommandDelegate. The bus
 * lives in State, apart from the component, while the arrow commands and the president functions
 * go through Instance() and so need Awake to have run. SetFirstStudent has to come before a
 * command that moves the student.
 */
#include "foundation/guide/new_guide_helper.h"

#include "engine/scene/node.h"
#include "foundation/ports.h"

namespace foundation {
namespace {

using namespace engine;
using Command = NewGuideHelper::Command;

struct Bus {
  Command command = Command::Undefined;
  Event<Command> listeners;
  Handle<Component> firstStudent;
};

Node* MoveFirstStudent(GuidedMove move) {
  // Needs a student set by SetFirstStudent and not yet dropped by ExamComplete or
  // TeleportComplete.
  Component& student = *State<Bus>().firstStudent;
  Use<GuidedCampusPort>().MoveStudent(student, move);
  return &student.node();
}

void SetAllActive(const std::vector<Handle<Node>>& nodes, bool active) {
  for (const auto& node : nodes) {
    // Empty handles are skipped, so a scene may leave entries of a list unset.
    if (node) node->SetActive(active);
  }
}

}  // namespace

void NewGuideHelper::Awake() {
  SetAllActive(
      {domitoryGuideArrow, upgradeClassroomGuideArrow, newClassroomGuideArrow, trainGuideArrow},
      false);
  SetAllActive(PersidentsGuideArrow, false);
  RegisterInstance();
}

Node* NewGuideHelper::SendCommand(Command command) {
  using enum Command;
  Bus& bus = State<Bus>();
  bus.command = command;
  // Relies on OnOpenCardEnd being the last enumerator: a command added after it would be recorded
  // but not handled. Undefined also ends here, so sending it just resets what command() returns.
  if (command <= Undefined || command > OnOpenCardEnd) return nullptr;

  switch (command) {
    case FirstTrainCome:
      return Use<GuidedCampusPort>().Locomotive();
    case FirstUnloadStudentToMove:
      return MoveFirstStudent(GuidedMove::NewGuideTrainUnloadFirstPlaceToMove);
    case FirstDormitoryEntraceToMove:
      MoveFirstStudent(GuidedMove::DomitoryEntranceToBed);
      break;
    case FirstStudentBedToLeave:
      MoveFirstStudent(GuidedMove::DomitoryBedToExit);
      break;
    case FirstClassroomEntraceToMove:
      MoveFirstStudent(GuidedMove::ClassEntraceToQueueOrWandering);
      break;

    case ArrowDomitoryShow:
      Instance()->domitoryGuideArrow->SetActive(true);
      return Instance()->domitoryGuideArrow;
    case ArrowDomitoryHide:
      Instance()->domitoryGuideArrow->SetActive(false);
      break;
    case ArrowUpgradeLessonShow:
    case ArrowUpgradeLessonHide:
      // One branch serves both commands: Show makes the comparison true, Hide makes it false.
      Instance()->upgradeClassroomGuideArrow->SetActive(command == ArrowUpgradeLessonShow);
      break;
    case ArrowNewLessonShow:
    case ArrowNewLessonHide:
      Instance()->newClassroomGuideArrow->SetActive(command == ArrowNewLessonShow);
      break;
    case ArrowTrainShow:
    case ArrowTrainHide:
      Instance()->trainGuideArrow->SetActive(command == ArrowTrainShow);
      break;

    // These are only recorded.
    case FirstTrainHasCome:
    case ArrowExamShow:
    case ArrowExamHide:
    case ArrowTeleportShow:
    case ArrowTeleportHide:
    case ArrowShopShow:
    case ArrowShopHide:
      break;

    case ExamComplete:
    case TeleportComplete:
      // The listeners run before the student is dropped, so a handler can still read
      // FirstStudent().
      bus.listeners(command);
      bus.firstStudent = nullptr;
      break;
    default:
      bus.listeners(command);
  }
  return nullptr;
}

Command NewGuideHelper::command() { return State<Bus>().command; }

Event<Command>& NewGuideHelper::ReceiveCommandDelegate() { return State<Bus>().listeners; }

bool NewGuideHelper::isFirstStart() { return !Use<TutorialPort>().Step1_IsFinish(); }

Component* NewGuideHelper::FirstStudent() { return State<Bus>().firstStudent; }

void NewGuideHelper::SetFirstStudent(Component* student) { State<Bus>().firstStudent = student; }

void NewGuideHelper::ShowPresidentArrow() { SetAllActive(Instance()->PersidentsGuideArrow, true); }

void NewGuideHelper::HidePresidentArrow() { SetAllActive(Instance()->PersidentsGuideArrow, false); }

Node* NewGuideHelper::GetAvaiablePersidentObject() {
  for (const auto& building : Instance()->Persidents) {
    if (building && building->ActiveInHierarchy()) return building;
  }
  return nullptr;
}

}  // namespace foundation
