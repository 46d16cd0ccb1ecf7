// One bed. It belongs to a student for the whole visit, and stays unmade from the moment the
// student gets up until it goes home.
#pragma once

#include "campus/paths/path_vertex.h"
#include "engine/fwd.h"

namespace campus {

class Student;

class BedController : public engine::Component {
 public:
  Student* assignStudent() const { return assignStudent_; }
  bool isAssignedStudent() const { return assignStudent_.Get() != nullptr; }
  // Null frees the bed and makes it.
  void SetAssignStudent(Student* student);
  void madeBed() { ShowMade(true); }
  void unmadeBed() { ShowMade(false); }

  void Awake() override { madeBed(); }

  engine::Handle<engine::Node> bedDefault;
  engine::Handle<engine::Node> bedUnmade;
  // Plays as the student vanishes in the fireplace.
  engine::Handle<engine::ParticleSystem> psLeave;
  VertexHandle point;
  VertexHandle fireplacePoint;

 private:
  void ShowMade(bool made);

  engine::Handle<Student> assignStudent_;
};

}  // namespace campus
