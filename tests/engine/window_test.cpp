#include "engine/draw/sdl_handles.h"
#include "engine/engine_fixture.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/window/frame_pacing.h"
#include "engine/window/input_feeder.h"
#include "engine/window/stage.h"

namespace engine {
namespace {

using WindowTest = EngineFixture;

TEST_F(WindowTest, TheStageKeepsAPhonesShape) {
  EXPECT_EQ(StageIn({564, 960}), (Rect{{0, 0}, {564, 960}}));
  EXPECT_EQ(StageIn({1920, 1080}), (Rect{{555, 0}, {1365, 1080}}));
  EXPECT_EQ(StageIn({300, 1000}), (Rect{{0, 150}, {300, 850}}));
}

// A frame is shown at once while the loop keeps up, and after the next one is built once it is
// behind; a loop that fell behind starts a new beat rather than rushing frames to catch up.
TEST_F(WindowTest, TheBeatHoldsWhileTheLoopKeepsUpAndStartsAgainAfterALateFrame) {
  using namespace std::chrono_literals;
  constexpr int kRate = 50;
  const FramePacing::Clock::time_point start{};
  FramePacing pacing(start);
  auto due = start;
  for (int frame = 1; frame <= 3; ++frame) {
    const auto finished = due + 5ms;
    EXPECT_FALSE(pacing.IsBehind(finished, kRate));
    due = pacing.Advance(finished, kRate);
    EXPECT_EQ(due, start + frame * 20ms);
  }
  const auto late = due + 70ms;
  EXPECT_TRUE(pacing.IsBehind(late, kRate));
  EXPECT_EQ(pacing.Advance(late, kRate), late - 20ms);
  EXPECT_TRUE(pacing.IsBehind(late + 1ms, kRate));
  EXPECT_EQ(pacing.Advance(late + 1ms, kRate), late);
  EXPECT_FALSE(pacing.IsBehind(late + 5ms, kRate));
  EXPECT_EQ(pacing.Advance(late + 5ms, kRate), late + 20ms);
}

TEST_F(WindowTest, PointersLandOnTheStageOfADenseScreen) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const SdlSubsystem video(SDL_INIT_VIDEO);
  InputFeeder feeder;
  feeder.SetGeometry({500, 400}, {1000, 800}, {{200, 0}, {800, 800}});
  const auto press = [&](int x, int y) {
    feeder.Feed(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    Step();
  };
  press(50, 100);
  EXPECT_FALSE(Input::IsMouseHeld());
  press(250, 100);
  EXPECT_TRUE(Input::IsMouseHeld());
  EXPECT_EQ(Input::MousePosition(), (Vec2{300, 600}));

  const auto finger = [&](Uint32 type, SDL_FingerID id, float x) {
    feeder.Feed({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5f}});
    Step(2);
  };
  finger(SDL_FINGERDOWN, 7001, 0.25f);
  finger(SDL_FINGERDOWN, 7002, 0.5f);
  finger(SDL_FINGERUP, 7001, 0.25f);
  finger(SDL_FINGERMOTION, 7002, 0.75f);
  ASSERT_EQ(Input::Touches().size(), 1);
  EXPECT_EQ(Input::Touches()[0].position, (Vec2{550, 400}));
}

TEST_F(WindowTest, AfterTheMachinesSleepTheGameLeftWhenTheSleepBegan) {
  const DateTime bedtime = clock->UtcNow();
  std::vector<std::int64_t> secondsSeen;
  const auto note = [&] {
    secondsSeen.push_back((Use<Clock>().UtcNow().ticks - bedtime.ticks) /
                          DateTime::kTicksPerSecond);
  };
  app.OnLeaving.Add(Process(), note);
  app.OnReturning.Add(Process(), note);
  clock->Advance(3600);
  app.ReturnFromSleep(3600);
  EXPECT_THAT(secondsSeen, testing::ElementsAre(0, 3600));
  Step();
  EXPECT_NEAR(Time::Delta(), kFrameSeconds, 1e-4);
}

}  // namespace
}  // namespace engine
