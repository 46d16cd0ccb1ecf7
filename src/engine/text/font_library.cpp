/*
 * Finds the installed font file for a family, measures and draws letters with it, and remembers
 * what it has measured. Find tries a short list of families until one face has every code point of
 * the letter, and the Letter it stores points at that face, which Kerning and Rasterise then go
 * through. Advances and kerning are multiples of the font size, so one measurement serves any
 * size, while Rasterise works in whole pixels. Letters, faces and kerning pairs refer to each
 * other by address, so nothing may be dropped from one map while another still points into it.
 */
#include "engine/text/font_library.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <array>

#include "engine/core/errors.h"
#include "engine/core/state.h"
#include "engine/draw/sdl_handles.h"
#include "engine/text/rich_text.h"

namespace engine {
namespace {

constexpr const char* kTitleFamily = "Comfortaa";
constexpr const char* kTextFamily = "Noto Sans";
constexpr const char* kThaiFamily = "Noto Sans Thai";
constexpr const char* kSymbolFamily = "Noto Sans Symbols2";

// The first prefix that fits wins. "zh-Hant-HK" takes the third entry, while "zh-Hans" and "en"
// fall through to the last, whose empty prefix fits any tag. It has to stay last, and it is why
// HanFamily can use the search result without checking for the end.
struct HanRegion {
  std::string_view localePrefix;
  const char* family;
};
constexpr std::array<HanRegion, 4> kHanRegions{{{"ja", "Noto Sans CJK JP"},
                                                {"ko", "Noto Sans CJK KR"},
                                                {"zh-Hant", "Noto Sans CJK TC"},
                                                {"", "Noto Sans CJK SC"}}};

// SDL_ttf answers in whole pixels, so letters are measured very large.
constexpr int kMeasuringPixels = 1000;
// Spaces around a letter keep its overhangs from moving the pen or counting as width.
constexpr std::string_view kMargin = "    ";
// Scripts from here on (Thai, Han, kana, Hangul) are set without kerning.
constexpr char32_t kFirstUnkernedCharacter = 0x0e00;

struct Locale {
  std::string tag = "en";
};

const char* HanFamily() {
  return std::ranges::find_if(
             kHanRegions,
             [](const HanRegion& region) { return TextLocale().starts_with(region.localePrefix); })
      ->family;
}

const FcChar8* FcText(const std::string& text) {
  return reinterpret_cast<const FcChar8*>(text.c_str());
}

// The index picks one face out of a collection file that holds several, and stays 0 when
// fontconfig names none.
struct FontFile {
  std::string path;
  int index = 0;
};

// The inked part of what SDL_ttf drew, with its corner counted from the surface's.
Coverage InkOf(const SDL_Surface& surface) {
  // Blended surfaces have 32-bit pixels with the alpha in the top byte. The pitch is in bytes and
  // may exceed the width, so rows are stepped by it.
  const auto alphaAt = [&](int x, int y) {
    const auto* pixels = static_cast<const Uint32*>(surface.pixels);
    return static_cast<std::uint8_t>(pixels[y * (surface.pitch / sizeof(Uint32)) + x] >> 24);
  };
  // The box starts inside out, so the first inked pixel sets all four sides. Right and bottom are
  // exclusive, which leaves right at 0 only if no pixel has ink.
  int left = surface.w, top = surface.h, right = 0, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right == 0) return {};
  // The surface counts y downwards and Coverage upwards, so ink that begins in row 12 gets a
  // corner at -12. Rasterise then adds the ascent: with 40 it lies 28 above the baseline.
  Coverage ink{right - left, bottom - top, {static_cast<float>(left), static_cast<float>(-top)}};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) ink.values.push_back(alphaAt(x, y));
  }
  return ink;
}

}  // namespace

// One font file, open twice: changing a font's size empties SDL_ttf's caches.
class Face {
 public:
  Face(FontFile file, bool thai) : file_(std::move(file)), thai_(thai), measuring_(Open()) {}

  // Every code point must be there, so a base letter whose mark is missing sends the whole letter
  // on to the next family.
  bool Has(std::string_view utf8) const {
    while (!utf8.empty()) {
      if (!TTF_GlyphIsProvided32(measuring_.get(), TakeCodePoint(utf8))) return false;
    }
    return true;
  }

  // The width of the margins alone is taken off again: 2600 pixels with the letter and 2000
  // without leave 600, an advance of 0.6.
  float Advance(std::string_view utf8) const {
    return static_cast<float>(Width(Padded(utf8)) - Width(Padded({}))) / kMeasuringPixels;
  }

  Coverage Rasterise(std::string_view utf8, int sizePixels) {
    // Opened at the first drawing, so a face that is only measured holds one handle. Its size then
    // matches the initial drawingPixels_, and later calls set the size only when it differs from
    // the last one.
    if (!drawing_) drawing_ = Open();
    TTF_Font* font = drawing_.get();
    if (std::exchange(drawingPixels_, sizePixels) != sizePixels) TTF_SetFontSize(font, sizePixels);
    const SurfacePtr surface(
        TTF_RenderUTF8_Blended(font, Padded(utf8).c_str(), {255, 255, 255, 255}));
    if (!surface) return {};

    Coverage ink = InkOf(*surface);
    // Marks stacked above the font's ascent push the baseline down.
    const int pushed = ink.corner.y == 0 ? std::max(surface->h - TTF_FontHeight(font), 0) : 0;
    const float margin = static_cast<float>(Width(std::string(kMargin))) / kMeasuringPixels;
    // Moves the corner from the surface's upper left to the pen on the baseline. With a margin of
    // 1.04 at 48 pixels, 49 are taken off, so ink found at column 52 starts 3 pixels right of the
    // pen.
    ink.corner += {-std::floor(margin * static_cast<float>(sizePixels)),
                   static_cast<float>(TTF_FontAscent(font) + pushed)};
    return ink;
  }

