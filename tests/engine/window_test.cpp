#include <deque>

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

// A loop that fell behind starts a new beat rather than rushing frames to catch up.
TEST_F(WindowTest, TheBeatHoldsWhileTheLoopKeepsUpAndStartsAgainAfterALateFrame) {
  using namespace std::chrono_literals;
  constexpr int kRate = 50;
  const FramePacing::Clock::time_point start{};
  FramePacing pacing(start);
  auto due = start;
  for (int frame = 1; frame <= 3; ++frame) {
    due = pacing.Advance(due + 5ms, kRate);
    EXPECT_EQ(due, start + frame * 20ms);
  }
  const auto late = due + 70ms;
  EXPECT_EQ(pacing.Advance(late, kRate), late - 20ms);
  EXPECT_EQ(pacing.Advance(late + 1ms, kRate), late);
  EXPECT_EQ(pacing.Advance(late + 5ms, kRate), late + 20ms);
}

// The window's loop on a simulated clock, with a present that waits for the display's refresh.
class RefreshedLoop {
 public:
  using Clock = FramePacing::Clock;

  RefreshedLoop(Clock::duration work, Clock::duration refresh) : work_(work), refresh_(refresh) {}

  void Work() {
    // A scene is loaded within a frame's work, so the frame before it must be on screen by then.
    EXPECT_TRUE(drawn_.empty()) << "frame " << frames_ << " was not shown before the next began";
    now_ += work_;
    drawn_.push_back(now_);
  }
  void Show() {
    // The first refresh from now; they fall a third of a period after the whole ones.
    const Clock::duration offset = refresh_ / 3;
    now_ =
        Clock::time_point{} + offset +
        (now_ - Clock::time_point{} - offset + refresh_ - Clock::duration(1)) / refresh_ * refresh_;
    latest_ = std::max(latest_, now_ - drawn_.front());
    drawn_.pop_front();
    ++frames_;
  }
  Clock::time_point Now() const { return now_; }
  void SleepUntil(Clock::time_point due) { now_ = std::max(now_, due); }

  int frames() const { return frames_; }
  // The longest time from a frame's end of work until it was on screen.
  Clock::duration latest() const { return latest_; }

 private:
  Clock::duration work_;
  Clock::duration refresh_;
  Clock::time_point now_;
  // Frames drawn and not yet shown, by the time that their work ended.
  std::deque<Clock::time_point> drawn_;
  Clock::duration latest_{};
  int frames_ = 0;
};

// Long enough for a display a little slower than the frame rate to drift a whole period from the
// beat, which it does after about 13 seconds at 59.94 Hz.
TEST_F(WindowTest, EveryFrameIsShownAtTheFirstRefreshAfterItIsDrawnAndNoneIsLost) {
  using namespace std::chrono_literals;
  using Clock = FramePacing::Clock;
  constexpr auto kSimulated = 30s;
  struct Case {
    double refreshHertz;
    int framesPerSecond;
    Clock::duration work;
    double shownPerSecond;
  };
  const Case cases[] = {
      {60, 60, 3ms, 60},
      {60000.0 / 1001, 60, 3ms, 60000.0 / 1001},
      {50, 60, 3ms, 50},
      {30, 60, 3ms, 30},
      {60, 30, 3ms, 30},
      {60000.0 / 1001, 30, 3ms, 30000.0 / 1001},
      // Own work near a period, and longer than one.
      {60, 60, 14ms, 60},
      {60, 60, 20ms, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((testing::Message() << c.refreshHertz << " Hz, " << c.framesPerSecond << " fps, "
                                     << c.work.count() << " ns of work"));
    const auto refresh = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1 / c.refreshHertz));
    RefreshedLoop loop(c.work, refresh);
    FramePacing pacing(loop.Now());
    while (loop.Now() < Clock::time_point{} + kSimulated) pacing.Turn(loop, c.framesPerSecond);
    EXPECT_LE(loop.latest(), refresh);
    EXPECT_NEAR(loop.frames(), c.shownPerSecond * std::chrono::duration<double>(kSimulated).count(),
                2);
  }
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
