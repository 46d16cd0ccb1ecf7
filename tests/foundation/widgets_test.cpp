/*
 * Checks the reusable widgets by building small nodes in a running game, letting simulated frames
 * pass and reading back texts, positions, alpha and material values. WidgetTest starts the game;
 * PressTest adds a button whose triggers write letters, and ItemRowTest builds a horizontal row of
 * items. Expected positions follow from the sizes and gaps set in each test, so these have to be
 * changed together.
 */
#include <cmath>

#include "engine/scene/scenes.h"
#include "engine/world/camera.h"
#include "foundation/ports.h"
#include "foundation/widgets/button_press_component.h"
#include "foundation/widgets/canvas_snow_setting.h"
#include "foundation/widgets/circle_bar_anim.h"
#include "foundation/widgets/component_visible.h"
#include "foundation/widgets/money_show.h"
#include "foundation/widgets/reuse_scroll_view.h"
#include "foundation/widgets/scroll_item_list.h"
#include "foundation/widgets/sprite_text.h"
#include "foundation/widgets/string_displayer.h"
#include "foundation/widgets/ui_effect.h"
#include "foundation/widgets/ui_upgrade_anim.h"
#include "scenes/kit/kit.h"
#include "support/game_test.h"

namespace foundation {
namespace {

using namespace engine;
using scenes::AtCenter;
using testing::ElementsAre;

class WidgetTest : public support::GameTest {
 protected:
  void SetUp() override { game.Start(); }

  static Node& AddNode(Vec2 size = {200, 100}) {
    return scenes::AddNode(Find("ShowsLayer"), "Widget", AtCenter(size.x, size.y));
  }
};

TEST_F(WidgetTest, TheTypewriterCountsCharactersAndCannotBeSkippedAtOnce) {
  Node& node = AddNode();
  const Label& label = node.Add<Label>();
  auto& typewriter = node.Add<StringDisplayer>();
  const std::string text = "Здравствуйте, директор!";
  typewriter.Begin(text);
  // Nine letters take eighteen bytes in UTF-8, so counting bytes would show half of this or split
  // a letter.
  ASSERT_TRUE(game.Until([&] { return label.Text() == "Здравству"; }));
  // Refused at nine shown characters but obeyed at ten, where it completes the whole text.
  typewriter.Stop(true);
  EXPECT_FALSE(typewriter.IsFinish());

  typewriter.Pause();
  game.Wait(1);
  EXPECT_EQ(label.Text(), "Здравству");
  // Typing goes on with the next letter; the paused second must not be caught up.
  typewriter.Continue();
  ASSERT_TRUE(game.Until([&] { return label.Text() != "Здравству"; }));
  EXPECT_EQ(label.Text(), "Здравствуй");
  typewriter.Stop(true);
  EXPECT_TRUE(typewriter.IsFinish());
  EXPECT_EQ(label.Text(), text);
}

class PressTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Node& node = AddNode();
    node.Add<ButtonAnimator>();
    button = &node.Add<ButtonPressComponent>();
    // The letters stand for click, repeat and finish, so one string shows both the number and the
    // order of the triggers.
    button->OnSingleClickTrigger.Add(button, [this] { calls += 'c'; });
    button->OnLongPressRepeatTrigger.Add(button, [this] { calls += 'r'; });
    button->OnPressFinish.Add(button, [this] { calls += 'f'; });
  }

  // Holds the button for the given time and returns the letters written since the record was last
  // emptied, leaving it empty for the next press.
  std::string Press(double seconds, bool cancelled = false) {
    button->OnPointerDown({});
    game.Wait(seconds);
    button->OnPointerUp({.cancelled = cancelled});
    return std::exchange(calls, "");
  }

  ButtonPressComponent* button = nullptr;
  std::string calls;
};

