/*
 * Finds the largest part of the window whose shape lies between two limits, and paints what is
 * left over. StageIn centres that part; DrawSurround works out the two bands beside it and runs
 * AddSky for each under a clip, so the sky spans the window and the stage stays clear.
 */
#include "engine/window/stage.h"

#include "engine/core/random.h"
#include "engine/draw/draw_list.h"

namespace engine {
namespace {

constexpr float kWidestAspect = 3.0f / 4;
constexpr float kNarrowestAspect = 9.0f / 21;

constexpr Color kNight = Color::Hex(0x241a3a);
constexpr Color kPlum = Color::Hex(0x4d3585);
constexpr Color kGold = Color::Hex(0xffc93c);
constexpr Color kStarlight = Color::Hex(0xfff7e6);
constexpr int kStars = 140;
// The sizes below are for a stage of this many pixels.
constexpr float kReferenceHeight = 960;

void AddGradient(DrawList& list, const Rect& rect, Color bottom, Color top) {
  list.AddQuad({rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}},
               {bottom, bottom, top, top});
}

// Four rays that fade towards their tips.
void AddStar(DrawList& list, Vec2 centre, float radius, Color color) {
  const Color faded = color.WithAlpha(0);
  for (const Vec2 ray : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
    const Vec2 across{-ray.y, ray.x};
    list.AddQuad({centre, centre + (ray + across) * (radius / 5), centre + ray * radius,
                  centre + (ray - across) * (radius / 5)},
                 {color, color, faded, color});
  }
}

void AddSky(DrawList& list, Vec2 windowSize, const Rect& stage) {
  const float scale = std::max(stage.Height() / kReferenceHeight, 1.0f);
  AddGradient(list, {{}, windowSize}, kPlum, kNight);
  RandomStream chance;
  for (int i = 0; i < kStars; ++i) {
    const Vec2 centre = windowSize * Vec2{chance.Value(), chance.Value()};
    // The cube pulls values towards 0, to small and faint stars: 0.5 becomes 0.125, a radius of
    // about 4.4 before scaling.
    const float brightness = std::pow(chance.Value(), 3.0f);
    AddStar(list, centre, Lerp(3.0f, 14.0f, brightness) * scale,
            (i % 4 == 0 ? kGold : kStarlight).WithAlpha(Lerp(0.25f, 0.8f, brightness)));
  }
  // Widest first, each over the one before, which leaves three rings of 3 units each: night, gold,
  // night.
  for (const auto& [width, color] : {std::pair{9.0f, kNight}, {6.0f, kGold}, {3.0f, kNight}}) {
    const Vec2 rim = Vec2{width, width} * scale;
    AddGradient(list, {stage.min - rim, stage.max + rim}, color, color);
  }
}

}  // namespace

Rect StageIn(Vec2 windowSize) {
  // A window of 1920 by 1080 gets a stage 810 wide and of full height; one of 1000 by 3000 keeps
  // its width and gets a height of 2334.
  const Vec2 size{std::min(windowSize.x, std::ceil(windowSize.y * kWidestAspect)),
                  std::min(windowSize.y, std::ceil(windowSize.x / kNarrowestAspect))};
  const Vec2 margin = (windowSize - size) / 2;
  // Rounded down to whole pixels, so an odd pixel left over falls to the right or the top.
  const Vec2 corner{std::floor(margin.x), std::floor(margin.y)};
  return {corner, corner + size};
}

void DrawSurround(DrawList& list, Vec2 windowSize, const Rect& stage) {
  // At most one dimension falls short of the window. Where neither does, both bands are empty.
  const bool atSides = stage.Width() < windowSize.x;
  const Rect before{{},
                    atSides ? Vec2{stage.min.x, windowSize.y} : Vec2{windowSize.x, stage.min.y}};
  const Rect after{atSides ? Vec2{stage.max.x, 0} : Vec2{0, stage.max.y}, windowSize};
  for (const Rect& band : {before, after}) {
    list.PushClip(band);
    AddSky(list, windowSize, stage);
    list.PopClip();
  }
}

}  // namespace engine
