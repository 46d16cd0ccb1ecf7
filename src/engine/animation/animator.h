// An animation state machine. A scene describes the states and what each looks like over time;
// behaviour only sets parameters and hears the hooks:
//
//   animator.AddState("Waiting");
//   animator.AddState("Coming", 3).Pose([&train](float t) { ... }).OnExit({&station, &Unload});
//   animator.AddTransition("Waiting", "Coming").OnTrigger("ToComing");
//
// The first state added is entered on the first update, and again after each reactivation. At most
// one transition is taken a frame. A trigger stays set until a transition uses it up.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/scene_memory.h"
#include "engine/scene/component.h"

namespace engine {

class AnimatorTransition;

class AnimatorState {
 public:
  AnimatorState(std::string name, float seconds) : name_(std::move(name)), seconds_(seconds) {}

  AnimatorState& Loop();
  // Called every frame with the progress from 0 to 1, and last with exactly 1 unless it loops.
  // It may capture the nodes of the animator's own subtree by reference.
  AnimatorState& Pose(std::function<void(float)> pose);
  AnimatorState& OnEnter(Callback<> hook);
  AnimatorState& OnExit(Callback<> hook);
  // An event at a progress from 0 to 1, raised each time the state passes it.
  AnimatorState& At(float progress, Callback<> event);
  // Names a float parameter at whose progress the state starts.
  AnimatorState& OffsetBy(std::string parameter);

 private:
  friend class Animator;

  std::string name_;
  float seconds_;
  bool loops_ = false;
  std::string offsetParameter_;
  std::function<void(float)> pose_;
  Event<> onEnter_;
  Event<> onExit_;
  std::vector<std::pair<float, Callback<>>> events_;
  // The transitions that may leave this state, in the animator's order, so that a frame need not
  // look at every transition's names.
  std::vector<const AnimatorTransition*, SceneAllocator<const AnimatorTransition*>> ways_;
};

// Taken when all of its conditions hold; with none, at once.
class AnimatorTransition {
 public:
  AnimatorTransition(std::string from, std::string to)
      : from_(std::move(from)), to_(std::move(to)) {}

  AnimatorTransition& OnTrigger(std::string trigger);
  AnimatorTransition& If(std::string boolParameter, bool value = true);
  // Not before the state has played to its end once.
  AnimatorTransition& AtEnd();

 private:
  friend class Animator;

  std::string from_;
  std::string to_;
  std::string trigger_;
  std::vector<std::pair<std::string, bool>> bools_;
  bool atEnd_ = false;
};

class Animator : public Component {
 public:
  // The `from` of a transition that may leave every state.
  static constexpr const char* kAnyState = "*";

  AnimatorState& AddState(std::string name, float seconds = 0);
  // Earlier transitions win.
  AnimatorTransition& AddTransition(std::string from, std::string to);
  AnimatorState& GetState(std::string_view name);

  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  // Enters a state on the next update, whatever the transitions say.
  void Play(std::string_view state) { requested_ = &GetState(state); }
  // Empty before the first update.
  std::string_view CurrentState() const;

  void FetchForUpdate() const override;
  void Update() override;
  void OnDisable() override;

  float speed = 1;

 private:
  void Enter(AnimatorState& state);
  void FindWays();
  void NoteFirstWay();
  void Advance(float seconds);
  bool IsOpen(const AnimatorTransition& transition) const;

  // What every update reads comes first, in the lines that the update loop fetches ahead.
  AnimatorState* current_ = nullptr;
  AnimatorState* requested_ = nullptr;
  // The current state's first way out, which an update looks at: kept here, so that fetching it
  // ahead does not wait for the state to come in first.
  const AnimatorTransition* firstWay_ = nullptr;
  float progress_ = 0;
  bool playedOnce_ = false;
  // False once a state or a transition is added, until each state's ways are found again.
  bool waysKnown_ = false;
  std::deque<AnimatorState, SceneAllocator<AnimatorState>> states_;
  std::deque<AnimatorTransition, SceneAllocator<AnimatorTransition>> transitions_;
  std::map<std::string, float, std::less<>, SceneAllocator<std::pair<const std::string, float>>>
      parameters_;
};

}  // namespace engine