TEST_F(PressTest, ShortPressesClickAndLongOnesRepeatEverFaster) {
  EXPECT_EQ(Press(0.2), "cf");
  // Too long for a click and too short for the first repeat, so the press just finishes.
  EXPECT_EQ(Press(0.3), "f");
  EXPECT_EQ(Press(0.1, true), "f");

  game.options.frameSeconds = 1.0 / 30;
  button->OnPointerDown({});
  // After five seconds repeats come faster than frames: four fall due within 1/30 s, and the
  // single step must deliver them all.
  game.Wait(5);
  calls.clear();
  game.Step();
  EXPECT_EQ(calls, "rrrr");
  button->OnPointerExit({});
  calls.clear();
  // After 0.6 s a fresh press has repeated once, which would be far more if the earlier speed were
  // kept.
  EXPECT_EQ(Press(0.6), "rf") << "each press starts slow again";

  button->interactable = false;
  EXPECT_EQ(Press(0.1), "");
}

TEST_F(PressTest, TheTutorialHoldsRepeatsBack) {
  struct Running : TutorialPort {
    bool Step1_IsFinish() override { return false; }
  };
  Provide<TutorialPort>(std::make_unique<Running>());
  // A second is past the time for a click, so with the repeats held back just the finish remains.
  EXPECT_EQ(Press(1), "f");
}

TEST_F(PressTest, AClickThatHidesTheButtonBuysOnce) {
  // Runs after the counting handler and hides the button in the middle of its own click. Hiding
  // ends a press as well, so the finish must not come twice.
  button->OnSingleClickTrigger.Add(button, [this] { button->SetActive(false); });
  EXPECT_EQ(Press(0.1), "cf");
}

TEST_F(PressTest, AButtonHiddenWhileItIsPressedEndsThePressWithoutBuying) {
  button->OnPointerDown({});
  game.Wait(0.1);
  // No pointer-up follows, so hiding has to finish the press itself. At 0.1 s a normal release
  // would have clicked.
  button->SetActive(false);
  EXPECT_EQ(calls, "f");
}

TEST_F(WidgetTest, AnEffectPlaysOnFreeImagesAndIsFoundAgainAfterAReload) {
  UIEffect& effect = scenes::AddBurstEffect(AddNode(), "Probe", AtCenter(100, 100));
  const auto shown = [&] {
    return std::ranges::count_if(effect.Images,
                                 [](auto& image) { return image->node().ActiveSelf(); });
  };
  // One call more than there are images, so the last one finds none free and must do no harm.
  for (std::size_t i = 0; i <= effect.Images.size(); ++i) UIEffect::PlayById("Probe");
  game.Wait(0.1);
  EXPECT_EQ(shown(), std::ssize(effect.Images));
  game.Wait(1);
  EXPECT_EQ(shown(), 0);

  ReloadScene();
  // The lookup by id must forget the old scene's effect, or the id would lead to a destroyed
  // object.
  EXPECT_EQ(UIEffect::GetInstance("Probe"), nullptr);
  const UIEffect& next = scenes::AddBurstEffect(AddNode(), "Probe", AtCenter(100, 100));
  EXPECT_EQ(UIEffect::GetInstance("Probe"), &next);
}

TEST_F(WidgetTest, QuickUpgradesFlashSideBySideAndLeaveNothingBehind) {
  UIUpgradeAnim& flash = scenes::AddUpgradeFlash(AddNode(), "Flash");
  flash.Play();
  game.Wait(0.05);
  // The second flash starts while the first still runs and must take another circle: the first is
  // then larger, being 0.05 s ahead.
  flash.Play();
  game.Wait(0.05);
  EXPECT_GT(flash.Circles[0]->node().Scale().x, flash.Circles[1]->node().Scale().x);
  EXPECT_GT(flash.Circles[1]->Alpha(), 0.5f);
  game.Wait(0.5);
  for (const Image* image : flash.node().GetAllInChildren<Image>()) EXPECT_EQ(image->Alpha(), 0);
}

