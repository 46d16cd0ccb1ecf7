// A row of two magic books in the store. A tap on a book opens the list of what is in it, and a tap
// on either book closes that again. The books' animators do the moving.
#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "store/screen/layout_grid.h"

namespace store {

class RewardItem;

class MagicBookDetail : public engine::Component {
 public:
  engine::Handle<engine::Label> desc;
  std::vector<engine::Handle<RewardItem>> rewardItems;
};

// The three operations are for the animator's events.
class MagicBookAnimatorHelper : public engine::Component {
 public:
  // The animator's bools.
  static constexpr char kShowDetail[] = "ShowDetail";
  static constexpr char kHideCardPart[] = "HideCardPart";
  static constexpr char kForceNormal[] = "ForceNormal";

  void ResetMagicBookAnimator();
  void BeginWaitForceNormal() { CanPerformForceNormal = true; }
  void EndWaitForceNormal() { CanPerformForceNormal = false; }

  engine::Handle<engine::Animator> animator;
  // The detail is fully open.
  bool CanPerformForceNormal = false;
};

class StoreItemMagicBookVerticalGrid : public HorizontalGrid {
 public:
  void ShowLeft();
  // The right book's detail takes the left book's place.
  void ShowRight();

  void Start() override;

 private:
  // Closes the open detail if it can. False when the row is at rest.
  bool CloseDetail();

  engine::Handle<MagicBookAnimatorHelper> leftCardAnimator_;
  // Empty in a row of one.
  engine::Handle<MagicBookAnimatorHelper> rightCardAnimator_;
};

}  // namespace store
