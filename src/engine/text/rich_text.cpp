/*
 * Turns a text into pieces, each a letter with its marks, a space, a line end, a gap or a picture,
 * with the size, weight and colour in force at that point. ParseRichText offers what stands
 * between '<' and the next '>' to the Parser's ReadTag, which changes the current style or adds a
 * piece. What it refuses is read as plain characters, beginning with the '<'. Sizes are multiples
 * of the style's size throughout.
 */
#include "engine/text/rich_text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <array>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr std::string_view kReplacementUtf8 = "\uFFFD";
// Keeps a heap of marks on one letter from becoming one huge glyph.
constexpr std::size_t kMaxLetterBytes = 15;
constexpr float kMaxSizeFactor = 10;

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 9> kColorNames{{
    {"black", 0x000000},
    {"blue", 0x0000ff},
    {"green", 0x00ff00},
    {"grey", 0x808080},
    {"orange", 0xff8000},
    {"purple", 0xa020f0},
    {"red", 0xff0000},
    {"white", 0xffffff},
    {"yellow", 0xffff00},
}};

// What the sprite tags stand for.
struct InlineSprites {
  // A file that cannot be opened parses as empty input, so this one catch covers it as well as
  // broken JSON, an absent key and a value of the wrong type.
  InlineSprites() {
    const auto file = App::Current().AssetFolder() / "data" / "text-sprites.json";
    try {
      const auto json = nlohmann::json::parse(std::ifstream(file));
      json.at("sheet").get_to(sheet);
      json.at("numbered").get_to(numbered);
    } catch (const nlohmann::json::exception&) {
      throw FatalError("The file " + file.string() + " is missing or damaged.");
    }
  }

  // With the sheet "icons", "coin" becomes "icons/coin", while a name that has a '/' is taken as
  // the full path.
  Sprite Named(std::string_view name) const {
    std::string path(name);
    if (name.find('/') == std::string_view::npos) path = sheet + '/' + path;
    return Sprite::Exists(path) ? Sprite(path) : Sprite();
  }

  std::string sheet;
  std::vector<std::string> numbered;
};

// The number must fill the whole text, so "12px" and an empty text give nothing. The optional base
// is for whole numbers.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, auto... base) {
  Number number{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number, base...);
  return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kColorNames) {
    if (name == text) return Color::Hex(rgb);
  }
  if (!text.starts_with('#')) return std::nullopt;
  // Any count of hex digits parses, and the length then decides: "#fff" is refused. For
  // "#ff800080" the shift leaves ff8000 and the last byte gives an alpha of 128 / 255, about 0.5.
  const auto value = ParseNumber<std::uint32_t>(text.substr(1), 16);
  if (value && text.size() == 7) return Color::Hex(*value);
  if (value && text.size() == 9) return Color::Hex(*value >> 8, (*value & 0xff) / 255.0f);
  return std::nullopt;
}

bool JoinsPreviousLetter(char32_t character) {
  const int kind =
      u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_GRAPHEME_CLUSTER_BREAK);
  return kind == U_GCB_EXTEND || kind == U_GCB_SPACING_MARK;
}

// The values of nested tags. It has a fixed depth, so that parsing allocates nothing.
template <class T>
class Nesting {
 public:
  explicit Nesting(T outermost) { values_[0] = outermost; }

  const T& Top() const { return values_[depth_]; }
  // At full depth a further value replaces the innermost one. The outermost is never overwritten,
  // and Pop stops at it, so surplus closing tags do no harm.
  void Push(T value) { values_[depth_ = std::min(depth_ + 1, values_.size() - 1)] = value; }
  void Pop() { depth_ -= depth_ > 0; }

 private:
  std::array<T, 16> values_{};
  std::size_t depth_ = 0;
};

class Parser {
 public:
  Parser(float styleSize, std::vector<TextPiece>& pieces)
      : styleSize_(styleSize), pieces_(pieces) {}

  // False when what stands between the brackets is no tag.
  bool ReadTag(std::string_view tag) {
    // Without a '=' the whole tag is the name and the value is empty.
    const std::size_t equals = std::min(tag.find('='), tag.size());
    const std::string_view name = tag.substr(0, equals);
    std::string_view value = tag.substr(std::min(equals + 1, tag.size()));
    if (value.size() > 1 && value.starts_with('"')) value = value.substr(1, value.size() - 2);

    if (tag == "b" || tag == "/b") {
      // A flag and not a nesting: the first </b> ends bold, however many <b> came before.
      bold_ = tag == "b";
    } else if (tag == "/color") {
      colors_.Pop();
    } else if (tag == "/size") {
      sizes_.Pop();
    } else if (const auto color = name == "color" ? ParseColor(value) : std::nullopt) {
      colors_.Push(color);
    } else if (const auto length = ParseLength(value); length && name == "space") {
      // A gap may be negative and then pulls the next piece closer.
      Add(TextPiece::Kind::Gap).gap = *length;
    } else if (length > 0 && name == "size") {
      // A missing length compares as not greater than 0, so a size of zero or below is refused
      // like an unreadable one. The cap is on the resulting size and not on the step: nested
      // <size=2em> tags give 2, 4, 8 and then 10.
      sizes_.Push(std::min(*length, kMaxSizeFactor));
    } else if (const Sprite sprite = FindSprite(name, value)) {
      Add(TextPiece::Kind::Picture).sprite = sprite;
    } else {
      // Nothing has been pushed or added by now, so the caller can read the same characters again
      // as text.
      return false;
    }
    return true;
  }