TEST_F(WidgetTest, ATwoColumnListMovesOneRowPerPitchScrolled) {
  const auto area = scenes::AddScrollArea(AddNode({400, 1000}), "List", scenes::Inset());
  auto& list = area.view.node().Add<ReuseScrollView2>();
  list.scrollRect = area.view;
  list.Content = area.content;
  list.FirstItem = scenes::AddNode(area.content, "Cell", AtCenter(180, 180, -100));
  list.SecondItem = scenes::AddNode(area.content, "Cell", AtCenter(180, 180, 100));
  list.ItemTemplate = [](Node& cell) { cell.SetSize({180, 180}); };
  list.Gap = 20;
  list.updateActive = true;
  std::vector<int> filled;
  list.OnUpdateCell.Add(&list, [&](Node& cell, int index) {
    filled.push_back(index);
    // Cells of 180 and a gap of 20 make a pitch of 200. Even indexes stand left and odd ones
    // right, so index 5 is in row 2 at y 1890 - 400 = 1490.
    EXPECT_EQ(cell.AnchoredPosition(),
              (Vec2{index % 2 ? 100.0f : -100.0f, 1890.0f - index / 2 * 200}));
  });
  list.SetLine(20);
  list.Init();
  // Seven rows of two: the view of 1000 holds five, and two more are kept ready.
  EXPECT_EQ(filled.size(), 14);

  const auto scrollTo = [&](float y) {
    filled.clear();
    area.content.SetAnchoredPosition({0, y});
    game.Wait(0.1);
    return filled;
  };
  // Two rows have left at the top and are reused as rows 7 and 8. Scrolling back by 200 then
  // brings just row 1 back.
  EXPECT_THAT(scrollTo(410), ElementsAre(14, 15, 16, 17));
  EXPECT_THAT(scrollTo(210), ElementsAre(2, 3));
  filled.clear();
  // Refills every cell without moving one: rows 1 to 7 are loaded, which are indexes 2 to 15.
  list.UpdateCells();
  EXPECT_EQ(filled.front(), 2);
  EXPECT_EQ(filled.back(), 15);
}

TEST_F(WidgetTest, AOneColumnListNumbersItsRowsAsTheyComeIntoView) {
  const auto area = scenes::AddScrollArea(AddNode({400, 400}), "List", scenes::Inset());
  auto& list = area.view.node().Add<ReuseScrollView>();
  list.scrollRect = area.view;
  list.Content = area.content;
  list.ItemTemplate = [](Node& cell) {
    cell.SetSize({200, 200});
    cell.Add<Label>();
  };
  list.FirstItem = area.content.Instantiate(list.ItemTemplate);
  list.Num = 10;
  const auto numbersAt = [&](float y) {
    area.content.SetAnchoredPosition({0, y});
    game.Wait(0.1);
    std::string numbers;
    for (const auto& cell : list.items()) numbers += cell->Get<Label>()->Text();
    return numbers;
  };
  EXPECT_EQ(numbersAt(0), "0123");
  // The items keep their order while they are reused. Row 3 is still in view and keeps its cell,
  // and the three cells before it take rows 4 to 6.
  EXPECT_EQ(numbersAt(610), "4563");
  EXPECT_EQ(numbersAt(210), "4123");
}

// A row of items 200 apart in a view of 600.
class ItemRowTest : public WidgetTest {
 protected:
  static ScrollItemList& AddRow(int count) {
    Node& view = AddNode({600, 200});
    Node& row = view.AddChild();
    auto& list = row.Add<ScrollItemList>();
    list.scrollRect = view.Add<ScrollView>(row);
    // Off by default, so that a test can place the row by hand without the scroll view moving it.
    list.scrollRect->SetEnabled(false);
    list.content = row;
    list.ItemTemplate = [](Node& item) { item.SetSize({190, 190}); };
    // The list gets one item to start with, and generating fills it up to Num.
    list.gridList = {row.Instantiate(list.ItemTemplate)};
    list.IsVertial = false;
    list.Gap = 10;
    list.Num = count;
    list.GenerateScrollGridList();
    return list;
  }
};

