// A classroom in the campus. Students wait on its seats, or stroll about while those are full, and
// sit their exam at a teacher's seat. Its levels, pace and fee are those of ShopBase::ShopList.
#pragma once

#include <cstdint>
#include <vector>

#include "campus/buildings/building_config.h"
#include "campus/buildings/tap_listener.h"
#include "campus/paths/base_path_controller.h"

namespace campus {

class ShopBase;
class Student;

// It counts while its vertex is active, so a seat comes with the part that carries it.
struct Seat {
  bool IsFree() const { return IsActive(seatPoint) && !assignStudent; }

  VertexHandle seatPoint;
  engine::Handle<Student> assignStudent;
};

class LessonController : public BasePathController, public PressableIcon {
 public:
  using SeatController = Seat;
  using TeacherController = Seat;

  ShopBase& Area() const;
  // The length of an exam here, boost and all. Every student in an exam asks in every frame, so
  // that an upgrade or a boost changes a running exam at once; the answer holds for the frame.
  double ExamSeconds() const;

  // Seated and strolling students, without those in an exam.
  int AssignQueueStudentsCount() const;
  bool isSeatFull() const;
  // A random free one, or null.
  SeatController* GetNextSeat();
  TeacherController* GetNextTeacherSeat();
  PathVertex* GetRandomOtherQueuePoint(const PathVertex* excludePathVertex) const;
  void addOtherQueueStudent(Student& student);
  void removeOtherQueueStudent(Student& student);
  // Offers the free teachers to the seated students, the longest seated first.
  void SeatStudentCheck();

  void UpdateAllStatus(bool isFadeInOut, bool isSmoke);
  void UpdateProductLevel(bool isFadeInOut, bool isSmoke);
  void UpdateTeacherCount(bool isFadeInOrOut, bool isSmoke);
  void UpdateUnlockStatus();
  void ActiveBuffer();
  void DeactiveBuffer();

  void clickTeachers();
  void OnClick() override { clickTeachers(); }

  void Awake() override;
  void Start() override { UpdateAllStatus(false, false); }
  void OnApplicationFocus(bool /*focused*/) override { OnPointerUp(); }
  void OnMessage(std::string_view name) override { HearTapMessage(name); }

  int LessonId = 0;
  // By bonus step, from 1; level 0 hides everything.
  engine::Handle<BuildingConfig> buildingConfig;
  // By number of teachers. Its parts carry the teachers' seats.
  engine::Handle<BuildingConfig> teachersBuildingConfig;
  // Play during the teaching boost.
  std::vector<engine::Handle<engine::ParticleSystem>> BufferPS;
  std::vector<SeatController> seatControllers;
  std::vector<TeacherController> teacherControllers;
  // Two of them at least must be active.
  Vertices otherQueuePoints;
  engine::Handle<engine::Label> levelLabel;

 private:
  mutable std::int64_t examSecondsFrame_ = -1;
  mutable double examSeconds_ = 0;
  std::vector<engine::Handle<Student>> otherQueueStudents_;
  // Kept so that the end of an exam allocates nothing.
  std::vector<Student*> seated_;
};

}  // namespace campus
