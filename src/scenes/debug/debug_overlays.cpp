/*
 * Builds the developers' overlays: a log and a notes drawer, each opened by its tab, and a window
 * with a token field. BuildDebugObject makes the window at once but only hands BuildConsole to the
 * log manager as a template. When that template is built it also creates the notes view, so the
 * two tabs come together. The drawers share their layout and scrolling text, and the helpers at
 * the end serve other screens as well.
 */
#include "scenes/debug/debug_overlays.h"

#include <algorithm>

#include "platform/console/debug_console.h"
#include "scenes/kit/kit.h"
#include "scenes/layers.h"
#include "scenes/services/text_box.h"
#include "screens/debug/canvas_debug.h"
#include "screens/debug/debug_view.h"
#include "screens/debug/inner_log_manager.h"
#include "screens/main/main_panel_buttons.h"

namespace scenes {
using namespace engine;

namespace {

// The dialogs of outside services are one step over the last layer.
constexpr int kDeveloperOrder = kLayerCount + 1;
constexpr float kTabWidth = 130;
// The tabs stand at -70 and 70 and are 130 wide, which leaves 10 between them.
constexpr float kTabOffset = 70;
// The tabs sit between the main screen's side columns, over its dock.
constexpr float kTabBottom = 190;
constexpr int kTokenCharacters = 400;

// Keeps a scroll area's content as high as the label that fills it, with the last line in view.
class FollowText : public Component {
 public:
  FollowText(ScrollView& view, Label& label) : view_(view), label_(label) {}

  // Compares the text on each update and measures it only after a change. As the remembered text
  // starts empty, an empty label leaves the content alone.
  void Update() override {
    if (shown_ == label_->Text()) return;
    shown_ = label_->Text();
    Node& content = *view_->content;
    // Never lower than the view: in a view 500 high, a text of 300 gets a content of 500 and a
    // text of 800 one of 800.
    const float height = std::max(label_->PreferredSize().y, view_->node().Size().y);
    content.SetSize({content.Size().x, height});
    // 0 is the lower end. During a drag the reader keeps the place, and the view goes back to the
    // end with the next change of text after it.
    if (!view_->IsDragging()) view_->SetVerticalNormalizedPosition(0);
  }