TEST_F(ItemRowTest, ItemsGrowAsTheyNearTheCentre) {
  ScrollItemList& list = AddRow(5);
  list.enableScaleChange = true;
  list.centerItemPosX = list.gridList[2]->AnchoredPosition().x;
  const auto scalesAt = [&](float x) {
    list.content->SetAnchoredPosition({x, 0});
    game.Step();
    std::vector<float> scales;
    for (const auto& item : list.gridList) scales.push_back(item->Scale().x);
    return scales;
  };
  // The scale falls from 1.5 at the centre to 1 at 200 away. Moved by 100, two items are equally
  // near and both get 1.25.
  EXPECT_THAT(scalesAt(0), ElementsAre(1, 1, 1.5f, 1, 1));
  EXPECT_THAT(scalesAt(-100), ElementsAre(1, 1, 1.25f, 1.25f, 1));
}

TEST_F(ItemRowTest, AFlingEndsOnAnItemButARowAtRestStaysPut) {
  ScrollItemList& list = AddRow(41);
  list.enableSnap = true;
  ScrollView& view = *list.scrollRect;
  view.horizontal = true;
  view.SetEnabled(true);
  // Not a multiple of 200, so a snap that also acted on a resting row would move it.
  list.content->SetAnchoredPosition({-70, 0});
  game.Wait(2);
  EXPECT_EQ(list.content->AnchoredPosition().x, -70);

  view.OnBeginDrag({});
  // Ten frames at 7 units each give the row a speed to fling with when it is released.
  for (int frame = 1; frame <= 10; ++frame) {
    view.OnDrag({.position = {-7.0f * static_cast<float>(frame), 0}});
    game.Step();
  }
  view.OnEndDrag({});
  game.Wait(5);
  EXPECT_LT(list.content->AnchoredPosition().x, -70);
  // Items are 200 apart, so the remainder is the distance to the nearest resting place.
  EXPECT_NEAR(std::remainder(list.content->AnchoredPosition().x, 200), 0, 0.01);
}

TEST_F(ItemRowTest, ItGlidesNoFurtherThanItsEnds) {
  ScrollItemList& list = AddRow(1);
  const Node& row = list.node();
  // Seven items take 1400 in a view of 600, so the row can move 800 at most. Index 7 lies past the
  // last item and stops there, and index 3 is centred at 700 - 300 = 400. Three items just fit, so
  // the row does not move.
  const std::tuple<int, int, float> cases[] = {{7, 7, -800}, {7, 3, -400}, {7, 0, 0}, {3, 2, 0}};
  for (const auto& [count, index, x] : cases) {
    list.Num = count;
    list.GenerateScrollGridList();
    // Also checks that going from seven items to three removes the old ones.
    EXPECT_EQ(row.ChildCount(), count);
    list.MoveScroll(index);
    game.Wait(0.7);
    // The tolerance allows for a glide that has not quite settled.
    EXPECT_NEAR(row.AnchoredPosition().x, x, 8);
  }
}

TEST_F(WidgetTest, AnAmountRisesFadesAndStartsOverWhenPlayedAgain) {
  MoneyShowHelper& curves = *MoneyShowHelper::Instance();
  // Straight lines over two seconds, so halfway the alpha is 0.5 and the height is 5.
  curves.alphaCurve = {{0, 1}, {1, 0}};
  curves.posYCurve = {{0, 0}, {1, 10}};
  curves.animationLength = 2;
  Node& node = AddNode();
  auto& show = node.Add<MoneyShow>();
  auto& label = node.AddChild().Add<Label>();
  show.worldLabel = label;
  show.Play(1);
  game.Wait(1.5);
  // Played again before the first run is over. Without starting afresh, the next second would go
  // past the end.
  show.Play(1500);
  game.Wait(1);
  EXPECT_EQ(label.Text(), "+1.50K");
  EXPECT_NEAR(label.Alpha(), 0.5, 0.05);
  EXPECT_NEAR(label.node().LocalPosition().y, 5, 0.5);
  game.Wait(1.1);
  EXPECT_FALSE(node.ActiveSelf());
}

