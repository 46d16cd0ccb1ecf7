/*
 * Turns a value into the fill's right anchor, so later changes of the parent's width keep the
 * share.
 */
#include "engine/ui/bar.h"

#include "engine/scene/node.h"

namespace engine {

Bar::Bar(Node& fill) : fill_(fill) {}

void Bar::SetValue(float value) {
  value_ = value > 0 ? Clamp01(value) : 0;
  const float trackWidth = fill_->Parent()->Size().x;
  // Width is anchored span plus size delta: height 20 and delta -4 need a span of 24.
  const float shortest = fill_->Size().y - fill_->SizeDelta().x;
  const float share = trackWidth > 0 ? std::max(value_, Clamp01(shortest / trackWidth)) : value_;
  fill_->SetAnchors({0, fill_->AnchorMin().y}, {share, fill_->AnchorMax().y});
  fill_->SetActive(value_ > 0);
}

}  // namespace engine
