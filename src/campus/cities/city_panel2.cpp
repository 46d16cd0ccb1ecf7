/*
 * Draws the city map for its controller: the looks of the items, the scroll position, and the dots
 * of the paths. SetYPos works out the lower scroll limit, and LateUpdate keeps the map within both
 * limits after any drag. DotsTurnRedAnim starts a timer that Update turns into red dots through
 * ChangeDots.
 */
#include "campus/cities/city_panel2.h"

#include <fmt/core.h>

#include <algorithm>

#include "campus/cities/city_detail_window.h"
#include "campus/cities/city_factor_text.h"
#include "campus/cities/city_panel2_item.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "foundation/config/game_config.h"

namespace campus {

using namespace engine;
using foundation::GameConfig;

namespace {

void SetAnchoredY(Node& node, float y) { node.SetAnchoredPosition({node.AnchoredPosition().x, y}); }

}  // namespace

void CityPanel2::Start() {
  for (int index = 0; index < std::ssize(items); ++index) {
    items[index]->CityIcon->sprite = GetCityIconSprite(index);
    items[index]->PopText->SetText(GameConfig::GetTranslation("city_here"));
  }
  cityDetailWindow->InitUI();
}

void CityPanel2::SetFactor(int index, std::string_view factor) {
  items.at(index)->cityFactorText->SetText(GameConfig::GetTranslation("city_times"),
                                           fmt::format("x{0}", factor), "");
}

void CityPanel2::SetHasSold(int index) { items.at(index)->SetHasSold(); }
void CityPanel2::SetCurrentUsing(int index) { items.at(index)->SetCurrentUsing(); }
void CityPanel2::SetNextCanUnlock(int index) { items.at(index)->SetNextCanUnlock(); }
void CityPanel2::SetCannotUnlock(int index) { items.at(index)->SetCannotUnlock(); }

void CityPanel2::SetYPos(int index) {
  scrolledTo_ = index;
  viewHeight_ = node().Size().y;
  const float firstY = items.front()->node().AnchoredPosition().y;
  const float cityY = items.at(index)->node().AnchoredPosition().y;
  const float hiddenHeight = map->Size().y - viewHeight_;
  // With a top limit of -500, the first city at 300, this one at 1100 and 2000 of the map hidden,
  // the target is -1300. The second bound stops the map where its top edge meets the top of the
  // view.
  const float target = std::max(maxMapAnchoredPositionY + firstY - cityY, -hiddenHeight);
  minMapAnchoredPositionY_ = target;
  SetAnchoredY(*map, target);
  // The top edge of the screen at that position.
  SetAnchoredY(*cloud, -(hiddenHeight + target));
}

void CityPanel2::LateUpdate() {
  // A new height changes the hidden part. Working it out again also scrolls the map back to the
  // city last asked for.
  if (node().Size().y != viewHeight_) SetYPos(scrolledTo_);
  ClampMap();
}

void CityPanel2::ClampMap() {
  const float y = map->AnchoredPosition().y;
  // In a tall view the lower limit can exceed the upper one, which std::clamp does not allow. Here
  // the upper limit then wins.
  const float clamped = std::min(std::max(y, minMapAnchoredPositionY_), maxMapAnchoredPositionY);
  if (clamped != y) SetAnchoredY(*map, clamped);
}

void CityPanel2::initDots(int redLineNum) {
  // Spares repainting the dots when the same number of paths is already shown.
  if (redLineNum == redLineNum_) return;
  redLineNum_ = redLineNum;
  for (int path = 0; path < std::ssize(DotImgs); ++path) {
    for (const auto& dot : DotImgs[path].Imgs) dot->sprite = path < redLineNum ? RedDot : GrayDot;
  }
}

void CityPanel2::ChangeDots(int index, float percent) {
  const auto& dots = DotImgs.at(index).Imgs;
  // Of 11 dots, 0.5 reaches index 5 and paints six; 1 reaches index 10, the last.
  const auto reached = static_cast<std::size_t>(static_cast<float>(dots.size() - 1) * percent);
  // Those before it as well, or a long frame would leave gaps.
  for (std::size_t dot = 0; dot <= reached; ++dot) dots.at(dot)->sprite = RedDot;
  // Part of a path may be red now, so the next initDots must repaint whatever number it gets.
  redLineNum_ = -1;
}

void CityPanel2::DotsTurnRedAnim(int index) {
  isAnimBegin_ = true;
  beginIndex_ = index;
  time_ = 0;
}

void CityPanel2::Update() {
  if (!isAnimBegin_) return;
  time_ += Time::Delta();
  isAnimBegin_ = time_ < duration;
  // The frame that ends the walk passes exactly 1, so the last dot turns red however long that
  // frame was.
  ChangeDots(beginIndex_, isAnimBegin_ ? time_ / duration : 1);
}

}  // namespace campus
