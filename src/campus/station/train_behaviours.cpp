/*
 * Ties two animation states to the train. Entering the waiting state lets Update send a train once
 * the wait is over or the tutorial asks for one; leaving it stamps the time from which the next
 * wait counts. Entering the unloading state stops the smoke and starts the unloading in
 * TrainController, and leaving it brings the smoke back.
 */
#include "campus/station/train_behaviours.h"

#include "campus/areas/train.h"
#include "campus/station/train_controller.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/time/time.h"
#include "foundation/guide/new_guide_helper.h"
#include "foundation/sound/sound_controller.h"

namespace campus {

using namespace engine;
using foundation::NewGuideHelper;
using Command = NewGuideHelper::Command;

namespace {

// High enough that the train's own capacity decides, as TrainController takes the smaller of the
// two.
constexpr int kNoStudentLimit = 100000;

// While the tutorial's first student is being shown around.
bool HoldsTrainsBack(Command command) {
  return (command >= Command::FirstUnloadStudentIdle && command <= Command::NewGuideReady) ||
         (command >= Command::FirstDormitoryEntraceIdle &&
          command <= Command::FirstClassroomEntraceIdle);
}

}  // namespace

void TrainIdleBehaviour::AttachTo(AnimatorState& waiting) {
  waiting.OnEnter({this, [this] { isWaiting_ = true; }});
  waiting.OnExit({this, [this] {
                    isWaiting_ = false;
                    lastComingTime_ = Time::Now();
                  }});
}

void TrainIdleBehaviour::Update() {
  // On a first start the tutorial is asked in each waiting frame, before the wait is looked at, so
  // its train does not depend on the wait time.
  if (!isWaiting_ || (NewGuideHelper::isFirstStart() && !FollowTutorial())) return;
  // The wait time is read afresh each frame, so a change applies to the current wait. The first
  // train passes at once because lastComingTime_ starts far in the past.
  if (Time::Now() - lastComingTime_ < Train::Instance().GetCurrentWaitTime()) return;
  // Done before the trigger, so the train comes in with its current number of cabins.
  TrainController::Instance()->UpdateTrainBuilding();
  SendTrain(kNoStudentLimit);
  foundation::SoundController::Instance()->PlayTrain();
}

bool TrainIdleBehaviour::FollowTutorial() {
  const Command command = NewGuideHelper::command();
  if (command == Command::Undefined) {
    NewGuideHelper::SendCommand(Command::NewGuideReady);
    return false;
  }
  if (command == Command::FirstTrainCome) {
    SendTrain(1);
    // TrainController checks for this command when unloading and then sets down the tutorial's
    // student instead of a normal load.
    NewGuideHelper::SendCommand(Command::FirstTrainHasCome);
  }
  return !HoldsTrainsBack(command);
}

void TrainIdleBehaviour::SendTrain(int studentLimit) {
  TrainController& train = *TrainController::Instance();
  train.SetNextTrainUnloadStudentsCount(studentLimit);
  train.trainAnimator->SetTrigger("ToComing");
  // Cleared here without waiting for the state's exit, as another Update before it would send a
  // second train.
  isWaiting_ = false;
}

void TrainUnloadingBehaviour::AttachTo(AnimatorState& unloading) {
  unloading.OnEnter({this, [] {
                       TrainController::Instance()->smokePS->Stop();
                       TrainController::Instance()->GenerateNewStudents();
                     }});
  unloading.OnExit({this, [] { TrainController::Instance()->smokePS->Play(); }});
}

}  // namespace campus
