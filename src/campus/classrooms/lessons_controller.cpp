/*
 * Finds classrooms by id or by crowd for the students, and passes updates and boost effects on to
 * all of them. At start it settles which classrooms are active, and getNextLesson later offers
 * only those.
 */
#include "campus/classrooms/lessons_controller.h"

#include <limits>

#include "campus/students/student.h"
#include "engine/scene/node.h"

namespace campus {

engine::Handle<LessonController> LessonsController::getLessonById(int lessonId) const {
  for (const auto& lesson : lessonControllers) {
    if (lesson && lesson->LessonId == lessonId) return lesson;
  }
  return nullptr;
}

LessonController* LessonsController::getNextLesson(const Student& student) const {
  LessonController* best = nullptr;
  int fewest = std::numeric_limits<int>::max();
  for (LessonController* lesson : lessonControllers) {
    if (!lesson || !lesson->node().ActiveInHierarchy() || student.isLessonVisited(*lesson)) {
      continue;
    }
    // Strictly fewer, so the earlier one wins a tie: counts of 3, 1, 1 give the second classroom.
    if (const int count = lesson->AssignQueueStudentsCount(); count < fewest) {
      best = lesson;
      fewest = count;
    }
  }
  return best;
}

void LessonsController::UpdataAllLessonAllStatus(bool isFadeInOut, bool isSmoke) {
  for (const auto& lesson : lessonControllers) lesson->UpdateAllStatus(isFadeInOut, isSmoke);
}

void LessonsController::ActiveBuffer() {
  for (const auto& lesson : lessonControllers) lesson->ActiveBuffer();
}

void LessonsController::DeactiveBuffer() {
  for (const auto& lesson : lessonControllers) lesson->DeactiveBuffer();
}

void LessonsController::Start() {
  for (const auto& lesson : lessonControllers) {
    // Comes first, as it decides whether the classroom is active at all. The teachers follow in
    // each classroom's own Start.
    lesson->UpdateUnlockStatus();
    if (lesson->node().ActiveInHierarchy()) lesson->UpdateProductLevel(false, false);
  }
}

}  // namespace campus