 private:
  Handle<ScrollView> view_;
  Handle<Label> label_;
  std::string shown_;
};

Label& AddScrollingText(Node& pane, std::string name) {
  const ScrollList area = AddScrollArea(pane, "Scroll", Inset(20));
  TextLook look = NoteText(kSmallestText).Left().Top().Wrapped().Colored(kCream);
  look.style.minSize = 0;
  // Text from outside may hold angle brackets, which must appear as written and not be taken for
  // markup.
  look.style.richText = false;
  // The label fills the content, so it wraps at the content's width and gets its height from
  // FollowText.
  Label& label = AddLabel(area.content, std::move(name), Inset(), look);
  pane.Add<FollowText>(area.view, label);
  return label;
}

Node& AddDarkPane(Node& parent, const Box& box) {
  return AddRow(parent, "Pane", box, kInk.WithAlpha(0.94f));
}

// Closed at first. It holds a pane under a row of buttons.
Node& AddDrawer(Node& layer) {
  // Starts 96 above the foot of the tabs, at 190 + 96 = 286, so that an open drawer leaves them
  // free to be tapped.
  Node& drawer = AddNode(layer, "View", AcrossBottom(kTabBottom + 96, 900, 16));
  drawer.SetActive(false);
  return drawer;
}

// The 96 at the top hold the row of buttons, which are 88 high, and a gap of 8.
Box DrawerPane() { return Inset(0, 96, 0, 0); }

// `right` is the distance from the drawer's right edge. Buttons are 180 wide, so the second one at
// 192 leaves a gap of 12.
Button& AddDrawerButton(Node& drawer, std::string name, std::string_view text, float right = 0) {
  return AddDeveloperButton(drawer, std::move(name), AtTopRight(right, 0, 180, 88), text).button;
}

Button& AddTab(Node& layer, std::string_view text, float dx) {
  const Box box = AtBottom(kTabBottom, kTabWidth, kSmallestTap, dx);
  return AddDeveloperButton(layer, "ShowBtn", box, text, Hue::Plum).button;
}

void BuildConsole(Node& node) {
  Node& layer = AddDeveloperLayer(node);
  Node& drawer = AddDrawer(layer);
  // On the layer, so that it collects lines while the drawer is closed.
  auto& console = layer.Add<platform::DebugConsole>();
  console.Lines = AddScrollingText(AddDarkPane(drawer, DrawerPane()), "Lines");
  // `drawer` is a reference, so the capture means the node itself and holds after this function
  // returns, for as long as the node lives.
  AddTab(layer, "Log", -kTabOffset).onClick.Add(&drawer, [&drawer] {
    drawer.SetActive(!drawer.ActiveSelf());
  });
  AddDrawerButton(drawer, "ClearBtn", "Clear")
      .onClick.Add(&console, &platform::DebugConsole::Clear);
  AddDrawerButton(drawer, "TokenBtn", "Token", 192).onClick.Add(&drawer, [&drawer] {
    drawer.SetActive(false);
    screens::MainPanelButtons::OnClickFCMBtn();
  });
  // The notes view hangs under the console's node and so lives and goes with it.
  node.Instantiate(BuildDebugView);
}

void BuildCanvasDebug(Node& node) {
  auto& view = node.Add<screens::CanvasDebug>();
  Node& layer = AddDeveloperLayer(node);
  AddShade(layer);
  const PanelWindow window = AddWindow(layer, 640);
  window.title.SetText("Debug");
  view.CloseBtn = window.close;
  view.status = AddLabel(window.body, "status", AcrossTop(0, 70), InkText(), "no token yet");
  view.TokenInputField =
      AddTextBox(window.body, "TokenInputField", Inset(0, 90, 0, 0), "token", true);
  view.TokenInputField->characterLimit = kTokenCharacters;
}

}  // namespace

void BuildDebugObject(Node& node) {
  // The name is set by the builder itself, so that the object has it however it is created.
  node.SetName("Debug");
  // Only stores the function; nothing of the console is built by this line.
  node.Add<screens::InnerLogManager>().InnerLogTemplate = BuildConsole;
  node.Instantiate(BuildCanvasDebug, "CanvasDebug");
}

void BuildDebugView(Node& node) {
  node.SetName("DebugView");
  auto& view = node.Add<screens::DebugView>();
  Node& layer = AddDeveloperLayer(node);
  view.View = AddDrawer(layer);
  view.DebugText = AddScrollingText(AddDarkPane(*view.View, DrawerPane()), "DebugText");
  // Unlike the log's tab, this one gets no click handler here; the view is just given the tab, the
  // drawer and the clear button.
  view.ShowBtn = AddTab(layer, "Notes", kTabOffset);
  view.ClearBtn = AddDrawerButton(*view.View, "ClearBtn", "Clear");
}

Node& AddDeveloperLayer(Node& parent) {
  Node& layer = AddLayer(parent, Layer::System);
  layer.SetName("DeveloperLayer");
  // Has to come after AddLayer, as it replaces the order the canvas got as a system layer.
  layer.Get<Canvas>()->sortingOrder = kDeveloperOrder;
  return layer;
}

TextButton AddDeveloperButton(Node& parent, std::string name, const Box& box, std::string_view text,
                              Hue hue) {
  const TextButton made = AddButton(parent, std::move(name), box, hue);
  // The label belongs to the button just made, so changing its size affects this button and not
  // the common look.
  made.label.style.size = 28;
  made.label.SetText(text);
  return made;
}

// Has no drawer or tab: the pane shows at once, and the console sits on the pane itself, so both
// share one lifetime.
platform::DebugConsole& AddLogPane(Node& parent, const Box& box) {
  Node& pane = AddDarkPane(parent, box);
  auto& console = pane.Add<platform::DebugConsole>();
  console.Lines = AddScrollingText(pane, "Lines");
  return console;
}

}  // namespace scenes
