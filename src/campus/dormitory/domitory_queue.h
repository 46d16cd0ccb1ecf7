// The line at the dormitory door. A student holds a place from admission until it leaves the
// campus, so the line only moves when someone goes home or beds are bought.
#pragma once

#include <deque>

#include "campus/paths/path_vertex.h"
#include "engine/core/state.h"

namespace campus {

class Student;

class DomitoryQueue : public engine::Component, public engine::Singleton<DomitoryQueue> {
 public:
  // False when the line is at its limit; the student then leaves angry.
  bool EnqueueStudent(Student& student);
  // Admits from the head while places are free.
  void DequeueStudent();
  void ChangeQueueStudentPosition();
  int QueueLength() const { return static_cast<int>(studentQueue_.size()); }
  engine::Vec2 GetRandomPointInQueueWaitRect() const;

  void Awake() override { RegisterInstance(); }
  void Start() override;

  // Arrivals ask at the entry and come into the line by the two middle points. The line runs down
  // from the final point and then turns left.
  VertexHandle queueEntryPoint;
  VertexHandle middlePoint;
  VertexHandle middle2Point;
  VertexHandle finalPoint;
  VertexHandle angryPoint;
  engine::Rect queueWaitRect;
  float QueueIntervalDisX = 0.3f;
  float QueueIntervalDisY = 0.3f;
  int cornerStudentCountFromFinal = 5;
  // Seconds that a refused student stands before its anger shows, and after.
  float BeforeAngryDelayTime = 1;
  float AfterAngryDelayTime = 1;

 private:
  PathVertex* NearestPointTo(const Student& student) const;

  std::deque<engine::Handle<Student>> studentQueue_;
  int dormitoryMaxQueue_ = 1;
};

}  // namespace campus
