// The register of the students on the campus. It makes them, knows who holds a dormitory place, and
// refills the campus from the student save when the scene starts. A student holds its place from
// admission until it leaves; those from the boost ship hold none.
#pragma once

#include <unordered_set>
#include <vector>

#include "campus/effects/node_pool.h"
#include "campus/students/student.h"
#include "engine/animation/curve.h"
#include "engine/core/state.h"
#include "engine/draw/sprite.h"
#include "engine/world/world_renderer.h"

namespace campus {

class StudentPool : public engine::Component, public engine::Singleton<StudentPool> {
 public:
  Student& NewStudent();
  void DeleteStudent(Student& student);
  int studentCount() const { return studentStack_.MadeCount(); }

  void Awake() override { RegisterInstance(); }

  engine::Template studentPrefab;

 private:
  NodePool<Student, Reuse::NewestFirst> studentStack_;
};

class StudentManager : public engine::Component, public engine::Singleton<StudentManager> {
 public:
  struct StudentPositionProbability {
    Student::StudentState state;
    float probability;
  };
  // The students are the manager's children and so last as long as it does.
  using Students = std::unordered_set<Student*>;

  // Makes the next scene start leave the save file unread.
  static void SetIsChangeCity(bool isChangeCity);
  static float flightStudentProbability();

  // The caller enters its first step.
  Student& NewStudent(bool isFromShip = false);
  // Frees its place, which lets the dormitory's queue move.
  void DeleteStudent(Student& student);
  void addDomitoryStudent(Student& student);
  void removeDomitoryStudent(Student& student);

  int domitoryStudentsCount() const { return static_cast<int>(domitoryStudents_.size()); }
  int activeStudentsCount() const {
    return static_cast<int>(students_.size() - shipStudents_.size());
  }
  bool isDomitoryFull() const;
  const Students& GetAllStudents() const { return students_; }

  void GenerateStudents();
  Student::StudentState GetRandomState() const;
  void DebugDomitoryStudent() const;

  // For a student whose node waits while it walks out of sight, and once the node is to catch up.
  void FallBehind(Student& student);
  void CatchUp(Student& student);
  int BehindCount() const { return static_cast<int>(behind_.size()); }

  // How a figure bobs, standing or on its way, and a phase that sets it apart from the others.
  engine::Bob BobOf(bool moving, float delay) const;
  float RandomShakeDelay() const;

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  // After the buildings, whose beds and teachers the restored students take.
  int ExecutionOrder() const override { return 50; }

  // Where the students of a refilled campus are: on their way to class or to bed.
  std::vector<StudentPositionProbability> RandomStudentGenerateProbability{
      {Student::StudentState::ClassEntraceToClassEntraceOrExamination, 3},
      {Student::StudentState::DomitoryEntranceToBed, 1}};
  std::vector<engine::Sprite> studentSprites;
  // The same figures in the same order, seen flying in each direction.
  std::vector<engine::Sprite> flightStudentUp;
  std::vector<engine::Sprite> flightStudentDown;
  std::vector<engine::Sprite> flightStudentLeft;
  std::vector<engine::Sprite> flightStudentRight;
  // A figure's height over one cycle, standing and walking, and the cycles per second.
  engine::Curve studentShakeCurve{{0, 1}, {0.5f, 0.1f}, {1, 1}};
  engine::Curve studentMoveShakeCurve{{0, 1}, {0.5f, 0.1f}, {1, 1}};
  float studentShakeSpeed = 1;
  float studentMoveShakeSpeed = 1.5f;

 private:
  void CatchUpInView(const engine::Rect& view);

  Students students_;
  std::vector<Student*> behind_;
  Students shipStudents_;
  Students domitoryStudents_;
};

}  // namespace campus
