/*
 * Runs one dialogue at a time in the tutorial's box and calls back when it closes. ShowDialogue
 * starts the count and shows the first line, and OnClickDialogue then decides what each tap does.
 * The line index is not reset between dialogues, so the order and the sizes of the ShowDialogue
 * calls decide which lines are said.
 */
#include "screens/tutorial/guide_dialogue.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/config/game_config.h"
#include "foundation/widgets/string_displayer.h"
#include "screens/tutorial/user_guide_panel.h"
#include "services/update/force_update_controller.h"

namespace screens {

GuideDialogue::GuideDialogue(UserGuidePanel& view) : view_(view) {
  view.BigButton->onClick.Add(this, &GuideDialogue::OnClickDialogue);
}

void GuideDialogue::ShowDialogue(int showTextNum, OnShowDialogFinishDelegate call) {
  hasShowTextNum_ = 0;
  needToShowTextNum_ = showTextNum;
  view_->BlockClickMask->SetActive(true);
  view_->Dialog->SetActive(true);
  ShowNextText();
  // An empty callback isn't queued, so HideDialogue never takes one out to call.
  if (call) onShowDialogFinishQueue_.push(std::move(call));
}

void GuideDialogue::OnClickDialogue() {
  if (services::ForceUpdateController::isNeedToUpdate()) return;
  // For a dialogue of two lines, the first is shown at once and the count is 1. A tap after it has
  // typed out finds 1 < 2 and shows the second; the next tap finds 2 < 2 false and closes. A tap
  // during typing only completes the line and leaves the count alone.
  if (!view_->mStringDisplayer->IsFinish()) {
    view_->mStringDisplayer->Stop(true);
  } else if (hasShowTextNum_ < needToShowTextNum_) {
    ShowNextText();
  } else {
    hasShowTextNum_ = needToShowTextNum_ = 0;
    HideDialogue();
  }
}

void GuideDialogue::HideDialogue() {
  view_->Dialog->SetActive(false);
  if (onShowDialogFinishQueue_.empty()) return;
  // The callback is taken off the queue before it runs, and the box is already hidden. It may
  // therefore open the next dialogue, which shows the box again and queues its own callback.
  const OnShowDialogFinishDelegate call = std::move(onShowDialogFinishQueue_.front());
  onShowDialogFinishQueue_.pop();
  call();
}

bool GuideDialogue::IsOpen() const { return view_->Dialog->ActiveSelf(); }

void GuideDialogue::ShowNextText() {
  // The index starts at -1, so the first line is entry 0. Asking for more lines than the list
  // holds makes at() throw.
  ++currentDialogIndex;
  ++hasShowTextNum_;
  view_->Content->SetText("");
  view_->mStringDisplayer->Begin(
      foundation::GameConfig::GetTranslation(UserGuideDialogKeys.at(currentDialogIndex)));
}

}  // namespace screens
