/*
 * Drives a scene tree frame by frame and compares what its components reported with an expected
 * sequence. The probes append to one trace that the fixture owns, and TakeTrace hands back what
 * has gathered since the last look, so a test has to drop the entries of its own setup before the
 * part that it measures. Later tests leave the trace aside and check node geometry, clocks, memory
 * reuse, child order and dates by their values. Nodes hang below Scenes::Root(), and most effects
 * are looked at only after Step has run a frame.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/scene_memory.h"
#include "engine/engine_fixture.h"
#include "engine/time/time.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Turns engine callbacks into trace entries of the form "node.call", such as "hub.awake". It holds
// the trace by reference, so the trace must outlive the probe.
class Probe : public Component, public Singleton<Probe> {
 public:
  // A lower order runs earlier; probes of equal order are expected in the order in which they were
  // added.
  Probe(std::vector<std::string>& trace, int order = 0) : trace_(trace), order_(order) {}

  void Awake() override {
    RegisterInstance();
    Note("awake");
  }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override {
    Note("update");
    // The note comes first, so whatever the callback sets off stands after "update" in the trace.
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }
  int ExecutionOrder() const override { return order_; }

  void Hear() { Note("hear"); }

  std::function<void()> onUpdate;

 private:
  // The name is read from the node at each call, so the node must still be reachable in OnDestroy.
  void Note(const char* what) { trace_.push_back(node().Name() + "." + what); }

  std::vector<std::string>& trace_;
  int order_;
};

class SceneTest : public EngineFixture {
 protected:
  Probe& AddProbe(const std::string& name) {
    return Scenes::Root().AddChild(name).Add<Probe>(trace);
  }
};

TEST_F(SceneTest, ComponentsLiveThroughTheirStagesInOrder) {
  Scenes::Register("Game", {[this](Node& root) {
                     // Created before "a" but with order 1 against 0, so the expected trace puts
                     // "a" first in each stage.
                     root.AddChild("hub").Add<Probe>(trace, 1);
                     root.AddChild("a").Add<Probe>(trace);
                     Node& asleep = root.AddChild("asleep");
                     asleep.Add<Probe>(trace);
                     // Switched off before the build ends, so this probe never awakes and leaves
                     // nothing in the trace.
                     asleep.SetActive(false);
                     // Adding a component must not awake it while the scene is still being built.
                     EXPECT_EQ(TakeTrace(), "");
                   }});
  Scenes::Load("Game");
  Step();
  // Awake and enable come as a pair for each component, while start, update and late each pass
  // over all components before the next stage begins.
  EXPECT_EQ(TakeTrace(),
            "a.awake a.enable hub.awake hub.enable a.start hub.start a.update hub.update a.late "
            "hub.late");

  // No Step follows, so the callbacks must run within Destroy itself. The sleeping probe never
  // awoke and therefore gets neither disable nor destroy.
  Scenes::Find("hub")->Destroy();
  Scenes::Find("asleep")->Destroy();
  EXPECT_EQ(TakeTrace(), "hub.disable hub.destroy");

  app.EnterBackground();
  // A frame in the background adds no update, and the second Quit below adds no second "quit".
  Step();
  app.EnterForeground();
  app.Quit();
  app.Quit();
  EXPECT_EQ(TakeTrace(), "a.blur a.pause a.resume a.focus a.quit");
}

TEST_F(SceneTest, AReloadEmptiesHandlesAndSubscriptionsButSparesKeptNodes) {
  // Two build steps share the first 0.9 of the progress, 0.45 each; the last 0.1 comes with the
  // step that swaps the scenes.
  Scenes::Register("Game", {[](Node&) {}, [](Node&) {}});
  Event<> event;
  Handle<Probe> doomed = AddProbe("doomed");
  Handle<Probe> kept = AddProbe("kept");
  Scenes::KeepAcrossLoads(kept->node());
  event.Add(doomed.Get(), &Probe::Hear);
  event.Add(kept.Get(), &Probe::Hear);

  Scenes::LoadAsync("Game");
  std::vector<float> progress;
  while (Scenes::IsLoading()) {
    // The old scene stays alive through the whole load, even just before the frame that completes
    // it.
    EXPECT_TRUE(doomed);
    Step();
    progress.push_back(Scenes::LoadProgress());
  }
  EXPECT_THAT(progress, ElementsAre(0.45f, 0.9f, 1.0f));

  // Drops the entries of setup and teardown, so that only the event's own calls are compared.
  trace.clear();
  event();
  EXPECT_EQ(TakeTrace(), "kept.hear");
  EXPECT_FALSE(doomed);
  // A handle to a destroyed component throws when it is used instead of reaching freed memory.
  EXPECT_THROW(doomed->Hear(), std::logic_error);
  EXPECT_EQ(Probe::Instance(), kept);
}

TEST_F(SceneTest, AnUpdateMayDestroyItselfAndItsNeighbours) {
  Probe& first = AddProbe("first");
  Probe& second = AddProbe("second");
  AddProbe("third");
  // Gets awake, enable and start over with, so that the measured frame holds only updates and what
  // they cause.
  Step();
  first.onUpdate = [&] {
    first.node().Destroy();
    second.node().Destroy();
    // The probe must stay usable until its own update returns, although its node is already
    // destroyed.
    first.Hear();
  };
  trace.clear();
  Step();
  // "second" has no update, since it was destroyed before its turn in the same pass, and neither
  // destroyed probe reaches the late stage.
  EXPECT_EQ(TakeTrace(),
            "first.update first.disable first.destroy second.disable second.destroy first.hear "
            "third.update third.late");
}

TEST_F(SceneTest, AnEscapedErrorNamesItsNodeAndTheFrameGoesOn) {
  Probe& broken = Scenes::Root().AddChild("Panel").AddChild("Row").Add<Probe>(trace);
  broken.onUpdate = [] { throw std::runtime_error("no such row"); };
  AddProbe("next");
  Step();
  EXPECT_THAT(TakeTrace(), HasSubstr("next.update"));
  // The path leaves out the root. Exchanging the list for an empty one takes the error out as well
  // as reading it.
  EXPECT_THAT(std::exchange(EscapedErrors(), {}),
              ElementsAre("Exception in Panel/Row: no such row"));

  // A type local to this test cannot have been provided elsewhere, so Use has nothing to return.
  // The resulting FatalError leaves Step, unlike the runtime_error above, which is only recorded.
  struct UnwiredPort {};
  broken.onUpdate = [] { Use<UnwiredPort>(); };
  EXPECT_THROW(Step(), FatalError);
}

TEST_F(SceneTest, EventsMayBeChangedFromTheirOwnHandlers) {
  Probe& a = AddProbe("a");
  Probe& b = AddProbe("b");
  trace.clear();

  Event<> event;
  event.Add(&a, [&] {
    event.Remove(&a, &Probe::Hear);
    event.AddUnique(&b, &Probe::Hear);
  });
  event.Add(&a, &Probe::Hear);
  event.Add(&a, &Probe::Hear);
  // A raise calls the handlers that were present when it began. The first still hears both entries
  // of a, though one is removed meanwhile; the second hears the one left and b; the third hears b
  // alone. Each Remove takes one entry, and AddUnique adds b only once.
  for (const char* expected : {"a.hear a.hear", "a.hear b.hear", "b.hear"}) {
    event();
    EXPECT_EQ(TakeTrace(), expected);
  }

  Event<> once;
  once.Add(&a, [&] { once.Add(&b, &Probe::Hear); });
  // RaiseOnce empties the list before it calls, so a handler added during the call waits for the
  // next raise and is not lost: nothing, then b, then nothing again.
  for (const char* expected : {"", "b.hear", ""}) {
    once.RaiseOnce();
    EXPECT_EQ(TakeTrace(), expected);
  }
}

TEST_F(SceneTest, ANewParentKeepsThePlaceOnScreen) {
  Node& from = Scenes::Root().AddChild();
  from.SetSize({200, 100});
  from.SetScale(2);
  from.SetRotation(90);
  Node& to = Scenes::Root().AddChild();
  to.SetSize({50, 500});
  to.SetPivot({0, 1});
  to.SetPosition({30, -40});
  to.SetScale(0.5f);
  Node& moved = from.AddChild();
  moved.Stretch(10, 20, 30, 40);
  // The first and third insets narrow the width, 200 - 10 - 30 = 160, and the other two the
  // height, 100 - 20 - 40 = 40.
  EXPECT_EQ(moved.Size(), (Vec2{160, 40}));

  const Rect before = moved.WorldRect();
  moved.SetParent(to);
  EXPECT_LT(Distance(moved.WorldRect().min, before.min), 1e-3);
  EXPECT_LT(Distance(moved.WorldRect().max, before.max), 1e-3);

  to.SetPosition({40, -40});
  // Moving the new parent by 10 carries the child along by 10, whatever the parent's scale,
  // because the parent's position is not scaled by itself.
  EXPECT_NEAR(moved.WorldRect().min.x, before.min.x + 10, 1e-3);
  // A node cannot go below its own descendant, as that would close a loop in the tree.
  EXPECT_THROW(to.SetParent(moved), std::logic_error);
}

// Invalidation skips the children of a node whose children were all stale; whichever of them was
// worked out since, and however, has to follow the next move.
TEST_F(SceneTest, AMoveReachesEveryPlaceWorkedOutSince) {
  Node& top = Scenes::Root().AddChild();
  Node& middle = top.AddChild();
  Node& leaf = middle.AddChild();
  Node& sibling = top.AddChild();
  leaf.SetPosition({1, 0});
  sibling.SetPosition({0, 1});

  top.SetPosition({10, 0});
  // Reading works out middle alone and leaves leaf stale, so the next move of top meets a mixture
  // of fresh and stale places.
  EXPECT_EQ(middle.Position(), (Vec2{10, 0}));
  top.SetPosition({20, 0});
  EXPECT_EQ(leaf.Position(), (Vec2{21, 0}));
  EXPECT_EQ(sibling.Position(), (Vec2{20, 1}));

  // A grandchild worked out while its parent stays clean, and a child moved under a new parent.
  middle.SetScale(2);
  // The scale doubles the leaf's offset: 20 + 1 * 2 = 22.
  EXPECT_EQ(leaf.Position(), (Vec2{22, 0}));
  // With false the local position {0, 1} is kept rather than the place on screen, so it now lands
  // at 1 * 2 = 2 in y.
  sibling.SetParent(middle, false);
  EXPECT_EQ(sibling.Position(), (Vec2{20, 2}));
  top.SetPosition({30, 0});
  EXPECT_EQ(leaf.Position(), (Vec2{32, 0}));
  EXPECT_EQ(sibling.Position(), (Vec2{30, 2}));
}

TEST_F(SceneTest, OnlyRealTimeCountsAnAbsence) {
  Time::SetScale(0.5f);
  Pass(1);
  app.EnterBackground();
  clock->Advance(3600);
  app.EnterForeground();
  Pass(1);
  // Two seconds at half speed make 1 of game time; real time also counts the hour away, 1 + 3600 +
  // 1 = 3602.
  EXPECT_NEAR(Time::Now(), 1, 1e-3);
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 3602, 1e-3);
}

TEST_F(SceneTest, NodesAndComponentsBeginCacheLinesAndFreedMemoryIsTakenAgain) {
  if (!kKeepsSceneMemory) GTEST_SKIP() << "the general heap serves the sanitizers";
  const auto line = [](const void* memory) {
    return reinterpret_cast<std::uintptr_t>(memory) % 64;
  };
  Node& node = Scenes::Root().AddChild();
  EXPECT_EQ(line(&node), 0);
  EXPECT_EQ(line(&node.Add<Probe>(trace)), 0);

  // Each piece takes whole lines, and a freed one goes to the next piece of as many lines.
  void* first = TakeSceneMemory(200);
  void* second = TakeSceneMemory(256);
  // 200 bytes round up to four lines of 64, which is 256. The two pieces may lie in either order,
  // hence the absolute distance.
  EXPECT_GE(std::abs(static_cast<char*>(second) - static_cast<char*>(first)), 256);
  GiveSceneMemory(first, 200);
  // 257 bytes need five lines, so the freed piece of four does not fit; 193 bytes need four and
  // get it back.
  void* wider = TakeSceneMemory(257);
  void* reused = TakeSceneMemory(193);
  EXPECT_NE(wider, first);
  EXPECT_EQ(reused, first);
  for (void* memory : {second, wider, reused}) GiveSceneMemory(memory, 256);

  // As many ints as the limit has bytes, so the request exceeds the limit and the allocator must
  // still serve it.
  std::vector<int, SceneAllocator<int>> large(kLargestSceneMemory);
  std::ranges::fill(large, 7);
  EXPECT_EQ(std::ranges::count(large, 7), std::ssize(large));
}

// A node keeps its first two children and components inside itself, and the rest in a block.
TEST_F(SceneTest, ChildrenKeepTheirOrderAsTheyOutgrowTheRoomInsideTheirParent) {
  Node& parent = Scenes::Root().AddChild("Parent");
  const auto names = [&] {
    std::string all;
    for (int i = 0; i < parent.ChildCount(); ++i) all += parent.Child(i).Name();
    return all;
  };
  Node& a = parent.AddChild("a");
  Node& b = parent.AddChild("b");
  b.SetSiblingIndex(0);
  EXPECT_EQ(names(), "ba");
  for (const char* name : {"c", "d", "e"}) parent.AddChild(name);
  a.SetAsLastSibling();
  Node& f = parent.AddChild("f");
  f.SetSiblingIndex(2);
  // The order goes from "bacde" to "bcdea" once a is last, then f is appended and moved to index
  // 2.
  EXPECT_EQ(names(), "bcfdea");
  f.SetParent(a);
  b.Destroy();
  EXPECT_EQ(names(), "cdea");
  EXPECT_EQ(parent.Find("a/f"), &f);
  EXPECT_THROW(parent.Child(4), std::out_of_range);

  struct Plain : Component {};
  std::vector<const Component*> added;
  for (int i = 0; i < 5; ++i) added.push_back(&parent.Add<Plain>());
  std::vector<const Component*> kept;
  for (const auto& component : parent.Components()) kept.push_back(component.get());
  // Compares addresses: growing past the inner room may move the pointers to the components but
  // not the components themselves.
  EXPECT_EQ(kept, added);
  const Handle<Node> held = &parent;
  parent.Destroy();
  Step();
  EXPECT_FALSE(held);
}

TEST(AppTest, ANewAppStartsWithFreshState) {
  struct Counter {
    int value = 0;
  };
  // Each App ends with its pass of the loop, so a counter that outlived it would read 2 in the
  // second pass.
  for (int run = 0; run < 2; ++run) {
    const App app;
    EXPECT_EQ(++State<Counter>().value, 1);
  }
}

TEST(DateTimeTest, ConvertsBetweenFieldsAndUnixTime) {
  const DateTime leapDay = DateTime::From({2024, 2, 29, 23, 59, 58, 7});
  EXPECT_EQ(leapDay.UnixMilliseconds(), 1709251198007.0);
  // Two seconds carry through minute, hour, day and month into 1 March, and the 7 milliseconds
  // stay.
  const DateTime::Fields next = leapDay.AddSeconds(2).Split();
  EXPECT_THAT((std::array{next.year, next.month, next.day, next.hour, next.millisecond}),
              ElementsAre(2024, 3, 1, 0, 7));
  EXPECT_EQ(DateTime{}.Split().year, 1);
  EXPECT_THROW(DateTime::From({2023, 2, 29}), std::out_of_range);
  // Cut down to one byte, 257 would become 1 and pass as January, so the range must be checked
  // before any narrowing.
  EXPECT_THROW(DateTime::From({2023, 257, 1}), std::out_of_range);
}

}  // namespace
}  // namespace engine
