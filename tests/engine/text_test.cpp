/*
 * Checks text from its tags to its pixels: what is hidden, how wide it is, where it may break and
 * what reaches the picture. Labels are placed on one canvas node, and a test either asks them for
 * sizes or renders them and compares bitmaps. The later tests flood the glyph cache with large
 * letters, then compare against a picture taken earlier or a renderer that starts empty. That
 * comparison shows whether reused pages still hold the right glyphs.
 */
#include <set>

#include "engine/draw/draw_list.h"
#include "engine/draw/mesh.h"
#include "engine/draw/picture.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sdl_handles.h"
#include "engine/engine_fixture.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/line_breaks.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

class TextTest : public EngineFixture {
 protected:
  // The canvas member is initialised before this body runs, and the fixture's base before both, so
  // the scene root already exists.
  TextTest() { canvas.Add<Canvas>(); }

  Label& AddLabel(std::string text, TextStyle style = {}, Vec2 size = {}) {
    Node& node = canvas.AddChild();
    node.SetSize(size);
    return node.Add<Label>(std::move(text), style);
  }
  // What the text looks like alone on the screen.
  Bitmap PictureOf(std::string text, TextStyle style = {.size = 60}) {
    // Destroys the labels of earlier calls, so references that AddLabel returned before must not
    // be used afterwards.
    canvas.DestroyChildren();
    AddLabel(std::move(text), style);
    return TakePicture();
  }
  static long Count(const Bitmap& picture, Color color) {
    // Counts exact matches only, so blended pixels along the edges of letters are left out.
    return std::ranges::count(picture.pixels, Pixel::From(color));
  }

  Node& canvas = Scenes::Root().AddChild();
};

TEST_F(TextTest, TagsAreHiddenAndAnythingElseIsShownAsItStands) {
  // Each pair holds the source and the text expected from it. Unclosed tags and a surplus closing
  // tag are hidden too, sprites and spaces add no letters, and an unknown tag or a value out of
  // range stays visible. A byte that is not valid UTF-8 becomes U+FFFD.
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#3F3F40>a<color=#FF832A80><sprite=1>b", "ab"},
      {"<b>a</b><size=20>b</size><space=0.3em><color=red>c</color></color>", "abc"},
      {"<sprite name=coin><sprite name=\"ui/icons/gem\">5", "5"},
      {"1 < 2 <i> <color=#12> <sprite=99> <size=0> <",
       "1 < 2 <i> <color=#12> <sprite=99> <size=0> <"},
      {"a\xff", "a\uFFFD"}};
  for (const auto& [text, plain] : cases) EXPECT_EQ(AddLabel(text).PlainText(), plain);
  EXPECT_EQ(AddLabel("<b>", {.richText = false}).PlainText(), "<b>");
}

TEST_F(TextTest, MeasuringFollowsTagsAndKerning) {
  const TextStyle style{.font = Font::Regular, .size = 40};
  const auto width = [&](const char* text) { return MeasureText(text, style); };
  EXPECT_NEAR(width("0"), 0.572 * 40, 0.1);
  // Half an em at size 40 is 20, and the bare number adds 7 more, giving 27.
  EXPECT_NEAR(width("0<space=0.5em><space=7>"), width("0") + 27, 0.01);
  // Two digits at size 20 are as wide as one at 40, so the sum equals two full digits.
  EXPECT_NEAR(width("<size=20>00</size>0"), width("00"), 0.01);
  EXPECT_GT(width("<b>m</b>"), width("m"));
  EXPECT_GT(width("<sprite=1>"), 40);
  // Kerning must draw the pair together by more than one unit.
  EXPECT_LT(width("AV"), width("A") + width("V") - 1);
  // The Thai vowel and tone marks sit above the consonant and add no width.
  EXPECT_NEAR(width("ที่"), width("ท"), 0.1);
}

TEST_F(TextTest, EveryScriptHasAFontAndHanTakesTheRegionsShape) {
  EXPECT_TRUE(CanDrawText("Trường Işık Школа โรงเรียนน้ำ まほう学校 마법 魔法學院 ★→×…"));
  EXPECT_FALSE(CanDrawText("\U0010FF00"));

  Label& label = AddLabel("直骨", {.size = 60});
  // Only the locale changes from here on, not the label's text, so the label has to notice that
  // and choose other glyphs by itself.
  SetTextLocale("ja");
  const Bitmap japanese = TakePicture();
  SetTextLocale("zh-Hans");
  EXPECT_GT(label.PreferredSize().x, 100);
  EXPECT_FALSE(TakePicture().pixels == japanese.pixels);
}

