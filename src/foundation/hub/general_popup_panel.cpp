/*
 * Turns a dialog type into a set of visible buttons and finds them again by kind and position.
 * Init looks the type up in kLayouts, switches the six buttons accordingly and rebuilds shownYes_
 * and shownNo_, from which the indexed getters pick. Fetch buttons and add handlers after Init,
 * since it clears their onClick and changes what an index means.
 */
#include "foundation/hub/general_popup_panel.h"

#include <algorithm>
#include <array>

#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace foundation {
namespace {

using namespace engine;

enum Place : unsigned {
  kLeftYes = 1 << 0,
  kMidYes = 1 << 1,
  kRightYes = 1 << 2,
  kLeftNo = 1 << 3,
  kRightNo = 1 << 4,
  kClose = 1 << 5,
};

// By GeneralPopupPanel::Type.
constexpr std::array<unsigned, 8> kLayouts = {
    kMidYes,
    kLeftYes | kRightNo,
    kLeftYes | kRightYes,
    kLeftNo | kRightYes,
    kClose | kMidYes,
    kClose | kLeftYes | kRightNo,
    kClose | kLeftYes | kRightYes,
    kClose | kLeftNo | kRightYes,
};

}  // namespace

void GeneralPopupPanel::Init(Type type) {
  const auto index = static_cast<std::size_t>(type);
  // A type outside the table shows no button at all.
  const unsigned layout = index < kLayouts.size() ? kLayouts[index] : 0;
  // Clears and switches the button even when the layout lacks it, so no handler is left over from
  // an earlier user.
  const auto shows = [layout](Button& button, Place place) {
    button.onClick.Clear();
    button.SetActive(layout & place);
    return (layout & place) != 0;
  };

  shownYes_.clear();
  shownNo_.clear();
  shows(*CloseBtn, kClose);
  // Pushed from left to right, which gives the indexes their order. For no_yes, yes 0 is
  // RightYesBtn and no 0 is LeftNoBtn.
  if (shows(*LeftYesBtn, kLeftYes)) shownYes_.push_back({LeftYesBtn, LeftYesBtnTitle});
  if (shows(*MidYesBtn, kMidYes)) shownYes_.push_back({MidYesBtn, MidYesBtnTitle});
  if (shows(*RightYesBtn, kRightYes)) shownYes_.push_back({RightYesBtn, RightYesBtnTitle});
  if (shows(*LeftNoBtn, kLeftNo)) shownNo_.push_back({LeftNoBtn, LeftNoBtnTitle});
  if (shows(*RightNoBtn, kRightNo)) shownNo_.push_back({RightNoBtn, RightNoBtnTitle});
}

// With yes_yes, index 5 clamps to 1 and gives the right button.
GeneralPopupPanel::Answer GeneralPopupPanel::Pick(const std::vector<Answer>& shown, int index) {
  if (shown.empty()) return {};
  return shown[std::clamp(index, 0, static_cast<int>(shown.size()) - 1)];
}

Button* GeneralPopupPanel::GetYesButton(int index) const { return Pick(shownYes_, index).button; }

Button* GeneralPopupPanel::GetNoButton(int index) const { return Pick(shownNo_, index).button; }

Label* GeneralPopupPanel::GetYesButtonText(int index) const { return Pick(shownYes_, index).title; }

Label* GeneralPopupPanel::GetNoButtonText(int index) const { return Pick(shownNo_, index).title; }

Button* GeneralPopupPanel::GetCloseButton() const { return CloseBtn; }

Label* GeneralPopupPanel::GetMainText() const { return Content; }

Label* GeneralPopupPanel::GetTitleText() const { return Title; }

}  // namespace foundation