  void ReadCharacter(char32_t character, std::string_view utf8) {
    using enum TextPiece::Kind;
    if (character == '\n') {
      Add(NewLine).letter = utf8;
    } else if (character == ' ' || character == '\t') {
      Add(Space).letter = " ";
    } else if (u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
      // Invisible, but it may allow or forbid a line break.
      Add(Gap).letter = utf8;
    } else if (JoinsPreviousLetter(character) && !pieces_.empty() &&
               pieces_.back().kind == Letter) {
      // The mark takes the size and colour of its letter, even if a tag stands between them. At
      // the start of a text or after a space it becomes a letter of its own.
      std::string& letter = pieces_.back().letter;
      // A mark that would exceed the limit is dropped. With three bytes each, a base and four
      // marks fit and the fifth mark is lost.
      if (letter.size() + utf8.size() <= kMaxLetterBytes) letter += utf8;
    } else if (!u_iscntrl(static_cast<UChar32>(character))) {
      // Malformed bytes arrive as the replacement character and are stored as its valid UTF-8, not
      // as they were. Other control characters are left out.
      Add(Letter).letter = character == kReplacement ? kReplacementUtf8 : utf8;
    }
  }

 private:
  // The reference is good only until the next Add, which may move the pieces.
  TextPiece& Add(TextPiece::Kind kind) {
    return pieces_.emplace_back(
        TextPiece{.kind = kind, .size = sizes_.Top(), .bold = bold_, .color = colors_.Top()});
  }

  // "24", "0.5em" or "80%", in multiples of the style's size.
  std::optional<float> ParseLength(std::string_view text) const {
    // For a style of size 30, "24" gives 0.8. An "em" counts from the enclosing size, so "0.5em"
    // inside a size of 2 gives 1, while "80%" is 0.8 at any depth.
    float unit = 1 / styleSize_;
    if (text.ends_with("em")) {
      unit = sizes_.Top();
      text.remove_suffix(2);
    } else if (text.ends_with('%')) {
      unit = 0.01f;
      text.remove_suffix(1);
    }
    const auto number = ParseNumber<float>(text);
    // The parser of floats also accepts "inf" and "nan", which would spoil every position after
    // them.
    return number && std::isfinite(*number) ? std::optional(*number * unit) : std::nullopt;
  }

  static Sprite FindSprite(std::string_view name, std::string_view value) {
    // The name is whatever precedes the '=', so in <sprite name=coin> it includes the space.
    if (name == "sprite name") return State<InlineSprites>().Named(value);
    const auto number = name == "sprite" ? ParseNumber<std::size_t>(value) : std::nullopt;
    if (!number) return {};
    const auto& sprites = State<InlineSprites>();
    return *number < sprites.numbered.size() ? sprites.Named(sprites.numbered[*number]) : Sprite();
  }

  float styleSize_;
  std::vector<TextPiece>& pieces_;
  bool bold_ = false;
  Nesting<float> sizes_{1};
  Nesting<std::optional<Color>> colors_{std::nullopt};
};

}  // namespace

// The text must not be empty. At least one byte is taken, even from malformed input, so loops that
// run until the text is empty come to an end.
char32_t TakeCodePoint(std::string_view& text) {
  std::size_t length = 0;
  UChar32 character = 0;
  // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): inside ICU's macro.
  U8_NEXT_OR_FFFD(text.data(), length, text.size(), character);
  text.remove_prefix(length);
  return static_cast<char32_t>(character);
}

void ParseRichText(std::string_view text, float styleSize, bool tags,
                   std::vector<TextPiece>& pieces) {
  pieces.clear();
  Parser parser(styleSize, pieces);
  while (!text.empty()) {
    // In "1 < 2 <b>x" the first '<' reaches to the '>' of the real tag. ReadTag refuses " 2 <b",
    // only the '<' is read as a letter, and <b> gets its own turn later.
    const std::size_t close = tags && text.front() == '<' ? text.find('>') : std::string_view::npos;
    if (close != std::string_view::npos && parser.ReadTag(text.substr(1, close - 1))) {
      text.remove_prefix(close + 1);
      continue;
    }
    const std::string_view before = text;
    const char32_t character = TakeCodePoint(text);
    parser.ReadCharacter(character, before.substr(0, before.size() - text.size()));
  }
}

}  // namespace engine
