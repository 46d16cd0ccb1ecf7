/*
 * Moves the content by its anchored position, within limits that Range works out afresh from the
 * current sizes. A drag sets the position directly while LateUpdate measures its speed; after
 * release Coast uses that speed to fling the content, or springs it back from beyond an end.
 * Jumps, reveals and the wheel stay within the range and stop the movement along the axes they set
 * or altogether. LateUpdate also compares positions between frames, so a move by other code raises
 * onValueChanged as well.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

constexpr float kSpeedKeptAfterOneSecond = 0.135f;
constexpr float kStandstillUnitsPerSecond = 1;
constexpr float kSpringSeconds = 0.1f;
// How much of a drag beyond the end the content follows.
constexpr float kOverdragShare = 0.35f;
constexpr float kUnitsPerWheelNotch = 110;
// How quickly the measured speed follows the pointer, per second.
constexpr float kSpeedTracking = 15;

Vec2 Clamp(Vec2 point, const Rect& range) {
  return {std::clamp(point.x, range.min.x, range.max.x),
          std::clamp(point.y, range.min.y, range.max.y)};
}

}  // namespace

ScrollView::ScrollView(Node& contentNode) : content(contentNode) {}

Rect ScrollView::Range() const {
  const Rect view = node().LocalRect();
  const Rect rect =
      Affine::From(content->LocalPosition(), content->Scale()).Bounds(content->LocalRect());
  const Vec2 position = content->AnchoredPosition();
  // At min the upper right corners of content and view meet, at max the lower left ones. With a
  // view from 0 to 100 and content from -200 to 100 at position 0, the range is 0 to 200.
  Rect range{position + view.max - rect.max, position + view.min - rect.min};
  // Content smaller than the view rests where its pivot says: at the top for a pivot at the top.
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    // Smaller content turns the ends round, which clamping cannot take, so both become one resting
    // point. Content from 60 to 100 in that view gives min 0 and max -60; pivot 1 picks 0, the
    // top.
    if (range.min.*axis > range.max.*axis) {
      range.min.*axis = range.max.*axis =
                            Lerp(range.max.*axis, range.min.*axis, content->Pivot().*axis);
    }
  }
  return range;
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  // Measured back from max, because the content moves down or left as the view travels up or
  // right.
  const Vec2 travelled = range.max - content->AnchoredPosition();
  return {range.Width() > 0 ? travelled.x / range.Width() : 0,
          range.Height() > 0 ? travelled.y / range.Height() : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  SetHorizontalNormalizedPosition(position.x);
  SetVerticalNormalizedPosition(position.y);
}

void ScrollView::SetVerticalNormalizedPosition(float y) { JumpAlong(&Vec2::y, y); }

void ScrollView::SetHorizontalNormalizedPosition(float x) { JumpAlong(&Vec2::x, x); }

void ScrollView::JumpAlong(float Vec2::*axis, float normalized) {
  // Rows added in this frame count already.
  LayoutGroup::RebuildChanged();
  const Rect range = Range();
  Vec2 position = content->AnchoredPosition();
  position.*axis = Lerp(range.max.*axis, range.min.*axis, normalized);
  content->SetAnchoredPosition(position);
  velocity_.*axis = 0;
}

void ScrollView::Reveal(const Node& item) {
  LayoutGroup::RebuildChanged();
  // Through local values only: the window around the view may still be scaled to nothing.
  Rect rect = item.LocalRect();
  // Carries the item's rectangle up through each parent until it is in the view's own coordinates.
  for (const Node* step = &item; step && step != &node(); step = step->Parent()) {
    rect = Affine::From(step->LocalPosition(), step->Scale()).Bounds(rect);
  }
  const Rect view = node().LocalRect();
  Vec2 shift;
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    // The upper or right end wins when both stick out. In a view from 0 to 100, an item from 120
    // to 150 shifts by -50, one from -30 to 0 by 30, and one from -50 to 150 by -50, which shows
    // its top.
    shift.*axis =
        std::min(std::max(0.0f, view.min.*axis - rect.min.*axis), view.max.*axis - rect.max.*axis);
  }
  MoveWithinRange(shift);
}

void ScrollView::MoveWithinRange(Vec2 shift) {
  const Vec2 position = content->AnchoredPosition();
  // Multiplying by the axes leaves a direction that does not scroll exactly where it was.
  content->SetAnchoredPosition(position + (Clamp(position + shift, Range()) - position) * Axes());
  StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  // Taken in the view's local units, so that the canvas scale does not change how far the content
  // follows.
  grabPoint_ = node().WorldToLocal(event.position);
  grabPosition_ = content->AnchoredPosition();
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  // Reckoned from the grab and not from the last event, so content held back at an end meets the
  // pointer again when it returns.
  const Vec2 wanted = grabPosition_ + (node().WorldToLocal(event.position) - grabPoint_) * Axes();
  const Vec2 beyond = (wanted - Clamp(wanted, Range())) * Axes();
  // A drag 100 beyond the end loses 65 and shows 35; without elastic it loses all 100.
  content->SetAnchoredPosition(wanted - beyond * (elastic ? 1 - kOverdragShare : 1));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) { dragging_ = false; }

void ScrollView::OnScroll(const PointerEvent& event) {
  const float distance = event.scroll * kUnitsPerWheelNotch;
  // The wheel moves one axis only, the vertical one when both scroll.
  MoveWithinRange(vertical ? Vec2{0, -distance} : Vec2{distance, 0});
}

void ScrollView::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  if (dragging_) {
    // The last position is from the previous frame. Blending evens out jerky input: at 60 frames
    // per second each measurement weighs 15 / 60 = 0.25.
    const Vec2 measured = (content->AnchoredPosition() - lastPosition_) / seconds;
    velocity_ = Lerp(velocity_, measured, Clamp01(seconds * kSpeedTracking));
  } else {
    Coast(seconds);
  }
  // The exchange stores the new position and yields the old one for the comparison.
  if (std::exchange(lastPosition_, content->AnchoredPosition()) != content->AnchoredPosition()) {
    onValueChanged();
  }
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::Coast(float seconds) {
  constexpr float kSettledUnits = 0.05f;
  const Rect range = Range();
  Vec2 position = content->AnchoredPosition();
  const Vec2 nearest = Clamp(position, range);
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    float& at = position.*axis;
    float& speed = velocity_.*axis;
    if (Axes().*axis == 0) {
      speed = 0;
    } else if (std::abs(at - nearest.*axis) > kSettledUnits) {
      // The spring starts from the current speed, so a fling runs over the end before it turns
      // back.
      at = elastic ? SmoothDamp(at, nearest.*axis, speed, kSpringSeconds, seconds) : nearest.*axis;
      if (std::abs(at - nearest.*axis) <= kSettledUnits) speed = 0;
    } else if (speed != 0) {
      // The power makes the slowing independent of frame rate: two half seconds keep as much speed
      // as one whole second.
      speed *= std::pow(kSpeedKeptAfterOneSecond, seconds);
      if (std::abs(speed) < kStandstillUnitsPerSecond) speed = 0;
      at += speed * seconds;
      if (!elastic) at = std::clamp(at, range.min.*axis, range.max.*axis);
    }
  }
  if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

}  // namespace engine
