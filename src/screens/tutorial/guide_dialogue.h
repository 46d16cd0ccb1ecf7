// The headmaster's lines. They are said in the order of one list, a few to a dialogue, and type
// themselves out. A tap completes the line, brings the next one or closes the box.
#pragma once

#include <array>
#include <queue>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace screens {

class UserGuidePanel;

class GuideDialogue : public engine::Component {
 public:
  using OnShowDialogFinishDelegate = engine::Callback<>;

  static constexpr std::array UserGuideDialogKeys = {
      "guide_1", "guide_2", "guide_3",  "guide_4",  "guide_5",  "guide_6",  "guide_7",
      "guide_8", "guide_9", "guide_10", "guide_11", "guide_12", "guide_13", "guide_14"};

  explicit GuideDialogue(UserGuidePanel& view);

  // Says the next so many lines. It raises the tap mask, which closing leaves up.
  void ShowDialogue(int showTextNum, OnShowDialogFinishDelegate call = {});
  void OnClickDialogue();
  void HideDialogue();
  bool IsOpen() const;

  // Of the line said last.
  int currentDialogIndex = -1;

 private:
  void ShowNextText();

  engine::Handle<UserGuidePanel> view_;
  int hasShowTextNum_ = 0;
  int needToShowTextNum_ = 0;
  std::queue<OnShowDialogFinishDelegate> onShowDialogFinishQueue_;
};

}  // namespace screens
