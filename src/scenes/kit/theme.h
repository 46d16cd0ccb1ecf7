// The interface's colours and measures. Green buys, gold plays an ad, red closes and grey cannot be
// afforded.
#pragma once

#include "engine/core/math.h"

namespace scenes {

inline constexpr engine::Color kInk = engine::Color::Hex(0x33264d);
inline constexpr engine::Color kSoftInk = engine::Color::Hex(0x6f6288);
inline constexpr engine::Color kCream = engine::Color::Hex(0xfff7e6);
inline constexpr engine::Color kParchment = engine::Color::Hex(0xf3e2bd);
inline constexpr engine::Color kLilac = engine::Color::Hex(0xece4fb);
inline constexpr engine::Color kStone = engine::Color::Hex(0xb9abd0);
inline constexpr engine::Color kPlum = engine::Color::Hex(0x5b3f9e);
inline constexpr engine::Color kLightPlum = engine::Color::Hex(0x7d5fd0);
inline constexpr engine::Color kGold = engine::Color::Hex(0xffc93c);
inline constexpr engine::Color kAmber = engine::Color::Hex(0xd9820f);
inline constexpr engine::Color kGreen = engine::Color::Hex(0x5fce5a);
inline constexpr engine::Color kDeepGreen = engine::Color::Hex(0x379a45);
inline constexpr engine::Color kMint = engine::Color::Hex(0xb9ffa8);
inline constexpr engine::Color kRed = engine::Color::Hex(0xf0596a);
inline constexpr engine::Color kSky = engine::Color::Hex(0x55c8f5);
inline constexpr engine::Color kTeal = engine::Color::Hex(0x22a99a);

// The colours that buttons and bars come in.
enum class Hue { Green, Gold, Red, Grey, Blue, Plum, Cream };

// In interface units.
inline constexpr float kWindowWidth = 840;
inline constexpr float kBodyWidth = 772;
inline constexpr float kSmallestTap = 84;
inline constexpr float kSmallestText = 22;

}  // namespace scenes
