// The train. Its animation waits, comes on the trigger "ToComing", unloads, and leaves on
// "ToLeaving"; this class shows the cabins and puts the students on the platform.
#pragma once

#include <array>

#include "campus/buildings/building_config.h"
#include "campus/paths/path_vertex.h"
#include "engine/core/state.h"

namespace campus {

class Student;

class TrainController : public engine::Component, public engine::Singleton<TrainController> {
 public:
  void UpdateTrainBuilding();
  void ChangeLocomotiveTransform(int level);

  void GenerateNewStudents();
  void AddStudent();
  Student* GetLastStudent() const { return lastStudent_; }
  void SetNextTrainUnloadStudentsCount(int count) { nextTrainUnloadStudentsCount_ = count; }

  // Holds the train at the platform and stops further ones, or lets them run again.
  void DisableTrainLeaving();
  void EnableTrainLeaving();

  void Awake() override { RegisterInstance(); }
  void Start() override { UpdateTrainBuilding(); }

  // The doors.
  Vertices entryPoints;
  // The tutorial's student walks to the first of these two, then waits at one of the second.
  VertexHandle firstStudentPathVertex;
  Vertices endPoints;
  float studentUnloadInterval = 0.5f;
  engine::Handle<engine::Animator> trainAnimator;
  // The locomotive's local x ahead of up to two, up to four, and five cabins.
  std::array<float, 3> locomotivePosX{6.87f, 9.82f, 12.78f};
  engine::Handle<engine::Node> locomotiveTransform;
  // By number of cabins.
  engine::Handle<BuildingConfig> buildingConfig;
  engine::Handle<engine::ParticleSystem> smokePS;

 private:
  engine::Routine Unload();
  void UnloadFirstStudent();
  void SetDown(PathVertex* door);

  engine::Handle<Student> lastStudent_;
  bool isTrainAbleLeave_ = true;
  int nextTrainUnloadStudentsCount_ = 0;
};

}  // namespace campus
