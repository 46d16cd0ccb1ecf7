// What the engine adds to a frame: beside SDL alone, and for things that are switched off.

#include <memory>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/sdl_target.h"
#include "engine/app.h"
#include "engine/core/random.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite_library.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/camera.h"
#include "engine/world/world_renderer.h"

namespace bench {
namespace {

using namespace engine;

constexpr float kPixelsPerUnit = 60;
constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kSprites = 5000;
constexpr int kWarmUpFrames = 240;
constexpr char kPicture[] = "ui/icons/coin";
constexpr float kSpritePixels = 24;

// Bounces to and fro well inside the screen, in world units about its centre.
struct Motion {
  // The screen is 564 by 960 pixels, so at 60 to the unit its half is 4.7 by 8 units. That leaves
  // 0.4 units at each edge, while half a sprite takes 0.2.
  static constexpr Vec2 kReach{4.3f, 7.6f};

  static Motion Any(RandomStream& chance) {
    return {kReach * Vec2{chance.Range(-1.0f, 1.0f), chance.Range(-1.0f, 1.0f)},
            chance.InsideUnitCircle()};
  }
  Vec2 Advance() {
    // The turn comes after the step, so a position can pass the reach by one step. The next step
    // is as long and leads back inside, so the velocity is not flipped twice in a row.
    position += velocity * kFrameSeconds;
    if (std::abs(position.x) > kReach.x) velocity.x = -velocity.x;
    if (std::abs(position.y) > kReach.y) velocity.y = -velocity.y;
    return position;
  }

  Vec2 position;
  Vec2 velocity;
};

class Mover : public Component {
 public:
  explicit Mover(Motion motion) : motion_(motion) {}
  void Update() override { node().SetLocalPosition(motion_.Advance()); }

 private:
  Motion motion_;
};

class Scene {
 public:
  Scene() {
    // Half the height in units: 960 / 60 / 2 = 8. A unit is then 60 pixels, the scale that
    // BareLoop uses too.
    Scenes::Root().AddChild().Add<Camera>().orthographicSize = kHeight / kPixelsPerUnit / 2;
  }

  static void AddMovers(Node& parent, int count) {
    RandomStream chance;
    for (int i = 0; i < count; ++i) {
      Node& node = parent.AddChild();
      node.Add<SpriteRenderer>(kPicture).SetDrawSize(Vec2{1, 1} * (kSpritePixels / kPixelsPerUnit));
      node.Add<Mover>(Motion::Any(chance));
    }
  }

  static Canvas& AddCanvas(int rows) {
    Node& canvas = Scenes::Root().AddChild();
    for (int i = 0; i < rows; ++i) {
      Node& row = canvas.AddChild();
      row.SetSize({300, 40});
      // Twenty places 44 apart, from -440 to 396; row 20 lies on row 0 again, so more rows do not
      // spread any further.
      row.SetAnchoredPosition({0, static_cast<float>(i % 20 - 10) * 44});
      row.Add<Image>("ui/frames/round");
      row.Add<Label>("<sprite=1>1.24K / min", TextStyle{.outline = 3});
    }
    return canvas.Add<Canvas>();
  }

  const DrawList& Frame() {
    Update();
    return Draw();
  }
  void Update() {
    // A fixed step whatever the frame really took, made before the App's frame, which was given
    // this clock.
    clock_->Advance(kFrameSeconds);
    app_.Frame();
  }
  const DrawList& Draw() {
    app_.Draw(list_);
    return list_;
  }
  App& app() { return app_; }

 private:
  // Made before the App, whose options take it.
  std::shared_ptr<VirtualClock> clock_ = std::make_shared<VirtualClock>();
  App app_{{.clock = clock_, .screenSize = {kWidth, kHeight}}};
  DrawList list_;
};

// The same moving quads with nothing between them and SDL.
class BareLoop {
 public:
  explicit BareLoop(SDL_Renderer& target)
      : target_(target),
        frame_(Sprite(kPicture).data()->frames[0]),
        texture_(
            SDL_CreateTextureFromSurface(&target, ViewAsSurface(frame_.page->Pixels()).get())) {
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    RandomStream chance;
    for (int i = 0; i < kSprites; ++i) {
      motions_.push_back(Motion::Any(chance));
      // Two triangles over the four corners that Frame writes: sprite 1 has 4, 5, 6 and 4, 6, 7.
      // They never change, so they are filled once.
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(4 * i + corner);
    }
  }

