/*
 * Links a bed with its student and switches between its two looks.
 */
#include "campus/dormitory/bed_controller.h"

#include "campus/students/student.h"
#include "engine/scene/node.h"

namespace campus {

void BedController::SetAssignStudent(Student* student) {
  assignStudent_ = student;
  if (student) {
    student->assignBed = this;
  } else {
    // Assigning leaves the look alone; only freeing changes it here.
    madeBed();
  }
}

void BedController::ShowMade(bool made) {
  bedDefault->SetActive(made);
  bedUnmade->SetActive(!made);
}

}  // namespace campus
