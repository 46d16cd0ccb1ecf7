/*
 * Shows progress as a row of dots cloned from a template, whose sprites are switched between full
 * and empty. SetTotalNum must come first, since the other two only repaint existing dots.
 */
#include "store/screen/ad_progress.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"

namespace store {

void ADProgress::SetTotalNum(int num) {
  // An unchanged count keeps the present dots and their sprites.
  if (num == std::ssize(items_)) return;
  ClearItems();
  GenerateItems(num);
}

void ADProgress::SetFull(int num) {
  for (int i = 0; i < std::ssize(items_); ++i) {
    items_[i]->sprite = i < num ? fullSprite : emptySprite;
  }
}

void ADProgress::SetEmpty(int num) {
  const int count = static_cast<int>(items_.size());
  // With 5 dots, 2 empty ones leave the first 3 full. The clamp turns a larger number into all
  // empty and a negative one into all full.
  const int full = count - std::clamp(num, 0, count);
  SetFull(full);
  for (int i = count - 1; i >= full; --i) engine::Log::Info("index {}", i);
}

void ADProgress::ClearItems() {
  for (const auto& dot : items_) dot->node().Destroy();
  items_.clear();
}

void ADProgress::GenerateItems(int totalNum) {
  if (!templateItem || !layoutGroup) return;
  for (int i = 0; i < totalNum; ++i) {
    items_.emplace_back(layoutGroup->node().Instantiate(templateItem).Get<engine::Image>());
  }
}

}  // namespace store
