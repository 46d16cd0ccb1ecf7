/*
 * Opens and closes the feedback window, saves the message as a text file and adds a picture of the
 * game if the tick is shown. Awake connects the text field and the buttons to the other methods. A
 * successful Send goes through Hide, so listeners hear OnClosed before OnSent, and the dialog
 * comes last.
 */
#include "platform/feedback/feedback_form.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/core/log.h"
#include "engine/draw/picture.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "platform/dialogs/dialogs.h"
#include "platform/files/player_folder.h"

namespace platform {
namespace {

std::string UnusedName() {
  // Takes the lowest number that has no text file, so gaps are filled: with 1 and 3 present, the
  // name is "feedback-2".
  for (int number = 1;; ++number) {
    std::string name = fmt::format("feedback-{}", number);
    if (!std::filesystem::exists(Folder().PathOf(name + ".txt"))) return name;
  }
}

void Tell(DialogText text) {
  ShowDialog(Notice("FeedbackDialog", {"feedback_title"}, std::move(text)));
}

}  // namespace

void FeedbackForm::Awake() {
  Window->SetActive(false);
  Message->onValueChanged.Add(this, &FeedbackForm::RefreshSendBtn);
  ScreenShotBtn->onClick.Add(this,
                             [this] { ScreenShotTick->SetActive(!ScreenShotTick->ActiveSelf()); });
  SendBtn->onClick.Add(this, &FeedbackForm::Send);
  CloseBtn->onClick.Add(this, &FeedbackForm::Hide);
}

void FeedbackForm::Update() {
  if (Window->ActiveSelf() && engine::Input::TakeKey(engine::Key::Back)) Hide();
}

void FeedbackForm::Show() {
  // Showing an open form again neither moves the focus nor raises OnOpened.
  if (Window->ActiveSelf()) return;
  Window->SetActive(true);
  Message->Focus();
  RefreshSendBtn();
  OnOpened()();
}

void FeedbackForm::Hide() {
  if (!Window->ActiveSelf()) return;
  Window->SetActive(false);
  OnClosed()();
}

void FeedbackForm::Send() {
  const std::string name = UnusedName();
  try {
    Folder().Write(name + ".txt", AsBytes(Message->Text() + '\n'));
  } catch (const std::system_error& error) {
    // The form stays open, so that the player's words are not lost.
    engine::Log::Error("The feedback could not be saved: {}", error.what());
    return Tell({"feedback_failed"});
  }
  // Cleared only after Write has returned, since a failed save must keep the message.
  Message->SetText("");
  Hide();  // First, so that the picture shows the game.
  // A missing picture is only logged: the text is already stored, so OnSent and the dialog still
  // follow.
  if (ScreenShotTick->ActiveSelf() && !engine::SavePicture(Folder().PathOf(name + ".png"))) {
    engine::Log::Error("The feedback's picture could not be saved");
  }
  OnSent()();
  Tell({"feedback_saved", {Folder().PathOf(name + ".txt").string()}});
}

void FeedbackForm::RefreshSendBtn() {
  SendBtn->interactable = Message->Text().find_first_not_of(" \n") != std::string::npos;
}

}  // namespace platform
