// Timed routines and delayed calls. A routine is a coroutine that waits for engine time, for the
// next frame or for another routine:
//
//   Routine Loader::Run() {
//     co_await Seconds(0.1);
//     while (!IsReady()) co_await NextFrame();
//     co_await LoadScene();
//   }
//
// Write routines as named functions that take their arguments by value. A lambda's captures and
// anything taken by reference would be gone after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/object.h"

namespace engine {

class RoutineTask;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineTask* task = nullptr;
    Frame caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Awaiting a routine runs it to its end; what it throws arrives in the one that waits.
  bool await_ready() const { return false; }
  void await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class RoutineTask;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Every wait lasts until the next frame at least.
struct Wait {
  double seconds = 0;
  bool unscaled = false;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}
};

inline Wait Seconds(double seconds) { return {seconds, false}; }
// Goes on while the time scale is 0.
inline Wait UnscaledSeconds(double seconds) { return {seconds, true}; }
inline Wait NextFrame() { return {}; }

// A started routine or a pending call. Dropping it leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Handle<RoutineTask> task) : task_(std::move(task)) {}

  bool IsRunning() const { return task_.Get() != nullptr; }
  void Stop();

 private:
  Handle<RoutineTask> task_;
};

// Runs the routine at once up to its first wait. It ends with its owner.
RoutineHandle StartRoutine(const Object* owner, Routine routine);
void StopRoutines(const Object* owner);

// Calls the function after a wait in engine time, unless the owner is gone by then. Unlike a
// component's routines, the call survives the deactivation of its node.
RoutineHandle CallLater(const Object* owner, double seconds, std::function<void()> function);

// For the frame loop: resumes whatever is due.
void RunRoutines();

}  // namespace engine
