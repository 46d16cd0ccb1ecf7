#include <functional>
#include <numeric>
#include <tuple>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/random.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/mesh.h"
#include "engine/draw/picture.h"
#include "engine/draw/sprite_library.h"
#include "engine/engine_fixture.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/world/camera.h"
#include "engine/world/world_renderer.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Rect kScreen{{0, 0}, {200, 200}};

class DrawTest : public EngineFixture {
 protected:
  DrawTest() { Begin(); }

  void Begin() {
    list.Begin(kScreen.Size(), kBlack);
    list.SetArtScale(1);
  }
  // With y up, like the list.
  Pixel At(int x, int y) const { return RenderPicture(list).At(x, 199 - y); }
  bool IsPainted(int x, int y) const { return At(x, y) != Pixel::From(kBlack); }

  DrawList list;
  const Sprite coin{"ui/icons/coin"};
  // A white nine-slice with round corners.
  const Sprite round{"ui/frames/round"};
};

TEST_F(DrawTest, AMissingPictureOrIndexIsFatalAndNamed) {
  EXPECT_FALSE(Sprite::Exists("ui/icons/none"));
  EXPECT_THAT([] { Sprite("ui/icons/none"); },
              testing::ThrowsMessage<FatalError>(testing::HasSubstr("ui/icons/none")));
  EXPECT_THAT([] { SpriteLibrary("/nowhere"); },
              testing::ThrowsMessage<FatalError>(testing::HasSubstr("/nowhere/index.txt")));
}

TEST_F(DrawTest, ANineSliceKeepsItsCornersAndShowsNoSeamsAtAnyResolution) {
  for (const float scale : {0.6f, 1.0f, 1.5f}) {
    Begin();
    list.SetArtScale(scale);
    list.AddSprite(round, {}, {{0.3f, 0.3f}, {199.6f, 199.6f}}, kWhite.WithAlpha(0.5f));
    const Bitmap picture = RenderPicture(list);
    EXPECT_EQ(picture.At(2, 2).r, 0);
    for (int i = 14; i < 186; ++i) {
      ASSERT_NEAR(picture.At(i, i).r, 128, 2) << i << " at scale " << scale;
    }
  }
}

TEST_F(DrawTest, FillsPaintTheirShareFromTheirSide) {
  // Clockwise from the upper right quarter.
  const std::array<Vec2, 4> quarters{{{150, 150}, {150, 50}, {50, 50}, {50, 150}}};
  const std::pair<Look, std::string> cases[] = {
      {{.fillAmount = 0.5f}, "..##"},
      {{.fillAmount = 0.5f, .flipX = true}, "##.."},
      {{.fillAmount = 0.5f, .fillMethod = FillMethod::BottomToTop}, ".##."},
      {{.fillAmount = 0.25f, .fillMethod = FillMethod::Clockwise}, "#..."},
      {{.fillAmount = 0.75f, .fillMethod = FillMethod::Clockwise}, "###."},
      {{.fillAmount = 0}, "...."}};
  for (const auto& [look, expected] : cases) {
    Begin();
    list.AddSprite(round, {}, kScreen, kWhite, look);
    std::string painted;
    for (const auto [x, y] : quarters) painted += IsPainted(x, y) ? '#' : '.';
    EXPECT_EQ(painted, expected);
  }
}

TEST_F(DrawTest, GreyTakesTheColourOutAndTilesRepeatFromTheirOffset) {
  list.AddSprite(coin, {}, kScreen, kWhite, {.grey = true});
  const Pixel grey = At(100, 100);
  EXPECT_TRUE(grey.r > 0 && grey.r == grey.g && grey.g == grey.b);

  Begin();
  const float tileScale = 50 / coin.Size().x;
  list.AddSprite(coin, {}, kScreen, kWhite,
                 {.tiled = true, .tileOffset = {25, 0}, .sliceScale = tileScale});
  EXPECT_TRUE(IsPainted(1, 25) && IsPainted(50, 25) && IsPainted(198, 175));
  EXPECT_FALSE(IsPainted(25, 50));
}

