/*
 * Feeds pointers and wheel turns to the running game and checks where the camera ends up. The
 * setup puts the camera at a known size and position, and the expected values build on these.
 * Input passes through the game's frames, so a test waits after feeding it before it reads the
 * camera. The last test calls the click area directly instead, and counts taps and messages.
 */
#include "engine/world/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/camera/click_area_manager.h"
#include "foundation/ports.h"
#include "support/game_test.h"

namespace foundation {
namespace {

using namespace engine;

class CameraTest : public support::GameTest {
 protected:
  void SetUp() override {
    game.Start();
    // Past the arrival, and clear of everything that could take a press.
    game.Wait(4);
    Find("World").SetActive(false);
    Find("HudLayer").SetActive(false);
    // The pinch test computes its result from this 9, and the follow test expects this position
    // unchanged.
    Rig().curSize = 9;
    Rig().node().SetPosition({0, -20});
    game.Step();
  }

  static CameraController& Rig() { return *CameraController::Instance(); }
  static Vec2 Position() { return Rig().node().Position(); }

  void Touch(void (*feed)(int, Vec2), int pointer, Vec2 position) {
    feed(pointer, position);
    // Gives the camera time to settle, so that the next event or check does not meet it halfway.
    game.Wait(0.5);
  }
};

TEST_F(CameraTest, TheWorldFollowsAFingerOrTheMouse) {
  for (const int pointer : {0, kMousePointer}) {
    const Vec2 grabbed = Rig().mainCamera->ScreenToWorld({280, 400});
    Touch(Input::FeedPointerDown, pointer, {280, 400});
    Touch(Input::FeedPointerMove, pointer, {300, 600});
    Touch(Input::FeedPointerUp, pointer, {300, 600});
    // A mouse move after the release must not drag the world any further.
    Touch(Input::FeedPointerMove, kMousePointer, {50, 300});
    EXPECT_LT(Distance(Rig().mainCamera->ScreenToWorld({300, 600}), grabbed), 0.01f) << pointer;
  }
}

TEST_F(CameraTest, APinchZoomsAndTheFingerLeftOverDoesNotPan) {
  Rig().scaleSpeed = 0.002f;
  Touch(Input::FeedPointerDown, 0, {280, 200});
  Touch(Input::FeedPointerDown, 1, {280, 240});
  Touch(Input::FeedPointerMove, 1, {280, 250});
  Touch(Input::FeedPointerMove, 1, {280, 750});
  // The first move only sets the distance to measure from, 50. The second widens it to 550, so the
  // size falls by 500 * 0.002 = 1 from 9 to 8; counting from the press would give 7.98.
  EXPECT_FLOAT_EQ(Rig().mainCamera->orthographicSize, 8);

  Touch(Input::FeedPointerUp, 1, {280, 750});
  const Vec2 before = Position();
  Touch(Input::FeedPointerMove, 0, {280, 600});
  // The finger left over moved 400 pixels and must not have become a drag.
  EXPECT_EQ(Position(), before);
}

TEST_F(CameraTest, TheWheelZoomsAboutThePointerWithinItsLimits) {
  const Vec2 pointer{400, 300};
  const Vec2 under = Rig().mainCamera->ScreenToWorld(pointer);
  Input::FeedWheel(pointer, 50);
  game.Wait(1);
  EXPECT_EQ(Rig().mainCamera->orthographicSize, Rig().minSize);
  EXPECT_LT(Distance(Rig().mainCamera->ScreenToWorld(pointer), under), 0.01f);

  // At the smallest size the lower edge of the view lies exactly on the bound, so zooming out has
  // to push the camera up to keep the edge there.
  Rig().node().SetPosition({0, CameraController::moveMinY + Rig().minSize});
  Input::FeedWheel(pointer, -50);
  game.Wait(1);
  EXPECT_EQ(Rig().mainCamera->orthographicSize, Rig().maxDampSize);
  EXPECT_GE(Rig().mainCamera->ViewRect().min.y, CameraController::moveMinY - 0.01f);
}

TEST_F(CameraTest, AGlideEndsAtTheBoundThatTheCitySets) {
  struct City : CityPort {
    int GetShowLessonNum() override { return 6; }
    Event<>& OnUnlockNewCity() override { return unlocked; }
    Event<> unlocked;
  };
  Provide<CityPort>(std::make_unique<City>());
  // Both goals lie far beyond the bounds, so the glide has to stop at the bound and still report
  // that it is finished.
  for (const auto& [goal, end] : {std::pair{500.0f, 29.0f}, std::pair{-500.0f, -53.0f}}) {
    Rig().MoveTo(0, goal);
    ASSERT_TRUE(game.Until([] { return !Rig().MoveCameraByCode(); }));
    EXPECT_NEAR(Position().y, end, 0.01);
  }
}

TEST_F(CameraTest, FollowingIgnoresThePlayerAndALockStopsEvenThat) {
  Node& target = Scenes::Root().AddChild();
  target.SetPosition({1, -30});
  Rig().StartFollow(&target, 0.5f);
  // Switches off following too, so the position from the setup must stay.
  Rig().UpdateActived = false;
  game.Wait(0.5);
  EXPECT_EQ(Position(), (Vec2{0, -20}));

  Rig().UpdateActived = true;
  // The drag would pull the camera off its target if the player still had a say while it follows.
  Play("drag screen 0 30");
  game.Wait(0.5);
  EXPECT_LT(Distance(Position(), target.Position()), 0.01f);
}

TEST_F(CameraTest, ATapIsAReleaseCloseToItsPress) {
  struct Receiver : Component {
    // Copies the name, because a string_view does not keep its text alive.
    void OnMessage(std::string_view name) override { heard.emplace_back(name); }
    std::vector<std::string> heard;
  };
  Node& node = Scenes::Root().AddChild();
  auto& area = node.Add<ClickAreaManager>();
  auto& receiver = node.Add<Receiver>();
  int taps = 0;
  area.onClickDelegate.Add(&area, [&] { ++taps; });

  const struct {
    float pixels;
    double seconds;
    bool cancelled;
    // A press may stray 10 pixels but not 10.5, and last 0.9 seconds but not 1.02; a cancelled one
    // never counts, however short and still.
    int taps;
  } cases[] = {{10, 0.9, false, 1}, {10.5, 0.1, false, 0}, {0, 1.02, false, 0}, {0, 0.1, true, 0}};
  for (const auto& press : cases) {
    area.OnPointerDown({});
    game.Wait(press.seconds);
    area.OnPointerUp({.position = {press.pixels, 0}, .cancelled = press.cancelled});
    // Resets the count for the next case. Both messages are expected even when the press is no
    // tap.
    EXPECT_EQ(std::exchange(taps, 0), press.taps);
    EXPECT_THAT(std::exchange(receiver.heard, {}),
                testing::ElementsAre("OnMessagePointDown", "OnMessagePointerUp"));
  }
}

}  // namespace
}  // namespace foundation
