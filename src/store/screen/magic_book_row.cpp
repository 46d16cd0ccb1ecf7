/*
 * Opens and closes the details of two books side by side by setting flags on their animators. A
 * click on either detail button first tries to close what is open, and opens its own book only if
 * nothing was.
 */
#include "store/screen/magic_book_row.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "services/analytics/analytics.h"
#include "store/screen/store_panel.h"

namespace store {
using Helper = MagicBookAnimatorHelper;

namespace {

bool Is(const Helper* book, const char* flag) { return book && book->animator->GetBool(flag); }

void Set(const Helper& book, const char* flag) { book.animator->SetBool(flag, true); }

}  // namespace

void MagicBookAnimatorHelper::ResetMagicBookAnimator() {
  for (const char* flag : {kShowDetail, kHideCardPart, kForceNormal}) {
    animator->SetBool(flag, false);
  }
}

// Binds the first object as the left book and the second as the right, so the grid must be filled
// before this runs. A missing object leaves its pointer null, and no button leads to it.
void StoreItemMagicBookVerticalGrid::Start() {
  const auto bind = [this](std::size_t index, auto onDetail) -> Helper* {
    if (index >= objs.size()) return nullptr;
    objs[index]->Get<StorePanelItem>()->DetailBtn->onClick.Add(this, onDetail);
    return objs[index]->Get<Helper>();
  };
  leftCardAnimator_ = bind(0, &StoreItemMagicBookVerticalGrid::ShowLeft);
  rightCardAnimator_ = bind(1, &StoreItemMagicBookVerticalGrid::ShowRight);
}

void StoreItemMagicBookVerticalGrid::ShowLeft() {
  if (CloseDetail()) return;
  Set(*leftCardAnimator_, Helper::kShowDetail);
  services::Analytics::CreateEvent("small_book_detail_show").Send();
}

void StoreItemMagicBookVerticalGrid::ShowRight() {
  if (CloseDetail()) return;
  Set(*rightCardAnimator_, Helper::kShowDetail);
  // The right book's detail also hides the card part of the left one, so closing it later has to
  // reset both.
  Set(*leftCardAnimator_, Helper::kHideCardPart);
  services::Analytics::CreateEvent("big_book_detail_show").Send();
}

// True means the click is used up and must not open anything. That holds even when
// CanPerformForceNormal forbids closing yet, or when a card part is still hidden.
bool StoreItemMagicBookVerticalGrid::CloseDetail() {
  const Helper* left = leftCardAnimator_;
  const Helper* right = rightCardAnimator_;
  if (Is(left, Helper::kShowDetail)) {
    if (left->CanPerformForceNormal) Set(*left, Helper::kForceNormal);
    return true;
  }
  if (Is(right, Helper::kShowDetail)) {
    if (right->CanPerformForceNormal) {
      Set(*left, Helper::kForceNormal);
      Set(*right, Helper::kForceNormal);
    }
    return true;
  }
  return Is(left, Helper::kHideCardPart) || Is(right, Helper::kHideCardPart);
}

}  // namespace store
