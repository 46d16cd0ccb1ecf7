/*
 * Draws the platform's dialogs with the kit, one at a time. KitDialogs passes requests on to
 * DialogQueue, which lives on a persistent layer and keeps the dialog on screen at the front of
 * its queue. A button, the back key and submitting the text field all end in Close, which removes
 * the dialog, opens the next one and then calls back with the answer.
 */
#include "scenes/services/kit_dialogs.h"

#include <deque>
#include <memory>

#include "engine/animation/tween.h"
#include "engine/core/state.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "foundation/config/game_config.h"
#include "foundation/sound/sound_controller.h"
#include "platform/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "scenes/layers.h"
#include "scenes/services/text_box.h"

namespace scenes {
using namespace engine;
using platform::DialogButton;
using platform::DialogRequest;

namespace {

constexpr float kGap = 24;
// The height that the window needs beyond its content, added once the content has been measured.
constexpr float kWindowMargins = 124;
constexpr float kMarkHeight = 60;
constexpr float kTallestText = 560;
constexpr float kRowHeight = 104;
constexpr float kWidestButton = 330;
constexpr float kPopSeconds = 0.2f;

std::string Translate(const platform::DialogText& text) {
  return foundation::GameConfig::GetTranslation(text.key, text.arguments);
}

Hue HueOf(DialogButton::Style style) {
  if (style == DialogButton::Style::Accept) return Hue::Green;
  return style == DialogButton::Style::Refuse ? Hue::Red : Hue::Blue;
}

void AddStandInMark(Node& body, float top) {
  Node& mark = AddRow(body, "StandInMark", AcrossTop(top, kMarkHeight), kLilac);
  AddIcon(mark, "Icon", AtLeft(14, 44, 44), "ui/icons/info");
  AddCaption(mark, "StandIn", Inset(68, 0, 20, 0), NoteText().Bold().Colored(kPlum),
             "dialog_stand_in");
}

// Answers the height that the text takes.
float AddText(Node& body, float top, std::string text) {
  // The label first gets the tallest box, so the text wraps at its final width before it is
  // measured. A preferred height of 100 gives 124 with the gap; 600 is held at 560.
  Label& label = AddLabel(body, "Text", AcrossTop(top, kTallestText, 12),
                          NoteText(30).Colored(kInk).Wrapped(), std::move(text));
  const float height = std::min(label.PreferredSize().y + kGap, kTallestText);
  PutInBox(label.node(), AcrossTop(top, height, 12));
  return height;
}

// Shows the waiting dialogs one after another.
class DialogQueue : public Component {
 public:
  // Close doesn't reset open_, so this test relies on the handle turning empty when its node is
  // destroyed.
  void Add(DialogRequest request, platform::Dialogs::Callback answer) {
    waiting_.push_back({std::move(request), std::move(answer)});
    if (!open_) OpenNext();
  }

  void Update() override {
    // Back counts as the last button, so a request needs at least one, and the last should be the
    // harmless choice. The key is taken only while a dialog is open; otherwise it is left for
    // others.
    if (open_ && Input::TakeKey(Key::Back)) Close(waiting_.front().request.buttons.back().name);
  }

 private:
  struct Waiting {
    DialogRequest request;
    platform::Dialogs::Callback answer;
  };

  void OpenNext() {
    // The reference stays good during the build: a deque keeps its elements in place when others
    // are pushed at its end.
    const DialogRequest& request = waiting_.front().request;
    open_ = node().Instantiate([&](Node& dialog) { Build(dialog, request); }, request.name);
    if (field_) field_->Focus();
  }

  // Stacks the parts from the top down and sizes the window last, which is why it starts with
  // height 0. With a mark, text of height 124 and a field, top goes 72, 208, 336, and the window
  // becomes 336 + 104 + 124 = 564 high.
  void Build(Node& dialog, const DialogRequest& request) {
    dialog.Stretch();
    AddImage(dialog, "Dim", Inset(), "", kInk.WithAlpha(0.6f));
    const PanelWindow window = AddWindow(dialog, 0, {.closable = false});
    window.title.SetText(Translate(request.title));
    float top = 0;
    if (request.standIn) {
      AddStandInMark(window.body, top);
      top += kMarkHeight + kGap / 2;
    }
    top += AddText(window.body, top, Translate(request.text)) + kGap / 2;
    if (request.fieldHint) {
      field_ = AddTextBox(window.body, "Field", AcrossTop(top, kRowHeight),
                          Translate(*request.fieldHint));
      // Submitting the field counts as pressing the first button.
      field_->onSubmit.Add(this, [this, first = request.buttons.front().name] { Close(first); });
      top += kRowHeight + kGap;
    }
    AddButtons(window.body, request.buttons);
    window.frame.SetSize({kWindowWidth, top + kRowHeight + kWindowMargins});
    window.frame.SetScale(0.8f);
    // Unscaled time lets the dialog pop up even when the game's clock is stopped.
    TweenScale(window.frame, 1, kPopSeconds).SetEase(Ease::OutBack).SetUnscaled();
  }

  void AddButtons(Node& body, const std::vector<DialogButton>& buttons) {
    const auto count = static_cast<float>(buttons.size());
    // Buttons shrink to fit the body once they can't all be 330 wide. The first offset centres the
    // group: two buttons of 330 sit at -177 and 177, and a single one at 0.
    const float width = std::min(kWidestButton, (kBodyWidth - kGap * (count - 1)) / count);
    float dx = -(width + kGap) * (count - 1) / 2;
    for (const DialogButton& button : buttons) {
      const TextButton added =
          AddButton(body, button.name, AtBottom(0, width, kRowHeight, dx), HueOf(button.style));
      added.label.SetText(Translate(button.label));
      added.button.onClick.Add(this, [this, name = button.name] { Close(name); });
      dx += width + kGap;
    }
  }

  // The name comes by value because the caller's string belongs to the request or the button, and
  // both go away here. The field's text and the callback are likewise taken out before the pop and
  // the destruction. The callback runs last, when the queue is in order again, so it may ask for
  // another dialog; that one lines up behind any already waiting.
  void Close(std::string button) {
    const platform::DialogAnswer answer{std::move(button), field_ ? field_->Text() : ""};
    const auto callback = std::move(waiting_.front().answer);
    foundation::PlaySFX(foundation::SFXType::button);
    waiting_.pop_front();
    open_->Destroy();
    if (!waiting_.empty()) OpenNext();
    callback(answer);
  }

  // The first is the one on the screen.
  std::deque<Waiting> waiting_;
  Handle<Node> open_;
  // Set only for requests with a hint. For the others it has to have gone empty along with the
  // earlier dialog's node.
  Handle<TextField> field_;
};

class KitDialogs : public platform::Dialogs {
 public:
  explicit KitDialogs(DialogQueue& queue) : queue_(queue) {}

  void Show(DialogRequest request, Callback answer) override {
    queue_->Add(std::move(request), std::move(answer));
  }

 private:
  // A handle only, since the queue belongs to the layer's node.
  Handle<DialogQueue> queue_;
};

}  // namespace

void InstallDialogs() {
  Node& layer = AddLayer(Scenes::Persistent(), Layer::System);
  ++layer.Get<Canvas>()->sortingOrder;  // Over an ad, too.
  Provide<platform::Dialogs>(std::make_unique<KitDialogs>(layer.Add<DialogQueue>()));
}

}  // namespace scenes
