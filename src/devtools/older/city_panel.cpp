/*
 * Keeps the row of city pages, its dots and its arrows in step. The arrows only set the list
 * moving. SetCurrentDot, run at each frame, then finds the page that has reached the middle,
 * switches the dots and reports a changed index through OnScrollViewIndexChange.
 */
#include "devtools/older/city_panel.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "foundation/guide/new_guide_helper.h"
#include "foundation/sound/sound_controller.h"

namespace devtools {
using namespace engine;
using foundation::NewGuideHelper;

namespace {

// The list enlarges a page as it nears the middle.
bool IsCentred(const Handle<Node>& page) {
  constexpr float kCentredScale = 1.1f;
  return std::max(page->Scale().x, page->Scale().y) > kCentredScale;
}

}  // namespace

void CityPanel::Awake() {
  LeftArrowBtn->onClick.Add(this, &CityPanel::OnLeftArrowBtnClick);
  RightArrowBtn->onClick.Add(this, &CityPanel::OnRightArrowBtnClick);
}

void CityPanel::SetCurrentIndex(int index) {
  currentIndex_ = index;
  OnScrollViewIndexChange(index);
}

void CityPanel::SetCurrentDot() {
  const auto& pages = scrollItemList->itemList;
  const auto centred = std::ranges::find_if(pages, IsCentred);
  if (centred == pages.end()) return;
  const int index = static_cast<int>(centred - pages.begin());
  for (int page = 0; page < std::ssize(pages); ++page) {
    // There must be a dot of either colour for each page, or at() throws.
    whiteDot.at(page)->SetActive(page != index);
    purpleDot.at(page)->SetActive(page == index);
  }
  // Update comes here at each frame, so the controller is told only when the page differs from the
  // last one.
  if (index != currentIndex_) SetCurrentIndex(index);
}

// The list counts places, and place 0 is the empty one at the left end: page 0 stands on place 1.
void CityPanel::MoveScrollTo(int index) { scrollItemList->MoveScroll(index + 1); }

void CityPanel::SetUsingTips(bool show) {
  UsingTip->SetActive(show);
  isUsingImg->SetActive(show);
}

void CityPanel::OnLeftArrowBtnClick() {
  foundation::PlaySFX(foundation::SFXType::button);
  if (currentIndex_ > 0) MoveScrollTo(currentIndex_ - 1);
}

// The list itself stops at the last page.
void CityPanel::OnRightArrowBtnClick() {
  foundation::PlaySFX(foundation::SFXType::button);
  MoveScrollTo(currentIndex_ + 1);
  NewGuideHelper::SendCommand(NewGuideHelper::Command::OnClickCityPanelRight);
}

}  // namespace devtools
