/*
 * Runs two routines against the live campus: one keeps drawing students from the pool, the other
 * answers a tutorial command with its successor once space is pressed.
 */
#include "devtools/test_screens/campus_tests.h"

#include <utility>

#include "campus/students/student_manager.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

namespace devtools {
using namespace engine;
using foundation::NewGuideHelper;

Routine TestPerson::TakeStudents() {
  constexpr double kPauseSeconds = 0.1;
  while (true) {
    // The pause and the extra frame both pass for each student, so fewer than ten are taken per
    // second.
    co_await Seconds(kPauseSeconds);
    campus::StudentPool::Instance()->NewStudent();
    co_await NextFrame();
  }
}

void NewGuideHelperTest::OnReceiveCommand(Command command) {
  using enum Command;
  // A command without a row here is logged and starts nothing.
  static constexpr std::pair<Command, Command> kFollowUps[] = {
      {NewGuideReady, FirstTrainCome},
      {FirstUnloadStudentIdle, FirstUnloadStudentToMove},
      {FirstStudentBed, FirstStudentBedToLeave},
  };
  Log::Info("Received command {}", static_cast<int>(command));
  for (const auto& [received, followUp] : kFollowUps) {
    if (received == command) StartRoutine(SendAfterSpace(followUp));
  }
}

Routine NewGuideHelperTest::SendAfterSpace(Command followUp) {
  while (!Input::WasKeyPressed(Key::Space)) co_await NextFrame();
  // Looked up after the key press, since the student may appear or go during the wait.
  // FirstTrainCome is sent without one.
  if (followUp != Command::FirstTrainCome && !NewGuideHelper::FirstStudent()) {
    Log::Warning("There is no first student to move");
    co_return;
  }
  Log::Info("Sending command {}", static_cast<int>(followUp));
  NewGuideHelper::SendCommand(followUp);
}

}  // namespace devtools
