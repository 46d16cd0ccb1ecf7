/*
 * Runs routines, delayed calls, tweens, an animator and a curve, and checks the order of what
 * happened as well as the values reached. Callbacks and routine bodies push words onto the
 * fixture's trace; a test moves the virtual clock on with Step or Pass and then takes the trace,
 * which empties it for the next check. Most work belongs to owner, a component on node, so hiding
 * or destroying node shows what ends with it. The curve test needs no engine and evaluates
 * directly.
 */
#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/engine_fixture.h"
#include "engine/time/time.h"

namespace engine {
namespace {

class AnimationTest : public EngineFixture {
 protected:
  // Keeps the bare pointer, so the text must outlive the callback; string literals do.
  std::function<void()> Note(const char* what) {
    return [this, what] { trace.emplace_back(what); };
  }

  // A started routine runs at once up to its first wait, so "inner" is traced before any frame
  // passes. The exception comes after the wait and so surfaces in a later frame, not from
  // StartRoutine.
  Routine Inner(bool fails) {
    trace.emplace_back("inner");
    co_await Seconds(1);
    if (fails) throw std::runtime_error("inner failed");
  }
  Routine Outer(bool fails) {
    co_await Inner(fails);
    trace.emplace_back("after");
    co_await NextFrame();
    trace.emplace_back("end");
  }
  // Destroying the owner does not cut the body off at that line: it runs on to its next co_await
  // and is not resumed from there.
  Routine DestroysItsOwner() {
    co_await NextFrame();
    node.Destroy();
    trace.emplace_back("still here");
    co_await NextFrame();
    trace.emplace_back("too far");
  }

