// All the classrooms of the campus, and the choice of where a student goes next. The scene builds
// every classroom active; those that are not unlocked are deactivated here.
#pragma once

#include <vector>

#include "campus/classrooms/lesson_controller.h"
#include "engine/core/state.h"

namespace campus {

class LessonsController : public engine::Component, public engine::Singleton<LessonsController> {
 public:
  engine::Handle<LessonController> getLessonById(int lessonId) const;
  // The least crowded that the student has not visited, the earlier of equals; null after the last.
  LessonController* getNextLesson(const Student& student) const;

  void UpdataAllLessonAllStatus(bool isFadeInOut, bool isSmoke);
  void ActiveBuffer();
  void DeactiveBuffer();

  void Awake() override { RegisterInstance(); }
  void Start() override;
  // Before the classrooms, so that one which is not built yet keeps its Start for the day it is.
  int ExecutionOrder() const override { return -10; }

  std::vector<engine::Handle<LessonController>> lessonControllers;
};

}  // namespace campus