TEST_F(WidgetTest, TheIconStandsBetweenAGreyHeadAndAnOrangeTail) {
  Node& node = AddNode();
  const Label& label = node.Add<Label>();
  node.Add<SpriteText>().SetText("Fee", "12");
  EXPECT_EQ(label.Text(),
            "<color=#3F3F40>Fee<color=#FF832A><sprite=1><color=#FF832A>12<color=#FF832A>");
}

TEST_F(WidgetTest, ACircleFillsRestsAndStartsOver) {
  Node& node = AddNode();
  const Image& circle = node.Add<Image>();
  node.Add<CircleBarAnim>();
  // The waits add up to 1, 2.3 and 2.6 s. The fill grows by 0.5 a second and runs on past 1 as a
  // rest with the circle full; 0.1 at the end means a new round began at about 2.4 s.
  const std::pair<double, float> steps[] = {{1, 0.5f}, {1.3, 1.15f}, {0.3, 0.1f}};
  for (const auto& [seconds, fill] : steps) {
    game.Wait(seconds);
    EXPECT_NEAR(circle.material->GetFloat(Material::kFill), fill, 0.02);
  }
}

TEST_F(WidgetTest, TheCanvasKeepsItsHeightOnWideScreensAndItsWidthOnTallOnes) {
  const Node& canvas = Find("ShowsLayer");
  // Width over height is 0.75 here, so a height of 1600 leaves a width of 1200. The tall screen
  // below keeps 940 across and gets a height of about 2037.
  game.app().SetScreenSize({1536, 2048});
  game.Wait(0.1);
  EXPECT_NEAR(canvas.Size().y, 1600, 0.1);
  game.app().SetScreenSize({1080, 2340});
  game.Wait(0.1);
  EXPECT_NEAR(canvas.Size().x, 940, 0.1);
}

TEST_F(WidgetTest, ItSnowsOneMinuteInThree) {
  // Long frames keep the number of steps low over five simulated minutes.
  game.options.frameSeconds = 0.25;
  Node& node = AddNode();
  Image& snow = node.Add<Image>();
  node.Add<CanvasSnowSetting>().img = snow;
  // The waits add up to 1, 119, 127, 179, 187 and 307 s. Snow thus starts at about 120, stops at
  // about 180 and returns at about 300, and the checks leave the fades seven seconds to finish.
  const std::pair<double, float> steps[] = {{1, 0}, {118, 0}, {8, 1}, {52, 1}, {8, 0}, {120, 1}};
  for (const auto& [seconds, alpha] : steps) {
    game.Wait(seconds);
    EXPECT_EQ(snow.material->GetFloat(Material::kAlpha), alpha);
  }
}

TEST_F(WidgetTest, DecorationRunsOnlyInViewAndNotOnWeakDevices) {
  for (const int megabytes : {8192, 2048}) {
    game.options.device.memoryMegabytes = megabytes;
    // The memory size is set before the restart, so that the new start judges the device by it.
    game.Restart();
    Node& node = Camera::Main()->node().AddChild();
    node.Add<VisibilityNotifier>(Rect::Around({}, {1, 1}));
    auto& decoration = node.AddChild().Add<Component>();
    node.Add<ComponentVisible>().components = {&decoration};
    // Back into view at the end, because the decoration must be switched on again and not just
    // off.
    for (const float x : {0.0f, 100.0f, 0.0f}) {
      node.SetLocalPosition({x, 0});
      game.Wait(0.1);
      EXPECT_EQ(decoration.Enabled(), x == 0 && megabytes == 8192);
    }
  }
}

}  // namespace
}  // namespace foundation
