/*
 * The two generators lay out the items and pick a range of them, while Update scales the items,
 * then advances the glide, then the snap. Glide and snap are each a Slide, holding a start time, a
 * start x and a distance, from which SetContentX works out the position, so the frame rate does
 * not change their length. The snap comes last, so its position is the one that stays if both run
 * in a frame.
 */
#include "foundation/widgets/scroll_item_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "foundation/util/tools.h"

namespace foundation {
namespace {

using namespace engine;

// How much larger the item at the very centre is.
constexpr float kCenterGrowth = 0.5f;
// A snap starts between this share of the snap speed and all of it.
constexpr float kSnapBandFloor = 0.8f;
constexpr float kMoveEndsAbove = 0.99f;

// Subtracted as 64-bit integers first, because a float has too few digits for a Unix time stamp.
float MillisecondsSince(std::int64_t timeStamp) {
  return static_cast<float>(Tools::GetUnixTimeStamp() - timeStamp);
}

}  // namespace

void ScrollItemList::GenerateScrollGridList() {
  if (gridList.empty()) return Log::Error("\"gridList\" should have one element at least.");
  for (std::size_t i = 1; i < gridList.size(); ++i) gridList[i]->Destroy();
  gridList.resize(1);

  Node& first = *gridList.front();
  const Vec2 cell = first.Size();
  const float pitch = (IsVertial ? cell.y : cell.x) + Gap;
  const float total = pitch * static_cast<float>(Num);
  const Vec2 size = node().Size();
  node().SetSize(IsVertial ? Vec2{size.x, total} : Vec2{total, size.y});

  // A column of three cells 90 high with a Gap of 10 is 300 long, so its items sit at 95, -5 and
  // -105.
  const Vec2 start = IsVertial ? Vec2{0, total / 2 - cell.y / 2 - Gap} : Vec2{Gap - total / 2, 0};
  const Vec2 step = IsVertial ? Vec2{0, -pitch} : Vec2{pitch, 0};
  first.SetAnchoredPosition(start);
  for (int index = 1; index < Num; ++index) {
    Node& item = node().Instantiate(ItemTemplate, first.Name());
    item.SetAnchoredPosition(start + step * static_cast<float>(index));
    gridList.emplace_back(item);
  }
}

void ScrollItemList::GenerateScrollItemList() {
  itemList.clear();
  // at() throws when the range reaches outside gridList, so the grid must be long enough before
  // this is called.
  for (int index = beginIndex; index <= endIndex; ++index) itemList.push_back(gridList.at(index));
}

// Negative when the list is wider than its view: 1000 - 3000 = -2000.
float ScrollItemList::contentMaxX() const { return scrollRect->node().Size().x - node().Size().x; }

void ScrollItemList::MoveScroll(int index) { moveToIndex_ = index; }

void ScrollItemList::Update() {
  if (enableScaleChange) ScaleItems();
  StepMove();
  if (enableSnap) StepSnap();
}

ScrollItemList::Slide ScrollItemList::BeginSlide(float movement) const {
  return {Tools::GetUnixTimeStamp(), content->AnchoredPosition().x, movement};
}

void ScrollItemList::SetContentX(const Slide& slide, float progress) {
  content->SetAnchoredPosition(
      {slide.beginPos + progress * slide.movement, content->AnchoredPosition().y});
}

void ScrollItemList::ScaleItems() {
  const float listX = node().AnchoredPosition().x;
  for (const auto& item : gridList) {
    const float distance = std::abs(listX + item->AnchoredPosition().x - centerItemPosX);
    // With a triggerScale of 200, an item at the centre gets scale 1.5, one 100 away 1.25, and one
    // 200 or more away 1.
    item->SetScale(1 + kCenterGrowth * std::max(0.0f, 1 - distance / triggerScale));
  }
}

void ScrollItemList::StepMove() {
  // A new request replaces a glide under way and starts from wherever the content is now.
  if (moveToIndex_) {
    const int lastStop = Num - 3;
    // With ten items lastStop is 7: index 4 gives stop 3, while 0 and 1 share stop 0, and 8 and 9
    // share stop 7.
    const int stop = std::clamp(*moveToIndex_ - 1, 0, std::max(lastStop, 0));
    const float share = lastStop > 0 ? static_cast<float>(stop) / static_cast<float>(lastStop) : 0;
    move_ = BeginSlide((contentMaxX() - contentMinX) * share - content->AnchoredPosition().x);
    moveToIndex_.reset();
  } else if (move_) {
    // Clamped, so that a long frame does not throw the list past its goal.
    const float progress = Clamp01(MillisecondsSince(move_->beginTimeStamp) / moveDurationMiniSec);
    SetContentX(*move_, progress);
    if (progress > kMoveEndsAbove) move_.reset();
  }
}

void ScrollItemList::StepSnap() {
  if (!snap_) {
    const float speed = std::abs(scrollRect->Velocity().x);
    // By default only speeds between 32 and 40 start a snap, so a list at rest is left alone. Once
    // started, a snap runs to its end whatever the speed.
    if (speed <= kSnapBandFloor * snapWhenSpeedLowerThan || speed >= snapWhenSpeedLowerThan) return;
    const float pitch = gridList.at(0)->Size().x + Gap;
    const float past = std::abs(std::fmod(content->AnchoredPosition().x, pitch));
    // Goes to the nearer item. With a pitch of 100, x = -230 is 30 past and moves by 30 to -200,
    // while x = -270 is 70 past and moves by -30 to -300.
    snap_ = BeginSlide(past <= pitch / 2 ? past : past - pitch);
  }
  const float progress = Clamp01(MillisecondsSince(snap_->beginTimeStamp) / snapTimeMiniSec);
  SetContentX(*snap_, progress);
  if (progress < 1) return;
  // Speed left over could carry the list off the item or start another snap.
  scrollRect->StopMovement();
  snap_.reset();
}

}  // namespace foundation
