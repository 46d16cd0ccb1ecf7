/*
 * Feeds pointer, wheel, key and text input to a canvas and checks which node answers and where the
 * layout puts things. Input is queued through the Input::Feed calls and takes effect as frames
 * run, so Drag and Tap step the app themselves. Buttons push their names onto the trace, which Tap
 * returns and empties. Points are given in screen pixels with y up, while node sizes and positions
 * are in interface units, so a drag of 60 pixels moves content by 120.
 */
#include <array>
#include <functional>
#include <utility>

#include "engine/engine_fixture.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/world/camera.h"
#include "engine/world/hit_box.h"

namespace engine {
namespace {

// The screen is 470 x 800, so an interface unit is half a pixel.
class InterfaceTest : public EngineFixture {
 protected:
  static constexpr Vec2 kCenter{235, 400};

  // A box that is given no position sits in the middle of its parent, so boxes added one after
  // another overlap, the later on top.
  static Node& AddBox(Node& parent, Vec2 size) {
    Node& node = parent.AddChild();
    node.SetSize(size);
    return node;
  }
  Button& AddButton(Node& parent, const char* name) {
    auto& button = AddBox(parent, {200, 100}).Add<Button>();
    button.onClick.Add(&button, [this, name] { trace.emplace_back(name); });
    return button;
  }
  // Its only button, to the right of the middle.
  void AddRowButton(Node& row) {
    // Clearing first lets a click handler call this again to replace the button with a new one.
    row.DestroyChildren();
    AddButton(row, "upgrade").node().SetAnchoredPosition({200, 0});
  }
  // The press gets a frame of its own before the first move, and the last move and the release
  // share the final frame. A drag thus takes 11 frames, and 60 pixels go by at 6 a frame.
  void Drag(Vec2 from, Vec2 to, int pointer = kMousePointer) {
    constexpr int kMoves = 10;
    Input::FeedPointerDown(pointer, from);
    for (int i = 1; i <= kMoves; ++i) {
      Step();
      Input::FeedPointerMove(pointer, Lerp(from, to, static_cast<float>(i) / kMoves));
    }
    Input::FeedPointerUp(pointer, to);
    Step();
  }
  // A drag that goes nowhere. The result also holds whatever was traced earlier and not yet taken.
  std::string Tap(Vec2 point, int pointer = kMousePointer) {
    Drag(point, point, pointer);
    return TakeTrace();
  }

  Node& canvas = Scenes::Root().Instantiate([](Node& node) {
    node.Add<Canvas>();
    node.Add<CanvasScaler>(Vec2{940, 1600});
  });
};

TEST_F(InterfaceTest, TheReferenceScreenAlwaysFitsAndAnchorsFollowTheEdges) {
  Node& corner = AddBox(canvas, {100, 100});
  corner.SetAnchor({1, 1});
  corner.SetPivot({1, 1});
  // The smaller ratio sets the scale: 470/940 is 0.5 against 1100/1600, and 800/1600 is 0.5
  // against 600/940. Either way 100 units are 50 pixels.
  for (const Vec2 screen : {Vec2{470, 1100}, Vec2{600, 800}}) {
    app.SetScreenSize(screen);
    EXPECT_EQ(ScreenRectOf(corner), (Rect{screen - Vec2{50, 50}, screen}));
  }
}

TEST_F(InterfaceTest, TheTopmostShownThingTakesTheTap) {
  Scenes::Root().AddChild().Add<Camera>();
  Node& building = Scenes::Root().AddChild();
  building.Add<HitBox>(Rect::Around({}, {2, 2}));
  Button& back = AddButton(canvas, "back");
  Node& panel = AddBox(canvas, {600, 600});
  auto& panelCanvas = panel.Add<Canvas>();
  panel.Add<Image>();
  Button& front = AddButton(panel, "front");
  // A picture on top of the button, without a handler of its own: the tap must pass up to its
  // parent.
  AddBox(front.node(), {50, 50}).Add<Image>();

  EXPECT_EQ(Tap(kCenter), "front");
  EXPECT_EQ(Tap(kCenter, 3), "front");
  // The button reaches 25 pixels above the middle, so this release lands outside it and is no
  // click.
  Drag(kCenter, kCenter + Vec2{0, 100});
  EXPECT_EQ(TakeTrace(), "");
  // A disabled button still takes the tap rather than letting it through to "back"; once it is
  // hidden, the panel's image does the same.
  front.interactable = false;
  EXPECT_EQ(Tap(kCenter), "");
  front.SetActive(false);
  EXPECT_EQ(Tap(kCenter), "");
  // Turning off the nested canvas takes all that it holds out of the way, with no frame needed in
  // between.
  panelCanvas.SetEnabled(false);
  EXPECT_EQ(Tap(kCenter), "back");
  EXPECT_TRUE(Input::DidMousePressBeginOverUi());
  back.node().Destroy();
  EXPECT_EQ(Input::NodeAt(kCenter), &building);
}

// Press and release arrive before the same frame. The release is held over to the next one, so
// that code polling the held state does not miss the click.
TEST_F(InterfaceTest, AClickWithinOneFrameIsStillSeenHeld) {
  Input::FeedPointerDown(kMousePointer, kCenter);
  Input::FeedPointerUp(kMousePointer, kCenter);
  Step();
  EXPECT_TRUE(Input::WasMousePressed() && Input::IsMouseHeld());
  Step();
  EXPECT_TRUE(Input::WasMouseReleased());
}

TEST_F(InterfaceTest, AListScrollsByDragFlingAndWheelWithoutClickingItsRows) {
  Node& view = AddBox(canvas, {200, 300});
  view.Add<Mask>();
  Node& content = view.AddChild();
  content.SetAnchor({0.5f, 1});
  content.SetPivot({0.5f, 1});
  content.Add<GridLayout>(Vec2{200, 100}, 1).fitHeight = true;
  auto& scroll = view.Add<ScrollView>(content);
  for (int i = 0; i < 29; ++i) AddButton(content, i == 1 ? "second" : "row");
  Button& last = AddButton(content, "last");
  // The layout must run before the tap, since it places the rows and gives the content its height.
  Step();
  // The view spans y 325 to 475 and a row is 50 pixels high, so the second row covers 375 to 425.
  // The point 100 lower lies on the fourth row, below the view's edge.
  EXPECT_EQ(Tap(kCenter), "second");
  EXPECT_EQ(Tap(kCenter - Vec2{0, 100}), "") << "masked rows take no taps";

  Drag(kCenter, kCenter + Vec2{0, 60});
  const float released = content.AnchoredPosition().y;
  Pass(5);
  EXPECT_EQ(TakeTrace(), "");
  // Beyond the drag itself, the fling must carry the list at least 100 units further and then come
  // to a full stop.
  EXPECT_GT(content.AnchoredPosition().y, released + 100);
  EXPECT_EQ(scroll.Velocity(), Vec2{});

  Input::FeedWheel(kCenter, 100);
  Step();
  // 1 is the top of the list, where the content's anchored y is 0. Pulling down from there makes
  // it negative, and letting go springs it back.
  EXPECT_EQ(scroll.NormalizedPosition().y, 1);
  Drag(kCenter, kCenter - Vec2{0, 60});
  EXPECT_LT(content.AnchoredPosition().y, -10);
  Pass(2);
  EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.1);

