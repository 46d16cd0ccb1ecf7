/*
 * Gives the area panels plain functions over the campus managers, so that they need not know those
 * classes. Each call looks up the running instance and passes the request straight on, so the
 * campus has to be loaded first.
 */
#include "screens/areas/live_campus.h"

#include "campus/buildings/main_school_controller.h"
#include "campus/classrooms/lesson_controller.h"
#include "campus/classrooms/lessons_controller.h"
#include "campus/dormitory/domitory_controller.h"
#include "campus/gates/teleports_manager.h"
#include "campus/station/train_click_area.h"
#include "campus/students/student_manager.h"

namespace screens {
using namespace campus;

int LiveCampus::StudentsInDormitory() {
  return StudentManager::Instance()->domitoryStudentsCount();
}

int LiveCampus::ClassroomQueueLength(int classroom) {
  // The lesson is used without a check, so `classroom` must be a known id.
  return LessonsController::Instance()->getLessonById(classroom)->AssignQueueStudentsCount();
}

int LiveCampus::GateQueueLength(int gate) {
  return static_cast<int>(TeleportsManager::Instance()->GetQueueLength(gate));
}

void LiveCampus::RedrawClassrooms() {
  LessonsController::Instance()->UpdataAllLessonAllStatus(true, true);
}

void LiveCampus::ShowClassroomBuilt(int classroom) {
  LessonsController::Instance()->getLessonById(classroom)->UpdateUnlockStatus();
  // The wall belongs to the main school, not to the classroom, so it is refreshed separately.
  MainSchoolController::Instance()->UpdateWall();
}

void LiveCampus::RedrawDormitory() { DomitoryController::Instance()->UpdateRooms(); }
void LiveCampus::RedrawStationSign() { TrainClickArea::Instance()->UpdateTrainLevel(); }
void LiveCampus::RedrawGates() { TeleportsManager::Instance()->UpdateBuildingConfig(); }

}  // namespace screens
