// The sorting layers of the campus, from the back to the front.
#pragma once

namespace scenes {

enum WorldLayer {
  kWavesLayer = -12,
  kShallowsLayer,
  kSurfLayer,
  kSandLayer,
  kGroundLayer,
  kKerbLayer,
  kRoadLayer,
  kSquareLayer,
  kFloorLayer,
  kRugLayer,
  kWallLayer,
  kHangingLayer,
  // Figures, furniture, trees and buildings, which sort among themselves by where they stand.
  kStandingLayer,
  kAirLayer,
  kSignLayer,
  // Words have a layer above their signs, so that all of them are drawn in one go.
  kLabelLayer,
  kEffectLayer,
  kAmountLayer,
  kArrowLayer,
};
static_assert(kStandingLayer == 0, "a renderer that names no layer stands with the figures");

}  // namespace scenes
