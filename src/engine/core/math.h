// The small geometry the game needs. The y axis points up everywhere: in the world, in the
// interface and on the screen, whose origin is its lower left corner.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;

struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::sqrt(x * x + y * y); }
  Vec2 Normalized() const {
    const float length = Length();
    return length > 0 ? Vec2{x / length, y / length} : Vec2{};
  }

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float k) { return *this = *this * k; }
};

// A point that carries a third value, such as a drawing order.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec2 xy() const { return {x, y}; }
  friend constexpr bool operator==(Vec3, Vec3) = default;
};

// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 0xff) / 255, static_cast<float>(rgb >> 8 & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(Color, Color) = default;
  friend constexpr Color operator*(Color p, Color q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
  }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2, center + size / 2};
  }
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  constexpr bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  constexpr Rect Intersection(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
            {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Maps p to xAxis * p.x + yAxis * p.y + origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  friend constexpr bool operator==(const Affine&, const Affine&) = default;

  static Affine From(Vec2 position, Vec2 scale, float degrees = 0) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float c = std::cos(degrees * kRadiansPerDegree);
    const float s = std::sin(degrees * kRadiansPerDegree);
    return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
  }
  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // The upright box around the mapped rectangle.
  Rect Bounds(const Rect& r) const {
    const Vec2 size = r.Size();
    return Rect::Around(Point(r.Center()),
                        {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                         std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
  }
  // A map that flattens the plane has no inverse; its answer sends every point to the origin.
  constexpr Affine Inverse() const {
    const float d = Determinant();
    if (d == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d, {}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
  // Applies `inner` first.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer.Point(inner.origin)};
  }
};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// None of these clamps t, so that an easing may overshoot.
constexpr float Lerp(float a, float b, float t) { return a * (1 - t) + b * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
constexpr Color Lerp(Color p, Color q, float t) {
  return {Lerp(p.r, q.r, t), Lerp(p.g, q.g, t), Lerp(p.b, q.b, t), Lerp(p.a, q.a, t)};
}

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

// Lands exactly on the target once it is within reach.
inline Vec2 MoveTowards(Vec2 from, Vec2 target, float maxDistance) {
  const float distance = Distance(from, target);
  return distance <= maxDistance ? target : from + (target - from) * (maxDistance / distance);
}

// One step of a critically damped approach; `velocity` carries over between steps.
inline float SmoothDamp(float current, float target, float& velocity, float smoothSeconds,
                        float deltaSeconds) {
  const float omega = 2 / smoothSeconds;
  const float decay = std::exp(-omega * deltaSeconds);
  const float offset = current - target;
  const float push = (velocity + omega * offset) * deltaSeconds;
  velocity = (velocity - omega * push) * decay;
  return target + (offset + push) * decay;
}

}  // namespace engine