TEST_F(TextTest, LinesBreakByTheRulesOfEachLanguage) {
  // The bars mark where a line may start. They are taken out before parsing and put back from the
  // result, so a missing break and a surplus one both show up. The Chinese full stop stays with
  // the letter before it, Korean breaks only at spaces, and a sprite holds on to its number.
  for (const std::string expected : {"Earn |x2 |well-|known", "魔|法。|学|校", "마법 |학교를 |짓다",
                                     "โรงเรียน|ของ|เรา", "Pay |<sprite=1><space=4>25"}) {
    std::string text = expected;
    std::erase(text, '|');
    std::vector<TextPiece> pieces;
    std::vector<bool> mayStart;
    ParseRichText(text, 30, true, pieces);
    FindLineStarts(pieces, mayStart);
    std::string found;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      found += (mayStart[i] ? "|" : "") + pieces[i].letter;
    }
    // The label hides the tags of the expected text but keeps its bars, which makes it comparable
    // with the letters gathered above.
    EXPECT_EQ(found, AddLabel(expected).PlainText());
  }
}

TEST_F(TextTest, TextWrapsThenShrinksThenOverflows) {
  Label& label = AddLabel("one two three four", {.size = 40, .wrap = true}, {220, 200});
  // The text wraps into "one two" and "three four", so the wider second line sets the width. The
  // height is two lines of 1.2 * 40 = 48.
  EXPECT_NEAR(label.PreferredSize().x, MeasureText("three four", label.style), 0.01);
  EXPECT_NEAR(label.PreferredSize().y, 2 * 48, 0.01);

  label.node().SetSize({220, 40});
  EXPECT_TRUE(label.Overflows());
  label.style.minSize = 20;
  // Two lines at the smallest size would need 2 * 24 = 48 and the box has 40, so the text must
  // shrink onto one line, which then fills nearly the whole width of 220.
  EXPECT_FALSE(label.Overflows());
  EXPECT_NEAR(label.PreferredSize().x, 220, 3);
  label.node().SetSize({100, 20});
  // A single line at size 20 still needs 24, more than the 20 available, so shrinking no longer
  // helps.
  EXPECT_TRUE(label.Overflows());

  label.SetText("Zauberschule");
  label.node().SetSize({220, 200});
  // Below 48 means less than one line at full size, which a word broken over two lines at that
  // size could not give.
  EXPECT_LT(label.PreferredSize().y, 48) << "a word shrinks rather than breaks";
}

TEST_F(TextTest, ColoursAndOutlinesReachThePicture) {
  constexpr Color kRed{1, 0, 0};
  const Bitmap plain = PictureOf("H<color=red>H</color>");
  EXPECT_GT(Count(plain, kWhite), 300);
  // Both letters have the same shape but may fall differently on the pixel grid, hence the
  // tolerance.
  EXPECT_NEAR(Count(plain, kRed), Count(plain, kWhite), 150);

  const Bitmap outlined = PictureOf("HH", {.size = 60, .outline = 6, .outlineColor = kRed});
  EXPECT_GT(Count(outlined, kRed), 1500);
  // An equal count of white shows that the outline never covers the letters, not even the
  // neighbouring one.
  EXPECT_EQ(Count(outlined, kWhite), Count(PictureOf("HH"), kWhite));
}

TEST_F(TextTest, LabelsShareOneBatchAndThePagesStayFewAndCorrect) {
  const Bitmap before = PictureOf("42");
  Label& counter = AddLabel("", {.outline = 3});
  std::set<const TexturePage*> pages;
  DrawList list;
  // Collects the addresses of the pages that were drawn from, so a page used again counts once.
  const auto show = [&](const std::string& text) {
    counter.SetText(text);
    Step();
    app.Draw(list);
    for (const Batch& batch : list.mesh().Batches()) pages.insert(batch.brush.page);
  };
  // Only ten digits ever occur here, so 500 different numbers must not claim further pages, and
  // the outlined and the plain label still share one draw call.
  for (int i = 0; i < 500; ++i) show(std::to_string(i * 7919));
  EXPECT_EQ(list.DrawCalls(), 1);
  EXPECT_EQ(pages.size(), 1);

  counter.style = {.size = 200};
  for (int i = 0; i < 256; ++i) {
    // Builds the UTF-8 bytes of one letter by hand, from U+9800 for i = 0 to U+98FF for i = 255; i
    // = 65 gives U+9841.
    show({'\xe9', static_cast<char>(0xa0 + i / 64), static_cast<char>(0x80 + i % 64)});
  }
  EXPECT_EQ(pages.size(), 4);
  // The digits drawn at the start must come out the same after the large letters have filled the
  // pages.
  EXPECT_TRUE(PictureOf("42").pixels == before.pixels);
}