TEST_F(DrawTest, NestedClipsCutTurnedShapesWithoutCostingDrawCalls) {
  list.PushClip({{0, 0}, {120, 200}});
  list.PushClip({{80, 50}, {200, 150}});
  list.AddSprite({}, Affine::From({100, 100}, {1, 1}, 30), Rect::Around({}, {400, 400}), kRed);
  list.PopClip();
  list.PopClip();
  EXPECT_NEAR(list.Overdraw(), 0.1f, 1e-4f);
  list.AddSprite({}, {}, {{150, 0}, {200, 20}}, kBlue);
  EXPECT_EQ(At(100, 100), Pixel::From(kRed));
  EXPECT_EQ(At(160, 10), Pixel::From(kBlue));
  EXPECT_EQ(list.DrawCalls(), 1);
}

TEST_F(DrawTest, ShapesShareABatchUnlessThatWouldChangeWhatIsOnTop) {
  for (const float x : {0.0f, 70.0f, 140.0f}) {
    list.AddSprite({}, {}, {{x, 0}, {x + 50, 50}}, kRed);
    list.AddSprite(coin, {}, {{x, 0}, {x + 50, 50}}, kWhite);
  }
  EXPECT_EQ(list.DrawCalls(), 2);
  EXPECT_NE(At(165, 25), Pixel::From(kRed));

  list.AddSprite({}, {}, {{20, 20}, {30, 30}}, kBlue);
  EXPECT_EQ(list.DrawCalls(), 3);
  EXPECT_EQ(At(25, 25), Pixel::From(kBlue));
}

TEST_F(DrawTest, WhatIsDrawnOverAnyPieceOfASlicedOrTiledPictureShowsOverIt) {
  const float tileScale = 50 / coin.Size().x;
  const std::pair<Sprite, Look> pictures[] = {{round, {}},
                                              {coin, {.tiled = true, .sliceScale = tileScale}}};
  for (const auto& [sprite, look] : pictures) {
    // A spot in each slice, and in tiles of each row and column.
    for (const int x : {20, 100, 180}) {
      for (const int y : {20, 100, 180}) {
        Begin();
        // A plain batch under the picture, which the blue would join if it could.
        list.AddSprite({}, {}, {{0, 0}, {1, 1}}, kRed);
        list.AddSprite(sprite, {}, kScreen, kWhite, look);
        const Vec2 spot{static_cast<float>(x), static_cast<float>(y)};
        if (!IsPainted(x, y)) continue;
        list.AddSprite({}, {}, Rect::Around(spot, {4, 4}), kBlue);
        EXPECT_EQ(At(x, y), Pixel::From(kBlue)) << x << ", " << y;
      }
    }
  }
}

TEST_F(DrawTest, ABatchKeepsEveryShapeAsItGrowsAndStartsOverWithANewFrame) {
  // Far more than a batch first has room for, so that it grows several times.
  constexpr int kSide = 40;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const Vec2 corner{static_cast<float>(column * 5), static_cast<float>(row * 5)};
      list.AddSprite({}, {}, {corner, corner + Vec2{3, 3}}, row % 2 ? kRed : kBlue);
    }
  }
  ASSERT_EQ(list.DrawCalls(), 1);
  const Batch& batch = list.mesh().Batches().front();
  ASSERT_EQ(batch.vertices.size(), std::size_t{4 * kSide * kSide});
  ASSERT_EQ(batch.indices.size(), std::size_t{6 * kSide * kSide});
  // Each square is two triangles fanned from its first corner, in the order added.
  const int last = 4 * (kSide * kSide - 1);
  EXPECT_EQ(std::vector<int>(batch.indices.end() - 6, batch.indices.end()),
            (std::vector<int>{last, last + 1, last + 2, last, last + 2, last + 3}));
  EXPECT_EQ(At(1, 1), Pixel::From(kBlue));
  EXPECT_EQ(At(1, 6), Pixel::From(kRed));
  EXPECT_EQ(At(196, 196), Pixel::From(kRed));
  EXPECT_FALSE(IsPainted(4, 4));

  Begin();
  list.AddSprite({}, {}, {{10, 10}, {20, 20}}, kRed);
  EXPECT_EQ(list.mesh().Batches().front().vertices.size(), 4u);
  EXPECT_EQ(At(15, 15), Pixel::From(kRed));
  EXPECT_FALSE(IsPainted(1, 1));
}

