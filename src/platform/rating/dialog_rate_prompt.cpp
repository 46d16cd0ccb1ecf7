/*
 * Good moments raise a saved counter, and that counter together with a saved stage decides whether
 * a call to show the prompt opens a dialog. The stage becomes postponed as the dialog opens, and
 * settled on any answer but "later".
 */
#include "platform/rating/dialog_rate_prompt.h"

#include "platform/deployment.h"
#include "platform/device/device.h"
#include "platform/prefs/key_value_store.h"

namespace platform {
namespace {

constexpr char kEventsKey[] = "NrOfEvents";  // Counted since the prompt last showed.
constexpr char kStageKey[] = "FirstShow";
enum Stage { NeverAsked = 0, Postponed = 1, Settled = 2 };

constexpr int kEventsBeforeAskingAgain = 4;

constexpr char kRate[] = "Rate";
constexpr char kNever[] = "Never";
constexpr char kLater[] = "Later";

}  // namespace

void DialogRatePrompt::IncreaseCustomEvents() {
  Prefs().SetInt(kEventsKey, Prefs().GetInt(kEventsKey) + 1);
}

void DialogRatePrompt::ShowRatePopup() {
  const int stage = Prefs().GetInt(kStageKey, NeverAsked);
  // One event is enough for the first prompt. After that four are needed, counted from zero again,
  // so with three saved the call returns without a dialog.
  const int eventsNeeded = stage == NeverAsked ? 1 : kEventsBeforeAskingAgain;
  if (stage == Settled || askedThisRun_ || Prefs().GetInt(kEventsKey) < eventsNeeded) return;
  askedThisRun_ = true;
  Prefs().SetInt(kEventsKey, 0);
  // Set before the answer is known, so a dialog left unanswered counts as "later".
  Prefs().SetInt(kStageKey, Postponed);
  ShowDialog({.name = "RateDialog",
              .title = {"rate_title"},
              .text = {"rate_desc"},
              .buttons = {{kRate, {"rate_now"}, DialogButton::Style::Accept},
                          {kNever, {"rate_never"}, DialogButton::Style::Refuse},
                          {kLater, {"rate_later"}}}},
             {this, &DialogRatePrompt::OnAnswer});
}

void DialogRatePrompt::OnAnswer(const DialogAnswer& answer) {
  if (answer.button == kLater) return;
  Prefs().SetInt(kStageKey, Settled);
  Prefs().Flush();
  if (answer.button == kRate) ThisDevice().OpenUrl(Deployment().store_page_url);
}

}  // namespace platform