// A label that stays the same keeps the glyphs it found, until the cache starts over under it.
TEST_F(TextTest, AStillLabelLooksTheSameAfterTheCacheStartsOver) {
  const Bitmap before = PictureOf("Pellmoor", {.size = 60, .outline = 4});
  Label& counter = AddLabel("", {.size = 90, .outline = 3});
  DrawList list;
  for (int i = 0; i < 700; ++i) {
    // Runs from U+9000 to U+92BB, a new letter each frame, while the first label is never touched.
    counter.SetText(
        std::string{'\xe9', static_cast<char>(0x80 + i / 64), static_cast<char>(0x80 + i % 64)});
    Step();
    app.Draw(list);
  }
  // Leaves the still label alone on the screen, as it was in the first picture.
  counter.SetText("");
  EXPECT_TRUE(TakePicture().pixels == before.pixels);
}

// A glyph page takes only its new rows again, yet a texture of it looks the same as a new one.
TEST_F(TextTest, TexturesTakeOnlyTheNewLettersAndStillMatchTheirPages) {
  using SurfaceOf = Owned<SDL_Surface, SDL_FreeSurface>;
  using Target = Owned<SDL_Renderer, SDL_DestroyRenderer>;
  const auto surface = [] {
    return SurfaceOf(SDL_CreateRGBSurfaceWithFormat(0, 470, 800, 32, SDL_PIXELFORMAT_RGBA32));
  };
  const SurfaceOf kept = surface();
  // Declared after its surface, so it is destroyed before it; the renderer draws into that memory.
  const Target keptTarget(SDL_CreateSoftwareRenderer(kept.get()));
  ASSERT_TRUE(keptTarget) << SDL_GetError();
  Renderer renderer(*keptTarget);
  const auto drawn = [](Renderer& with, SDL_Surface& into, const DrawList& list) {
    with.Clear(kBlack);
    with.Draw(list);
    const auto* pixels = static_cast<const std::uint8_t*>(into.pixels);
    // Copies the pixels, since the next frame overwrites the surface. The pitch covers whole rows,
    // including any padding.
    return std::vector<std::uint8_t>(pixels, pixels + into.pitch * into.h);
  };

  Label& counter = AddLabel("", {.size = 90, .outline = 3});
  DrawList list;
  int newLetters = 0;
  // Enough large letters for the cache to start over once.
  for (int i = 0; i < 700; ++i) {
    counter.SetText(
        std::string{'\xe9', static_cast<char>(0x80 + i / 64), static_cast<char>(0x80 + i % 64)});
    Step();
    app.Draw(list);
    // The kept renderer draws each frame, so its textures are built up from partial updates;
    // skipping frames would hide a missed one.
    const std::vector<std::uint8_t> picture = drawn(renderer, *kept, list);
    ++newLetters;
    // Only i = 0, 97, 194 and so on up to 679 are compared, eight frames in all, as each needs a
    // renderer that uploads its pages from nothing.
    if (i % 97 != 0) continue;
    const SurfaceOf fresh = surface();
    const Target freshTarget(SDL_CreateSoftwareRenderer(fresh.get()));
    Renderer whole(*freshTarget);
    ASSERT_TRUE(picture == drawn(whole, *fresh, list)) << "after " << i << " letters";
  }
  constexpr std::int64_t kPageBytes = 1024 * 1024 * 4;
  EXPECT_GE(renderer.uploads().pages, newLetters);
  // Averages less than an eighth of a page, 512 KiB, for each letter, which whole-page uploads of
  // 4 MiB would far exceed.
  EXPECT_LT(renderer.uploads().bytes, newLetters * kPageBytes / 8);
}

}  // namespace
}  // namespace engine
