// Test components that run in the campus scene: one loads the student pool, the other steps through
// the tutorial's commands by hand.
#pragma once

#include "engine/scene/component.h"
#include "foundation/guide/new_guide_helper.h"

namespace devtools {

// Takes students from the pool without end. They get no route and are not registered.
class TestPerson : public engine::Component {
 public:
  void Start() override { StartRoutine(TakeStudents()); }

 private:
  static engine::Routine TakeStudents();
};

// Not connected to the bus: whoever uses it calls the handler.
class NewGuideHelperTest : public engine::Component {
 public:
  using Command = foundation::NewGuideHelper::Command;

  // Logs the command. If it has a follow-up, the space key sends that.
  void OnReceiveCommand(Command command);

 private:
  static engine::Routine SendAfterSpace(Command followUp);
};

}  // namespace devtools