 private:
  using FontPtr = Owned<TTF_Font, TTF_CloseFont>;

  // Without hinting, outlines are not fitted to the pixel grid, so widths measured at 1000 pixels
  // scale down to the drawn sizes.
  FontPtr Open() const {
    FontPtr font(TTF_OpenFontIndex(file_.path.c_str(), kMeasuringPixels, file_.index));
    if (!font) throw FatalError("The font " + file_.path + " is damaged: " + TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    TTF_SetFontScriptName(font.get(), thai_ ? "Thai" : "Latn");
    return font;
  }

  static std::string Padded(std::string_view utf8) {
    return std::string(kMargin).append(utf8).append(kMargin);
  }

  int Width(const std::string& utf8) const {
    int width = 0;
    TTF_SizeUTF8(measuring_.get(), utf8.c_str(), &width, nullptr);
    return width;
  }

  // Open reads file_ and thai_ while measuring_ is being initialised, so these two must stay
  // declared before it.
  FontFile file_;
  bool thai_;
  FontPtr measuring_;
  FontPtr drawing_;
  int drawingPixels_ = kMeasuringPixels;
};

struct FontLibrary::Installed {
  Installed() {
    if (TTF_Init() != 0) throw FatalError(std::string("Text cannot be drawn: ") + TTF_GetError());
  }
  // The library declares installed_ before faces_, so the faces are destroyed first and close
  // their fonts while SDL_ttf is still running.
  ~Installed() { TTF_Quit(); }

  // Only the family name is checked. The weight is a wish, and the nearest one the family has is
  // accepted.
  FontFile Locate(const std::string& family, bool bold) const {
    const Owned<FcPattern, FcPatternDestroy> wish(FcPatternCreate());
    FcPatternAddString(wish.get(), FC_FAMILY, FcText(family));
    FcPatternAddInteger(wish.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcDefaultSubstitute(wish.get());
    FcResult result{};
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config.get(), wish.get(), &result));

    // Fontconfig offers some other font rather than none.
    FcChar8* name = nullptr;
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &name) != FcResultMatch ||
        FcStrCmpIgnoreCase(name, FcText(family)) != 0 ||
        FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
      throw FatalError("The font \"" + family + "\" is not installed. ./play.sh installs it.");
    }
    // The path belongs to the match and goes with it, so it is copied here.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
  }

  Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
};

FontLibrary& FontLibrary::Instance() { return State<FontLibrary>(); }

FontLibrary::FontLibrary() : installed_(std::make_unique<Installed>()) {}

// Defined here because the header only declares Installed and Face, and their owners need the full
// types to destroy them.
FontLibrary::~FontLibrary() = default;

// Opens no face. Bold alone is asked for, since Locate rejects by family and not by weight.
void FontLibrary::RequireAll() {
  for (const char* family : {kTextFamily, kTitleFamily, kThaiFamily, kSymbolFamily}) {
    installed_->Locate(family, true);
  }
  for (const HanRegion& region : kHanRegions) installed_->Locate(region.family, true);
}

Face& FontLibrary::FaceOf(const std::string& family, bool bold) {
  // If Locate or Face throws, the empty slot stays behind and the next call tries again.
  auto& face = faces_[{family, bold}];
  if (!face) face = std::make_unique<Face>(installed_->Locate(family, bold), family == kThaiFamily);
  return *face;
}

const Letter& FontLibrary::Find(const std::string& utf8, Font font) {
  // The family is compared by its address, which works because HanFamily returns pointers from one
  // constant table. With it in the key, a change of locale finds other letters and leaves earlier
  // references valid.
  const std::tuple key{HanFamily(), font, utf8};
  if (const auto known = letters_.find(key); known != letters_.end()) return known->second;

  const bool bold = font != Font::Regular;
  // The order is the preference. For Bold and Regular the text family comes twice, which only
  // repeats a lookup in faces_.
  const std::array families{font == Font::Title ? kTitleFamily : kTextFamily, kTextFamily,
                            kThaiFamily, HanFamily(), kSymbolFamily};
  const auto family = std::ranges::find_if(
      families, [&](const char* name) { return FaceOf(name, bold).Has(utf8); });
  const bool drawable = family != families.end();
  Face& face = FaceOf(drawable ? *family : kTextFamily, bold);
  // Elements of a map never move, so the returned reference and the addresses in Kerning's keys
  // hold while others are added.
  return letters_[key] = {&face, utf8, face.Advance(utf8), drawable};
}

float FontLibrary::Kerning(const Letter& first, const Letter& second) {
  if (first.face != second.face || FirstCodePoint(first.utf8) >= kFirstUnkernedCharacter) return 0;
  const auto [entry, isNew] = kerning_.try_emplace({&first, &second});
  if (isNew) {
    // What the pair measures beyond its letters alone: 1.15 together against 0.65 and 0.6 gives
    // -0.1.
    entry->second = first.face->Advance(first.utf8 + second.utf8) - first.advance - second.advance;
  }
  return entry->second;
}

Coverage FontLibrary::Rasterise(const Letter& letter, int sizePixels) {
  return letter.face->Rasterise(letter.utf8, sizePixels);
}

const std::string& TextLocale() { return State<Locale>().tag; }

// Clears nothing: HanFamily reads the tag at each Find, and FindLineStarts compares it with the
// one its rules were opened for.
void SetTextLocale(std::string_view tag) { State<Locale>().tag = tag; }

}  // namespace engine
