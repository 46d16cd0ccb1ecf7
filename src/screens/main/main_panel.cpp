/*
 * Swaps the quest button's sprite and runs the bounce of the coin arrow. The arrow's looping tween
 * is kept in the view, so the controller can pause and restart it.
 */
#include "screens/main/main_panel.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace screens {
using namespace engine;

namespace {

constexpr float kArrowBounce = 5;
constexpr float kQuarterBounceSeconds = 0.14f;

}  // namespace

void MainPanel::SetQuestImg(bool finish) {
  QuestBtn->node().Get<Image>()->sprite = finish ? QuestBtnFinishImg : QuestBtnUnFinishImg;
}

// The rest height is read only when a new sequence is built. From y = 100 the arrow goes to 105,
// 95 and back to 100 in 0.56 seconds.
void MainPanel::PlayCoinArrowAnim() {
  if (!coinArrowAnimSequence_.IsActive()) {
    Node& arrow = CoinArrow->node();
    const float y = arrow.LocalPosition().y;
    coinArrowAnimSequence_ =
        Sequence(this)
            .Append(TweenLocalMoveY(arrow, y + kArrowBounce, kQuarterBounceSeconds))
            .Append(TweenLocalMoveY(arrow, y - kArrowBounce, 2 * kQuarterBounceSeconds))
            .Append(TweenLocalMoveY(arrow, y, kQuarterBounceSeconds))
            .SetLoops(Tween::kForever);
  }
  coinArrowAnimSequence_.Restart();
}

void MainPanel::PauseCoinArrowAnim() { coinArrowAnimSequence_.Pause(); }

}  // namespace screens
