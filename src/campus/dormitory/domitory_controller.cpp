/*
 * Hands out beds and keeps the building, the sign and the waiting queue in step with the number of
 * beds. UpdateRooms shows the blocks first and then lets the queue move in, because a bed can be
 * given away only while it is active.
 */
#include "campus/dormitory/domitory_controller.h"

#include <algorithm>

#include "campus/areas/parking.h"
#include "campus/dormitory/count_labels.h"
#include "campus/dormitory/domitory_queue.h"
#include "campus/dormitory/dormitory_buttons.h"
#include "campus/students/student.h"
#include "engine/scene/node.h"
#include "foundation/camera/click_area_manager.h"
#include "foundation/hub/game_canvas_manager.h"

namespace campus {

PathVertex* DomitoryController::getBedPoint(Student& student) {
  BedController* bed = getUnassignedBed();
  // Set even when null, so that a student without a bed keeps no earlier one.
  student.assignBed = bed;
  if (!bed) return undergroundPoint;
  bed->SetAssignStudent(&student);
  return bed->point;
}

BedController* DomitoryController::getUnassignedBed() const {
  const auto found = std::ranges::find_if(beds, [](const BedController* bed) {
    return bed && bed->node().ActiveInHierarchy() && !bed->isAssignedStudent() &&
           IsActive(bed->point);
  });
  return found == beds.end() ? nullptr : found->Get();
}

void DomitoryController::UpdateRooms() {
  constexpr int kBlockCount = 5;
  // Whole blocks only: at six beds a level, 13 beds show 2 blocks, and 40 would give 6 but stop at
  // 5.
  buildingConfig->Load(
      std::min(Parking::Instance().GetParkingSpotNum() / Parking::kBedsPerLevel, kBlockCount));
  UpdateRoomsWithoutBuildingConfig();
}

void DomitoryController::UpdateRoomsWithoutBuildingConfig() {
  BedsCountController::Instance()->UpdateBedsCount();
  // Before the student count below, since those let in from the queue take places too.
  DomitoryQueue::Instance()->DequeueStudent();
  // The button may be absent or inactive, and is then passed over.
  if (UndergroundButton* button = UndergroundButton::Instance();
      button && button->node().ActiveInHierarchy()) {
    button->UpdateBedsChange();
  }
  StudentsCountController::Instance()->UpdateStudentsCount();
}

void DomitoryController::OnClick() {
  foundation::GameCanvasManager::Instance()->OpenEnrollmentPanel();
}

void DomitoryController::Start() {
  UpdateRooms();
  for (const auto& area : clickAreaManagers) {
    area->onClickDelegate.Add(this, &DomitoryController::OnClick);
  }
}

}  // namespace campus
