/*
 * Runs coroutines from the frame loop. Launch stores a task and resumes it at once; awaiting a
 * Wait or a Routine calls back into the task through the promise, as Sleep or Call, and
 * RunRoutines later resumes the tasks that are due. A task resumes its innermost frame and finds
 * the way back through each frame's caller. Stopping a task leaves it in the list, and the sweep
 * at the end of RunRoutines destroys it with its frames.
 */
#include "engine/time/routine.h"

#include <memory>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/state.h"
#include "engine/time/time.h"

namespace engine {

// A started routine with the routines it is waiting in. A stopped task keeps its frames until the
// next sweep, because it may have been stopped from inside itself.
class RoutineTask : public Object {
 public:
  enum class Kind { Routine, DelayedCall };

  RoutineTask(const Object* owner, Routine routine, Kind kind)
      : owner_(owner), kind_(kind), routine_(std::move(routine)), innermost_(routine_.frame_) {
    innermost_.promise().task = this;
  }

  bool IsRunning() const { return IsAlive() && owner_.Get(); }
  bool IsRoutineOf(const Object* owner) const {
    return kind_ == Kind::Routine && owner_.Get() == owner;
  }
  void Stop() { Expire(); }

  // Only links the callee in and leaves waiting_ false, so that the loop in Resume runs it next;
  // nested routines do not deepen the stack.
  void Call(Routine::Frame callee) {
    callee.promise().task = this;
    callee.promise().caller = std::exchange(innermost_, callee);
  }

  void Sleep(const Wait& wait) {
    unscaled_ = wait.unscaled;
    wakeTime_ = Now() + wait.seconds;
    sleepFrame_ = Time::FrameCount();
    waiting_ = true;
  }

  // The frame check makes a wait of 0 seconds last until the next frame.
  bool IsDue() const {
    return Time::FrameCount() > sleepFrame_ && Now() + kSlackSeconds >= wakeTime_;
  }

  // Runs until a frame sleeps or the task ends. A finished callee hands over to its caller, whose
  // await_resume rethrows the callee's error.
  void Resume() {
    waiting_ = false;
    while (!waiting_ && IsRunning()) {
      const Routine::Frame frame = innermost_;
      frame.resume();
      if (!frame.done()) continue;
      innermost_ = frame.promise().caller;
      if (innermost_) continue;
      Stop();
      Guarded(owner_, [this] { routine_.await_resume(); });
    }
  }

 private:
  // Sixty frames of a sixtieth of a second are one second, whatever rounding makes of them.
  static constexpr double kSlackSeconds = 1e-4;

  double Now() const { return unscaled_ ? Time::UnscaledNow() : Time::Now(); }

  Handle<const Object> owner_;
  Kind kind_;
  Routine routine_;
  // Must be declared after routine_, from which the constructor reads its first value.
  Routine::Frame innermost_;
  double wakeTime_ = 0;
  std::int64_t sleepFrame_ = 0;
  bool unscaled_ = false;
  bool waiting_ = false;
};

namespace {

std::vector<std::unique_ptr<RoutineTask>>& Tasks() {
  return State<std::vector<std::unique_ptr<RoutineTask>>>();
}

RoutineHandle Launch(const Object* owner, Routine routine, RoutineTask::Kind kind) {
  RoutineTask& task =
      *Tasks().emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine), kind));
  task.Resume();
  return RoutineHandle(task);
}

Routine WaitThenCall(double seconds, std::function<void()> function) {
  co_await Seconds(seconds);
  function();
}

}  // namespace

void Routine::await_suspend(Frame caller) { caller.promise().task->Call(frame_); }

void Routine::await_resume() const {
  if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) const { frame.promise().task->Sleep(*this); }

void RoutineHandle::Stop() {
  if (task_) task_->Stop();
}

RoutineHandle StartRoutine(const Object* owner, Routine routine) {
  return Launch(owner, std::move(routine), RoutineTask::Kind::Routine);
}

void StopRoutines(const Object* owner) {
  for (const auto& task : Tasks()) {
    if (task->IsRoutineOf(owner)) task->Stop();
  }
}

RoutineHandle CallLater(const Object* owner, double seconds, std::function<void()> function) {
  return Launch(owner, WaitThenCall(seconds, std::move(function)), RoutineTask::Kind::DelayedCall);
}

void RunRoutines() {
  auto& tasks = Tasks();
  // A routine may start others here, which grows the vector: hence the index instead of an
  // iterator, and the count from before, as new tasks have already run up to their first wait.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    RoutineTask& task = *tasks[i];
    if (task.IsRunning() && task.IsDue()) task.Resume();
  }
  std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace engine
