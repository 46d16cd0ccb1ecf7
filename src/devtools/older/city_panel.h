// The older city screen's view: one page for each city in a snapping row, with arrows and dots. It
// follows which page is in the middle and tells its controller.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "foundation/widgets/scroll_item_list.h"
#include "foundation/widgets/sprite_text.h"

namespace devtools {

class CityPanel : public engine::Component {
 public:
  int currentIndex() const { return currentIndex_; }
  void SetCurrentIndex(int index);

  // Marks the centred page's dot and makes that page the current one. Between pages nothing
  // changes.
  void SetCurrentDot();
  void MoveScrollTo(int index);
  void SetUsingTips(bool show);
  void OnLeftArrowBtnClick();
  void OnRightArrowBtnClick();

  void Awake() override;
  void Update() override { SetCurrentDot(); }

  engine::Handle<engine::Button> ClostBtn, LeftArrowBtn, RightArrowBtn, nextUnlockBtn;
  engine::Handle<engine::Label> Title, CityChange, CityName, CityDesc, Factor, FactorValue, CityNum,
      hasUnlockText, nextUnlockBtnTitle, nextUnlockBtnPrice;
  engine::Handle<foundation::SpriteText> nextUnlockBtnPriceSpriteText;
  engine::Handle<engine::Node> UsingTip, isUsingImg;
  std::vector<engine::Handle<engine::Node>> whiteDot, purpleDot;
  // Its itemList is the pages; its gridList has an empty place more at either end.
  engine::Handle<foundation::ScrollItemList> scrollItemList;
  engine::Callback<int> OnScrollViewIndexChange;

 private:
  int currentIndex_ = 0;
};

}  // namespace devtools