  // The base class has built app by now, and node must come before owner, which is added to it.
  Node& node = Scenes::Root().AddChild("node");
  Component& owner = node.Add<Component>();
};

TEST_F(AnimationTest, RoutinesNestAndWaitInEngineTime) {
  const RoutineHandle routine = owner.StartRoutine(Outer(false));
  EXPECT_EQ(TakeTrace(), "inner");
  // One second is 60 frames: after 59 Inner still waits, and the 60th ends it and carries Outer on
  // to "after" within the same frame.
  Step(59);
  EXPECT_EQ(TakeTrace(), "");
  Step();
  EXPECT_EQ(TakeTrace(), "after");
  Step();
  EXPECT_EQ(TakeTrace(), "end");
  EXPECT_FALSE(routine.IsRunning());

  owner.StartRoutine(Outer(true));
  Pass(2);
  EXPECT_EQ(TakeTrace(), "inner");
  // The error passes through Outer, skipping "after", and is reported under the node's name.
  // Taking the list empties it, without which TearDown would fail the test.
  EXPECT_THAT(std::exchange(EscapedErrors(), {}),
              testing::ElementsAre("Exception in node: inner failed"));
}

TEST_F(AnimationTest, DeactivationEndsRoutinesButOnlyDestructionEndsDelayedCalls) {
  owner.StartRoutine(Outer(false));
  // The node is hidden before the call at 1 s is due, yet it still comes. The one at 3 s would
  // fall within the second Pass, but the node is destroyed just after 2 s.
  CallLater(&owner, 1, Note("called"));
  CallLater(&owner, 1, Note("cancelled")).Stop();
  CallLater(&owner, 3, Note("orphaned"));
  node.SetActive(false);
  Pass(2);
  node.SetActive(true);
  owner.StartRoutine(DestroysItsOwner());
  Pass(2);
  EXPECT_EQ(TakeTrace(), "inner called still here");
}

TEST_F(AnimationTest, ASequenceChainsJoinsAndRestarts) {
  // The join starts with the tween before it: x goes 0 to 10 and scale 1 to 3 from 0 s, "between"
  // comes at 1 s, the gap lasts until 2 s, and x goes 10 to 30 by 3 s. Without SetAutoKill(false)
  // the finished sequence could not be relied on for Restart.
  const Tween sequence = Sequence(&owner)
                             .Append(TweenLocalMoveX(node, 10, 1).SetEase(Ease::Linear))
                             .Join(TweenScale(node, 3, 0.5f))
                             .AppendCallback(Note("between"))
                             .AppendInterval(1)
                             .Append(TweenLocalMoveX(node, 30, 1).SetEase(Ease::Linear))
                             .SetAutoKill(false)
                             .OnComplete(&owner, Note("done"));
  for (int run = 0; run < 2; ++run) {
    Pass(0.5);
    EXPECT_NEAR(node.Position().x, 5, 1e-3);
    EXPECT_EQ(node.Scale().x, 3);
    sequence.Pause();
    Pass(5);
    sequence.Play();
    // The 5 s spent paused do not count, so this reaches 2.5 s, halfway from 10 to 30.
    Pass(2);
    EXPECT_NEAR(node.Position().x, 20, 1e-3);
    Pass(0.5);
    EXPECT_EQ(node.Position().x, 30);
    EXPECT_EQ(TakeTrace(), "between done");
    EXPECT_FALSE(sequence.IsPlaying());

    // Restart puts the start values back at once, before any frame, and plays again for the second
    // run.
    sequence.Restart();
    EXPECT_EQ(node.Position().x, 0);
    EXPECT_EQ(node.Scale().x, 1);
  }
}

TEST_F(AnimationTest, LoopsRepeatTheirCallbacksAndYoyosReturn) {
  // After the delay the ticks fall at about 1, 1.1 and 1.2 s, so none is due at 0.9 s. The yoyo
  // below peaks at 1 s and is back at 0 after its second loop.
  Sequence(&owner).AppendCallback(Note("tick")).AppendInterval(0.1f).SetLoops(3).SetDelay(1);
  Sequence(&owner).Append(TweenLocalMoveY(node, 8, 1)).SetLoops(2, LoopType::Yoyo);
  TweenShakeScale(node, 0.5f);
  Pass(0.1);
  EXPECT_NE(node.Scale(), (Vec2{1, 1}));
  Pass(0.8);
  EXPECT_EQ(TakeTrace(), "");
  Pass(0.1);
  EXPECT_NEAR(node.Position().y, 8, 1e-3);
  Pass(2);
  EXPECT_EQ(TakeTrace(), "tick tick tick");
  EXPECT_EQ(node.Position().y, 0);
  EXPECT_EQ(node.Scale(), (Vec2{1, 1}));
}

TEST_F(AnimationTest, TweensEndWithTheirTargetEvenFromTheirOwnCallback) {
  Node& other = Scenes::Root().AddChild();
  Sequence(&owner).Append(TweenScale(other, 2, 1)).OnComplete(&owner, Note("outlived its part"));
  TweenScale(other, 2, 1).OnComplete(&owner, Note("never"));
  // The first callback destroys the owner of the sequence that is running it, so neither the next
  // callback, due at the same moment, nor another loop may follow.
  Sequence(&owner)
      .AppendInterval(2)
      .AppendCallback([this] { node.Destroy(); })
      .AppendCallback(Note("never"))
      .SetLoops(Tween::kForever);
  Step();
  other.Destroy();
  Pass(5);
  EXPECT_EQ(TakeTrace(), "outlived its part");
}

TEST_F(AnimationTest, AnAnimatorFollowsTriggersBoolsAndExitTimes) {
  auto& animator = node.Add<Animator>();
  float pose = -1;
  animator.AddState("Idle");
  animator.AddState("Card", 1)
      .OnEnter({&owner, Note("enter")})
      .At(0.5f, {&owner, Note("half")})
      .OnExit({&owner, Note("exit")})
      .Pose([&pose](float t) { pose = t; });
  animator.AddState("Gem", 0.5f).Loop().At(0, {&owner, Note("lap")});
  // Both ways out of Idle wait for the same trigger; the one added first is taken when its
  // condition holds, which it does while "IsGem" has not been set.
  animator.AddTransition("Idle", "Card").OnTrigger("Click").If("IsGem", false);
  animator.AddTransition("Idle", "Gem").OnTrigger("Click");
  animator.AddTransition("Card", "Idle").AtEnd();

  animator.speed = 2;
  animator.SetTrigger("Click");
  Pass(0.4);
  EXPECT_EQ(TakeTrace(), "enter half");
  animator.SetBool("IsGem", true);
  // Card has no way out on "Click", so the trigger stays set until Idle can use it.
  animator.SetTrigger("Click");
  // At speed 2 this is 1.4 s of animation: about 0.2 s finish Card, then the waiting trigger leads
  // through Idle to Gem, whose laps of 0.5 s begin three times in the rest.
  Pass(0.7);
  EXPECT_EQ(pose, 1);
  EXPECT_EQ(TakeTrace(), "exit lap lap lap");

  node.SetActive(false);
  node.SetActive(true);
  Step(2);
  EXPECT_EQ(animator.CurrentState(), "Idle");

  // A way added while it runs counts from the next frame, from any state, and before a later one.
  animator.AddTransition(Animator::kAnyState, "Gem").OnTrigger("Jump");
  animator.AddTransition("Gem", "Card").OnTrigger("Jump");
  // The trigger is spent on the way into Gem, so it does not lead on into Card.
  animator.SetTrigger("Jump");
  Step();
  EXPECT_EQ(animator.CurrentState(), "Gem");
  EXPECT_FALSE(animator.GetBool("Jump"));
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershoot) {
  // The keys at 0.1 and 0.9 are both 1, where a smooth curve arriving steeply from 0 could bulge
  // above them. Outside the keys the end values hold.
  const Curve curve{{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0.5f}};
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
  EXPECT_EQ(curve.Evaluate(2), 0.5f);
  for (int i = 0; i <= 100; ++i) EXPECT_LE(curve.Evaluate(static_cast<float>(i) / 100), 1.0001f);
}

}  // namespace
}  // namespace engine
