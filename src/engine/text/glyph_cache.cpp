#include "engine/text/glyph_cache.h"

#include <array>
#include <optional>

#include "engine/core/state.h"
#include "engine/draw/texture_page.h"
#include "engine/text/font_library.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMaxPages = 3;
constexpr std::array kSizeLadderPixels{12, 17, 24, 29, 34, 41, 48, 68, 96, 136, 192};
constexpr float kOutlineStepsPerPixel = 2;
constexpr float kMaxOutline = 0.3f;

// Filtering averages two pixels across, so a larger picture would lose some. Large letters are
// sharp without the reserve.
int RasterSize(float screenPixels) {
  const float limit = std::min(screenPixels * 2, std::max(screenPixels * 1.42f, 68.0f));
  int size = kSizeLadderPixels.front();
  for (const int step : kSizeLadderPixels) {
    if (static_cast<float>(step) <= limit) size = step;
  }
  return size;
}

// Stamps a disc on every pixel of the letter's edge.
Coverage Widen(const Coverage& ink, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  const int side = 2 * reach + 1;
  Coverage wide{ink.width + 2 * reach, ink.height + 2 * reach,
                ink.corner + Vec2{-1, 1} * static_cast<float>(reach)};
  wide.values.resize(static_cast<std::size_t>(wide.width) * wide.height);
  std::vector<int> disc;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      disc.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));
    }
  }

  const auto solid = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < ink.width && y < ink.height && ink.At(x, y) == 255;
  };
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) {
      const int value = ink.At(x, y);
      if (solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1)) {
        wide.At(x + reach, y + reach) = 255;
      } else if (value > 0) {
        for (int i = 0; i < side * side; ++i) {
          std::uint8_t& target = wide.At(x + i % side, y + i / side);
          target = static_cast<std::uint8_t>(std::clamp<int>(disc[i] + value, target, 255));
        }
      }
    }
  }
  return wide;
}

}  // namespace

// Filled in rows. Each picture has a clear rim of its own, for its edge to fade into.
class GlyphCache::Page : public TexturePage {
 public:
  Page() : TexturePage(kPageSide, kPageSide) {}

  // From the top, the whole page; from further down, only to the end of the rows in use, since
  // below them it has stayed clear since the last time it was taken from the top.
  Bitmap Strip(int top) const override {
    const int bottom = top == 0 ? kPageSide : std::max(top + 1, UsedBottom());
    Bitmap bitmap(kPageSide, bottom - top, {255, 255, 255, 0});
    const std::size_t first = static_cast<std::size_t>(top) * kPageSide;
    const std::size_t end = static_cast<std::size_t>(std::min(bottom, UsedBottom())) * kPageSide;
    for (std::size_t i = first; i < end; ++i) bitmap.pixels[i - first].a = alpha_[i];
    return bitmap;
  }
  int Version() const override { return version_; }

  // Letters are only ever added below or beside the last, so a new one changes the page from the
  // top of its row down. Uploading the whole page for each new letter cost a millisecond.
  Rows ChangedSince(int version) const override {
    if (version < clearedVersion_ || version > version_) return {0, kPageSide};
    const auto since = static_cast<std::size_t>(version - clearedVersion_);
    if (since == addedAtRow_.size()) return {kPageSide, kPageSide};
    return {addedAtRow_[since], UsedBottom()};
  }

  // The upper left corner of the rim; nothing when the page is full.
  std::optional<Vec2> Add(const Coverage& ink) {
    const int width = ink.width + 2;
    const int height = ink.height + 2;
    if (rowWidth_ + width > kPageSide) {
      rowTop_ += std::exchange(rowHeight_, 0);
      rowWidth_ = 0;
    }
    if (rowTop_ + height > kPageSide) return std::nullopt;
    const int left = std::exchange(rowWidth_, rowWidth_ + width);
    rowHeight_ = std::max(rowHeight_, height);
    for (int y = 0; y < ink.height; ++y) {
      std::copy_n(&ink.values[y * ink.width], ink.width,
                  &alpha_[(rowTop_ + 1 + y) * kPageSide + left + 1]);
    }
    ++version_;
    addedAtRow_.push_back(rowTop_);
    return Vec2{static_cast<float>(left), static_cast<float>(rowTop_)};
  }

  void Clear() {
    std::ranges::fill(alpha_, 0);
    rowTop_ = rowWidth_ = rowHeight_ = 0;
    clearedVersion_ = ++version_;
    addedAtRow_.clear();
  }

 private:
  int UsedBottom() const { return rowTop_ + rowHeight_; }

  std::vector<std::uint8_t> alpha_ = std::vector<std::uint8_t>(kPageSide * kPageSide);
  int rowTop_ = 0;
  int rowWidth_ = 0;
  int rowHeight_ = 0;
  int version_ = 0;
  // The version of the last clearing, and the row of each letter added since, in order.
  int clearedVersion_ = 0;
  std::vector<int> addedAtRow_;
};

GlyphCache& GlyphCache::Instance() { return State<GlyphCache>(); }

GlyphCache::GlyphCache() = default;

GlyphCache::~GlyphCache() = default;

const Glyph& GlyphCache::Get(const Letter& letter, float screenPixels, float outline) {
  StartOverIfFull();
  const int size = RasterSize(screenPixels);
  const float radius = std::min(outline, kMaxOutline) * static_cast<float>(size);
  const int steps = static_cast<int>(radius * kOutlineStepsPerPixel + 0.5f);
  const auto [entry, isNew] = glyphs_.try_emplace({&letter, size, steps});
  if (!isNew) return entry->second;

  Coverage ink = FontLibrary::Rasterise(letter, size);
  if (ink.values.empty()) return entry->second;
  if (steps > 0) ink = Widen(ink, static_cast<float>(steps) / kOutlineStepsPerPixel);
  return entry->second = Store(ink, size);
}

std::uint64_t GlyphCache::Generation() {
  StartOverIfFull();
  return generation_;
}

// Only between frames, because the triangles of this one point into the pages.
void GlyphCache::StartOverIfFull() {
  if (std::exchange(frame_, Time::FrameCount()) == Time::FrameCount()) return;
  if (openPage_ < kMaxPages) return;
  ++generation_;
  glyphs_.clear();
  for (const auto& page : pages_) page->Clear();
  openPage_ = 0;
}

Glyph GlyphCache::Store(const Coverage& ink, int sizePixels) {
  if (std::max(ink.width, ink.height) + 2 > kPageSide) return {};
  for (;; ++openPage_) {
    if (openPage_ == pages_.size()) pages_.push_back(std::make_unique<Page>());
    const std::optional<Vec2> place = pages_[openPage_]->Add(ink);
    if (!place) continue;
    // The quad ends in the middle of the rim, where filtering cannot reach a neighbour yet.
    const Vec2 size{static_cast<float>(ink.width + 1), static_cast<float>(ink.height + 1)};
    const Vec2 corner = ink.corner + Vec2{-0.5f, 0.5f};
    const Vec2 uv = *place + Vec2{0.5f, 0.5f};
    const auto pixels = static_cast<float>(sizePixels);
    return {pages_[openPage_].get(),
            {(corner - Vec2{0, size.y}) / pixels, (corner + Vec2{size.x, 0}) / pixels},
            {(uv + Vec2{0, size.y}) / kPageSide, (uv + Vec2{size.x, 0}) / kPageSide}};
  }
}

}  // namespace engine