  void Frame() {
    SDL_Vertex* vertex = vertices_.data();
    for (Motion& motion : motions_) {
      const Vec2 centre = motion.Advance() * kPixelsPerUnit;
      for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 inBox = frame_.kept.min + frame_.kept.Size() * corner;
        // The box runs from 0 to 1, and subtracting a half puts its middle on the centre: an inBox
        // of (1, 1) lies 12 pixels to the right of it and 12 above.
        const Vec2 at = centre + (inBox - Vec2{0.5f, 0.5f}) * kSpritePixels;
        const Vec2 uv = frame_.uv.min + frame_.uv.Size() * corner;
        *vertex++ = {
            {kWidth / 2.0f + at.x, kHeight / 2.0f - at.y}, {255, 255, 255, 255}, {uv.x, uv.y}};
      }
    }
    SDL_RenderClear(&target_);
    // One call for all 5000 sprites, 20000 vertices and 30000 indices, since they share a texture.
    SDL_RenderGeometry(&target_, texture_.get(), vertices_.data(), 4 * kSprites, indices_.data(),
                       6 * kSprites);
  }

 private:
  SDL_Renderer& target_;
  // Before the texture, which is made from this frame's page.
  const SpriteFrame& frame_;
  Owned<SDL_Texture, SDL_DestroyTexture> texture_;
  std::vector<Motion> motions_;
  // At full size from the start, as Frame writes through a bare pointer.
  std::vector<SDL_Vertex> vertices_ = std::vector<SDL_Vertex>(4 * kSprites);
  std::vector<int> indices_;
};

void MovingSpritesBeside(benchmark::State& state, Pacing pacing) {
  const SdlTarget target;
  if (!target.Get()) return state.SkipWithError(SDL_GetError());
  Scene scene;
  Scene::AddMovers(Scenes::Root(), kSprites);
  // After the target, so that its texture is destroyed before the renderer it belongs to.
  BareLoop bare(*target.Get());
  WindowTurn turn(scene.app(), target.Window(), *target.Get(), [&] { scene.Update(); });
  FrameSplit split;
  // WholeFrame stops short of the present; Compare adds it to both sides.
  target.Compare(
      state, WholeFrame(turn, pacing, split), [&] { bare.Frame(); }, &split);
}

// As the game's window runs its frames.
void MovingSpritesBesideBareSdl(benchmark::State& state) {
  MovingSpritesBeside(state, Pacing::kTimeToSpare);
}
BENCHMARK(MovingSpritesBesideBareSdl)->Iterations(200)->Unit(benchmark::kMillisecond);

// The form this was measured in before, kept to compare with: overlapped with the drawing.
void MovingSpritesOverlappedBesideBareSdl(benchmark::State& state) {
  MovingSpritesBeside(state, Pacing::kOverlapped);
}
BENCHMARK(MovingSpritesOverlappedBesideBareSdl)->Iterations(200)->Unit(benchmark::kMillisecond);

// A frame of a small scene that creates nothing, alone and beside things that are switched off.
void IdleFrame(benchmark::State& state, int inactiveNodes, int closedRows) {
  Scene scene;
  Scene::AddMovers(Scenes::Root(), 200);
  Scene::AddCanvas(20).node().Add<ParticleSystem>(
      ParticleSettings{.loop = true, .playOnEnable = true, .ratePerSecond = 20});
  // Made in the Alone run too, with no movers, so that the runs differ only in how much is
  // switched off.
  Node& inactive = Scenes::Root().AddChild();
  Scene::AddMovers(inactive, inactiveNodes);
  inactive.SetActive(false);
  Scene::AddCanvas(closedRows).SetEnabled(false);

  // Four seconds at 60 frames a second, which gives the particles and the memory that frames reuse
  // time to settle before allocations are counted.
  for (int i = 0; i < kWarmUpFrames; ++i) scene.Frame();
  MeasureWithAllocations(state, [&] { scene.Frame(); });
}
BENCHMARK_CAPTURE(IdleFrame, Alone, 0, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(IdleFrame, Beside20000InactiveNodes, 20000, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(IdleFrame, Beside20000RowsOfAClosedCanvas, 0, 20000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
