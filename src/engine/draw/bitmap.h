// Pixels in memory, top row first: what textures are made from and pictures are drawn into.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Straight (not premultiplied) colour.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Pixel From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  }
  static std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
  }
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  friend bool operator==(Pixel, Pixel) = default;
};

struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows, Pixel fill = {})
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

  // Throws a FatalError when the file is missing or damaged.
  static Bitmap Load(const std::filesystem::path& file);
  bool SavePng(const std::filesystem::path& file) const;

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
  int Pitch() const { return width * static_cast<int>(sizeof(Pixel)); }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// The colour under the grey look.
Color Greyed(Color color);

}  // namespace engine