// Most of a campus stands still and is culled by the part of the world it covers; whatever wakes a
// settled renderer must bring it into view and out of it again.
class WorldDrawTest : public EngineFixture {
 protected:
  WorldDrawTest() {
    Scenes::Root().AddChild().Add<Camera>().orthographicSize = 5;
    block.color = kRed;
    block.SetDrawSize(Vec2{1, 1});
    holder.SetPosition({30, 0});
    // Scenery far off, so that the view looks in its own squares rather than through them all.
    for (int i = 0; i < 100; ++i) {
      Node& far = Scenes::Root().AddChild();
      far.Add<SpriteRenderer>().SetDrawSize(Vec2{1, 1});
      far.SetPosition({static_cast<float>(1000 + i % 10 * 16), static_cast<float>(i / 10 * 16)});
    }
  }

  // Lets the block stand still long enough to settle, then tells whether the middle of the
  // screen shows it.
  bool ShowsAfterAWhile() {
    Frames(40);
    return ShowsNow();
  }
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      Step();
      list.Begin(app.ScreenSize(), kBlack);
      app.Draw(list);
    }
  }
  bool ShowsNow() {
    list.Begin(app.ScreenSize(), kBlack);
    app.Draw(list);
    const Bitmap picture = RenderPicture(list);
    return picture.At(picture.width / 2, picture.height / 2) != Pixel::From(kBlack);
  }

  DrawList list;
  Node& holder = Scenes::Root().AddChild("Holder");
  Node& node = holder.AddChild("Block");
  SpriteRenderer& block = node.Add<SpriteRenderer>();
};

TEST_F(WorldDrawTest, ASettledRendererIsWokenByItsNodeItsParentsAndItsSize) {
  EXPECT_FALSE(ShowsAfterAWhile());
  EXPECT_EQ(WorldRenderer::UnsettledCount(), 0);
  holder.SetPosition({0, 0});
  EXPECT_TRUE(ShowsNow());
  EXPECT_TRUE(ShowsAfterAWhile());
  node.SetLocalPosition({0, 40});
  EXPECT_FALSE(ShowsNow());
  EXPECT_FALSE(ShowsAfterAWhile());
  holder.SetPosition({0, -40});
  EXPECT_TRUE(ShowsNow());

  EXPECT_TRUE(ShowsAfterAWhile());
  node.SetLocalPosition({3000, 0});
  EXPECT_FALSE(ShowsAfterAWhile());
  block.SetDrawSize(Vec2{100000, 100});
  EXPECT_TRUE(ShowsNow());
  EXPECT_TRUE(ShowsAfterAWhile());
  node.SetActive(false);
  EXPECT_FALSE(ShowsNow());
  node.SetActive(true);
  EXPECT_TRUE(ShowsNow());
  node.Destroy();
  Step();
  EXPECT_FALSE(ShowsNow());
}

TEST_F(WorldDrawTest, ManyInViewAreDrawnByLayerOrderHeightAndAge) {
  // Enough to be sorted as the most are, a few bits at a time; plain squares share one batch, in
  // the order drawn, and each tells by its colour which one it is.
  constexpr int kCount = 2100;
  RandomStream random(7);
  struct Made {
    int layer;
    int order;
    float height;
  };
  std::vector<Made> made;
  for (int i = 0; i < kCount; ++i) {
    Node& square = Scenes::Root().AddChild();
    // Half of them at few heights, so that many tie and the older is drawn first; the others
    // anywhere, so that every bit of a height counts.
    const float height =
        i % 2 != 0 ? random.Range(-4.0f, 4.0f) : static_cast<float>(random.Range(-8, 8)) / 2;
    square.SetPosition({random.Range(-2.0f, 2.0f), height});
    auto& renderer = square.Add<SpriteRenderer>();
    renderer.SetDrawSize(Vec2{0.1f, 0.1f});
    renderer.sortingLayer = random.Range(0, 3);
    renderer.sortingOrder = random.Range(-2, 3);
    renderer.sortingOffset = random.Value() < 0.2f ? 0.5f : 0;
    renderer.color = {static_cast<float>(i % 256) / 255, static_cast<float>(i / 256) / 255, 1};
    made.push_back({renderer.sortingLayer, renderer.sortingOrder,
                    square.Position().y + renderer.sortingOffset});
  }
  std::vector<int> expected(kCount);
  std::iota(expected.begin(), expected.end(), 0);
  std::ranges::stable_sort(expected, {}, [&](int i) {
    return std::tuple(made[i].layer, made[i].order, -made[i].height);
  });

  // Moving at first, and then settled.
  for (const int frames : {1, 40}) {
    Frames(frames);
    const Batch& batch = list.mesh().Batches().front();
    ASSERT_EQ(batch.vertices.size(), std::size_t{4 * kCount});
    std::vector<int> drawn;
    for (std::size_t corner = 0; corner < batch.vertices.size(); corner += 4) {
      const Pixel color = batch.vertices[corner].color;
      drawn.push_back(color.r + 256 * color.g);
    }
    EXPECT_EQ(drawn, expected) << "after " << frames << " frames";
  }
}

