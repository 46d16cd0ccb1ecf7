/*
 * Shows the train's cabins and sets its students down. The unloading state calls
 * GenerateNewStudents, which starts the coroutine Unload; this fills the doors in rounds, hands
 * each student to the dormitory queue through SetDown and then triggers the departure. The limit
 * for a train must be set before it unloads, through SetNextTrainUnloadStudentsCount.
 */
#include "campus/station/train_controller.h"

#include <algorithm>

#include "campus/areas/train.h"
#include "campus/dormitory/domitory_queue.h"
#include "campus/students/student_manager.h"
#include "engine/animation/animator.h"
#include "foundation/guide/new_guide_helper.h"

namespace campus {

using namespace engine;
using foundation::NewGuideHelper;

namespace {

// With a line before the dormitory, only one passenger in so many gets off.
constexpr int kCrowdedDivisor = 3;

}  // namespace

void TrainController::UpdateTrainBuilding() {
  const int cabins = Train::Instance().GetCurrentCabinNum();
  buildingConfig->Load(cabins);
  ChangeLocomotiveTransform(cabins);
}

void TrainController::ChangeLocomotiveTransform(int level) {
  constexpr int kMostCabins = 5;
  // Above five cabins the locomotive keeps its place; from seven on, the index below would run
  // past locomotivePosX.
  if (level > kMostCabins) return;
  // Cabins count in pairs: 1 and 2 give index 0, 3 and 4 give 1, and 5 gives 2. Zero or less is
  // treated as 1.
  locomotiveTransform->SetLocalPosition(
      {locomotivePosX.at((std::max(level, 1) - 1) / 2), locomotiveTransform->LocalPosition().y});
}

void TrainController::GenerateNewStudents() { StartRoutine(Unload()); }

// Uses the third door whether it is active or not, and throws if there are fewer than three.
void TrainController::AddStudent() { SetDown(entryPoints.at(2)); }

void TrainController::DisableTrainLeaving() {
  // Unload reads this flag at its end, so the students still get off a train that is held.
  isTrainAbleLeave_ = false;
  Train::Instance().StopComingTrain();
}

void TrainController::EnableTrainLeaving() {
  isTrainAbleLeave_ = true;
  Train::Instance().EnableComingTrain();
}

Routine TrainController::Unload() {
  if (NewGuideHelper::command() == NewGuideHelper::Command::FirstTrainHasCome) {
    UnloadFirstStudent();
  } else {
    int limit = Train::Instance().GetCurrentCabinNum() * Train::Instance().GetPerCabinStudentNum();
    // The division rounds down: 4 cabins of 5 students make 20, and a queue cuts that to 6. A
    // limit of 1 or 2 becomes 0, and nobody gets off.
    if (DomitoryQueue::Instance()->QueueLength() > 1) limit /= kCrowdedDivisor;
    int count = 0;
    const auto isEmpty = [&] { return count >= std::min(limit, nextTrainUnloadStudentsCount_); };
    // A round sets down one student at each active door, so 5 students at 3 doors take rounds of 3
    // and 2. An empty train also stands for one interval, and while no door is active the loop
    // keeps checking.
    do {
      for (PathVertex* door : entryPoints) {
        if (isEmpty() || !IsActive(door)) continue;
        SetDown(door);
        ++count;
      }
      co_await Seconds(studentUnloadInterval);
    } while (!isEmpty());
  }
  if (isTrainAbleLeave_) trainAnimator->SetTrigger("ToLeaving");
}

void TrainController::UnloadFirstStudent() {
  StudentManager& manager = *StudentManager::Instance();
  const auto door = std::ranges::find_if(entryPoints, IsActive);
  // Nobody gets off in these cases, but Unload goes on to the departure.
  if (door == entryPoints.end() || manager.isDomitoryFull()) return;
  Student& student = manager.NewStudent();
  student.ProcessState(Student::StudentState::NewGuideTrainUnload, *door);
  NewGuideHelper::SetFirstStudent(&student);
}

void TrainController::SetDown(PathVertex* door) {
  lastStudent_ = StudentManager::Instance()->NewStudent();
  lastStudent_->ProcessState(Student::StudentState::TrainToDomitoryQueue, door);
}

}  // namespace campus
