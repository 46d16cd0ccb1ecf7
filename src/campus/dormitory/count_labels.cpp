/*
 * Writes the two counts to the sign, each read afresh when its update is called.
 */
#include "campus/dormitory/count_labels.h"

#include "campus/areas/parking.h"
#include "campus/students/student_manager.h"
#include "engine/text/label.h"
#include "foundation/text/number_format.h"

namespace campus {

void CountLabel::Show(int count) {
  // Skips the label when the number is unchanged. Starting from -1, even a first 0 is written, as
  // 000.
  if (std::exchange(shownCount_, count) == count) return;
  worldLabel->SetText(foundation::FormatNumber(count, "D3"));
}

void StudentsCountController::UpdateStudentsCount() {
  Show(StudentManager::Instance()->domitoryStudentsCount());
}

void BedsCountController::UpdateBedsCount() { Show(Parking::Instance().GetParkingSpotNum()); }

}  // namespace campus
