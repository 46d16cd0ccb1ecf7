/*
 * Shows the notice and sets a timer that closes it; Start writes the title and hides it.
 */
#include "store/show/buy_fail_panel.h"

#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "foundation/config/game_config.h"

namespace store {
namespace {

constexpr double kShownSeconds = 3;

}  // namespace

void BuyFailPanel::Start() {
  Title->SetText(foundation::GameConfig::GetTranslation("gem_lack_title"));
  Close();
}

void BuyFailPanel::Open() {
  canvas->SetEnabled(true);
  canvasGroup->SetAlpha(1);
  // Without this, the timer of an earlier Open would close the reopened notice too soon.
  closing_.Stop();
  closing_ = engine::CallLater(this, kShownSeconds, [this] { Close(); });
}

void BuyFailPanel::Close() {
  canvasGroup->SetAlpha(0);
  canvas->SetEnabled(false);
}

}  // namespace store