  // The last row can come no higher than the bottom of the view, 325 to 375, hence the tap 50
  // below the middle.
  scroll.Reveal(last.node());
  EXPECT_EQ(Tap(kCenter - Vec2{0, 50}), "last");
}

// Two fingers land together on a panel whose build button remakes its row, or hides and shows it.
// The other finger's release finds nothing that it pressed, not even the same button shown again.
TEST_F(InterfaceTest, AFingerOnARowThatWasRemadeLetsGoOfNothing) {
  const std::pair<const char*, std::function<void(Node&)>> remakes[] = {
      {"anew", [this](Node& row) { AddRowButton(row); }},
      {"hidden and shown",
       [](Node& row) {
         row.SetActive(false);
         row.SetActive(true);
       }},
  };
  for (const auto& [how, remake] : remakes) {
    SCOPED_TRACE(how);
    Node& panel = AddBox(canvas, {940, 400});
    Button& build = AddButton(panel, "build");
    build.node().SetAnchoredPosition({-200, 0});
    Node& row = AddBox(panel, {940, 400});
    AddRowButton(row);
    // Runs after the listener that traces "build". The captured references stay valid because the
    // panel is destroyed before the iteration ends.
    build.onClick.Add(&build, [&] { remake(row); });

    const std::array fingers{kCenter - Vec2{100, 0}, kCenter + Vec2{100, 0}};
    // Both presses fall in one frame and both releases in another, finger 0 first, so the row is
    // remade while finger 1's release is still to be handled.
    for (int finger = 0; finger < 2; ++finger) Input::FeedPointerDown(finger, fingers.at(finger));
    Step();
    for (int finger = 0; finger < 2; ++finger) Input::FeedPointerUp(finger, fingers.at(finger));
    Step();
    EXPECT_EQ(TakeTrace(), "build");
    EXPECT_EQ(Tap(fingers[1]), "upgrade") << "the row is whole again";
    panel.Destroy();
  }
}

TEST_F(InterfaceTest, NestedStacksCloseUpWhenAChildIsHidden) {
  using Direction = StackLayout::Direction;
  Node& column = AddBox(canvas, {100, 0});
  column.Add<StackLayout>(Direction::Vertical, 10.0f).fitHeight = true;
  Node& inner = AddBox(column, {100, 0});
  inner.Add<StackLayout>(Direction::Vertical).fitHeight = true;
  Node& hidden = AddBox(inner, {100, 40});
  AddBox(inner, {100, 60});
  Node& footer = AddBox(column, {100, 30});
  Step();
  // The inner stack is 40 + 60 = 100 high, and with the gap of 10 and the footer of 30 the column
  // is 140. One frame must settle both levels, the inner size before the outer.
  EXPECT_EQ(column.Size().y, 140);
  hidden.SetActive(false);
  Step();
  EXPECT_EQ(column.Size().y, 100);
  // The column is now 60 + 10 + 30 = 100 high and measured from its middle: the footer runs from
  // -20 to -50, so its centre is at -35.
  EXPECT_EQ(footer.LocalPosition().y, -35);
}

TEST_F(InterfaceTest, ATextFieldEditsWholeCharactersUpToItsLimit) {
  Node& node = AddBox(canvas, {400, 100});
  auto& field = node.Add<TextField>(node.Add<Label>());
  field.characterLimit = 3;
  // Nothing has the focus before the tap, so this text is dropped.
  Input::FeedText("unheard");
  Tap(kCenter);
  // The limit counts characters, not bytes: "aжあ" fits and "b" is refused. Two backspaces then
  // leave "a"; had "b" been let in, "aж" would remain.
  Input::FeedText("aжあb");
  Input::FeedKey(Key::Backspace);
  Input::FeedKey(Key::Backspace);
  Input::FeedText("é");
  Step(4);
  EXPECT_EQ(field.Text(), "aé");
}

}  // namespace
}  // namespace engine