// The view reaches 5 units above and below the camera; the block, 20 units tall, stands below it or
// above it and changes in place so as to cover the middle of the screen.
TEST_F(WorldDrawTest, WhatReachesIntoTheViewWithoutMovingIsDrawnThere) {
  // It hangs from its upper left corner, where a plain rectangle has its pivot in the middle.
  const Sprite fromCorner("world/ground/cobbles");
  constexpr Vec2 kTall{1, 20};
  struct Case {
    const char* change;
    Sprite sprite;
    Vec2 size;
    float height;
    std::function<void(SpriteRenderer&)> make;
  };
  const Case cases[] = {
      {"a new sprite", {}, kTall, 15.5f, [&](auto& block) { block.SetSprite(fromCorner); }},
      {"a new size", {}, {1, 1}, -6, [&](auto& block) { block.SetDrawSize(kTall); }},
      {"a flip", fromCorner, kTall, -5.5f, [](auto& block) { block.flipY = true; }},
  };
  holder.SetPosition({0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    block.SetSprite(c.sprite);
    block.SetDrawSize(c.size);
    block.flipY = false;
    node.SetLocalPosition({0, c.height});
    EXPECT_FALSE(ShowsAfterAWhile());
    EXPECT_EQ(WorldRenderer::UnsettledCount(), 0);
    c.make(block);
    EXPECT_TRUE(ShowsNow());
    EXPECT_TRUE(ShowsAfterAWhile());
  }
}

// What is drawn after the cull may ask whether a renderer was found in view: settled or moving,
// and only in the frame being drawn.
TEST_F(WorldDrawTest, ARendererKnowsWhetherTheFrameBeingDrawnHasItInView) {
  Node& walker = Scenes::Root().AddChild("Walker");
  SpriteRenderer& moving = walker.Add<SpriteRenderer>();
  moving.SetDrawSize(Vec2{1, 1});
  holder.SetPosition({0, 0});
  float step = 0;
  const auto drawWithWalkerAt = [&](float x) {
    walker.SetPosition({x, step += 0.001f});
    Frames(1);
  };
  for (int frame = 0; frame < 40; ++frame) drawWithWalkerAt(1);
  ASSERT_EQ(WorldRenderer::UnsettledCount(), 1) << "the block settles, the walker does not";
  EXPECT_TRUE(block.InView());
  EXPECT_TRUE(moving.InView());

  drawWithWalkerAt(50);
  EXPECT_FALSE(moving.InView());
  holder.SetPosition({30, 0});
  Frames(1);
  EXPECT_FALSE(block.InView());
  holder.SetPosition({0, 0});
  Step();
  EXPECT_FALSE(block.InView()) << "not before the next frame is drawn";
}

// Says whether it may settle as the test tells it.
class Fickle : public WorldRenderer {
 public:
  Rect WorldBounds() const override { return Rect::Around(node().Position(), {1, 1}); }
  void Draw(const DrawContext&) const override {}

  bool maySettle = false;

 protected:
  bool CanSettle() const override { return maySettle; }
};

// Frames in which a renderer may not settle are not counted, so that the count of one that never
// may cannot overflow in a long game.
TEST_F(WorldDrawTest, OnlyFramesInWhichARendererMaySettleCountTowardSettling) {
  Fickle& fickle = Scenes::Root().AddChild().Add<Fickle>();
  Frames(100);
  EXPECT_EQ(WorldRenderer::UnsettledCount(), 1);
  fickle.maySettle = true;
  Frames(10);
  EXPECT_EQ(WorldRenderer::UnsettledCount(), 1);
  Frames(30);
  EXPECT_EQ(WorldRenderer::UnsettledCount(), 0);
}

// A canvas in the world settles like a sprite, and its node or its reach wakes it.
TEST_F(WorldDrawTest, AWorldCanvasSettlesAndIsWokenByItsNodeAndItsReach) {
  Node& post = Scenes::Root().AddChild("Post");
  post.SetPosition({20, 0});
  WorldCanvas& canvas = WorldCanvas::AddTo(post, "Canvas");
  Frames(40);
  EXPECT_EQ(WorldRenderer::UnsettledCount(), 0);
  EXPECT_FALSE(canvas.InView());
  canvas.SetReach(30);
  Frames(1);
  EXPECT_TRUE(canvas.InView());
  Frames(40);
  EXPECT_EQ(WorldRenderer::UnsettledCount(), 0);
  post.SetPosition({100, 0});
  Frames(1);
  EXPECT_FALSE(canvas.InView());
}

// A figure that bobs lands on the same pixels as one whose node is scaled, mark over its head and
// all, while its node stays put and its renderers settle.
TEST_F(WorldDrawTest, ABobbingFigureDrawsAsAScaledNodeWouldAndSettlesWhereItStands) {
  const Curve curve{{0, 1.05f}, {0.5f, 0.8f}, {1, 1.05f}};
  holder.SetPosition({0, -1.5f});
  node.SetRotation(20);
  block.SetSprite(Sprite("ui/icons/coin"));
  block.SetDrawSize(Vec2{2, 3});
  Node& mark = node.AddChild("Mark");
  mark.SetLocalPosition({0.3f, 2.5f});
  auto& markSprite = mark.Add<SpriteRenderer>(Sprite("ui/icons/coin"));
  markSprite.color = kBlue;
  const Bob bob{.curve = &curve, .cyclesPerSecond = 0.7f, .delay = 0.25f};
  const auto picture = [&] {
    list.Begin(app.ScreenSize(), kBlack);
    app.Draw(list);
    return RenderPicture(list).pixels;
  };

  Bob markBob = bob;
  markBob.lift = 1;
  const auto setBob = [&](bool on) {
    block.SetBob(on ? std::optional(bob) : std::nullopt);
    markSprite.SetBob(on ? std::optional(markBob) : std::nullopt);
  };

  block.SetBob(Bob{});
  EXPECT_FALSE(block.bob()) << "a bob without a curve is none";
  Frames(40);
  const auto still = picture();
  setBob(true);
  Frames(40);
  EXPECT_EQ(WorldRenderer::UnsettledCount(), 0);
  auto last = still;
  for (int turn = 0; turn < 6; ++turn) {
    Frames(7);
    const auto bobbing = picture();
    EXPECT_NE(bobbing, last);
    last = bobbing;
    const Rect bounds = block.WorldBounds();

    // The same frame, with the node's height scaled instead.
    setBob(false);
    const double cycles = Time::Now() * bob.cyclesPerSecond + bob.delay;
    node.SetScale({1, curve.Evaluate(static_cast<float>(cycles - std::floor(cycles)))});
    EXPECT_EQ(picture(), bobbing) << "turn " << turn;
    EXPECT_LE(bounds.min.y, block.WorldBounds().min.y);
    EXPECT_GE(bounds.max.y, block.WorldBounds().max.y);
    node.SetScale(1);
    setBob(true);
  }
}

class ParticleTest : public EngineFixture {
 protected:
  Node& node = Scenes::Root().AddChild();
};

TEST_F(ParticleTest, BurstsFireOnceReachChildrenAndLeaveTheGamesChanceAlone) {
  auto& parent = node.Add<ParticleSystem>(ParticleSettings{.bursts = {{0, 17}, {0.5f, 3}}});
  auto& child = node.AddChild().Add<ParticleSystem>(ParticleSettings{.bursts = {{0, 5}}});
  RandomStream untouched = Random::Stream();
  parent.Play();
  Pass(0.2);
  EXPECT_EQ(parent.ParticleCount(), 17);
  EXPECT_EQ(child.ParticleCount(), 5);
  Pass(0.5);
  EXPECT_EQ(parent.ParticleCount(), 20);
  Pass(1);
  EXPECT_FALSE(parent.IsPlaying());
  EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST_F(ParticleTest, ALoopKeepsItsRateUntilStoppedAndAHiddenSystemForgetsItsParticles) {
  auto& smoke = node.Add<ParticleSystem>(ParticleSettings{.duration = 0.25f,
                                                          .loop = true,
                                                          .playOnEnable = true,
                                                          .ratePerSecond = 10,
                                                          .lifetime = {9, 9}});
  Pass(2.05);
  smoke.Stop();
  Pass(1);
  EXPECT_EQ(smoke.ParticleCount(), 20);
  node.SetActive(false);
  EXPECT_FALSE(smoke.IsPlaying());
}

}  // namespace
}  // namespace engine
