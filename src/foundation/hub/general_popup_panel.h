// A modal dialog for whoever needs one: pick a layout with Init, fill the texts, add handlers to
// the buttons and Show it. It is its own view.
#pragma once

#include <vector>

#include "engine/core/state.h"
#include "foundation/hub/panel_controller_base.h"

namespace foundation {

class GeneralPopupPanel : public PanelControllerBase, public engine::Singleton<GeneralPopupPanel> {
 public:
  // The buttons from left to right.
  enum class Type {
    yes,
    yes_no,
    yes_yes,
    no_yes,
    yes_close,
    yes_no_close,
    yes_yes_close,
    no_yes_close,
  };

  // Also removes the handlers that earlier users added.
  void Init(Type type);

  // Among the buttons of that kind that the layout shows, from the left; the index is clamped.
  // Null when it shows none.
  engine::Button* GetYesButton(int index) const;
  engine::Button* GetNoButton(int index) const;
  engine::Label* GetYesButtonText(int index) const;
  engine::Label* GetNoButtonText(int index) const;
  engine::Button* GetCloseButton() const;
  engine::Label* GetMainText() const;
  engine::Label* GetTitleText() const;

  void DefaultOpen() { Show(); }
  void DefaultClose() { Hide(); }

  void OnLoadingSceneStart() override { RegisterInstance(); }
  void OnGameSceneStart() override {}
  engine::Node* GetPanel() override { return &node(); }

  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Label> Content;
  engine::Handle<engine::Button> CloseBtn;
  engine::Handle<engine::Button> LeftYesBtn;
  engine::Handle<engine::Button> MidYesBtn;
  engine::Handle<engine::Button> RightYesBtn;
  engine::Handle<engine::Button> LeftNoBtn;
  engine::Handle<engine::Button> RightNoBtn;
  engine::Handle<engine::Label> LeftYesBtnTitle;
  engine::Handle<engine::Label> MidYesBtnTitle;
  engine::Handle<engine::Label> RightYesBtnTitle;
  engine::Handle<engine::Label> LeftNoBtnTitle;
  engine::Handle<engine::Label> RightNoBtnTitle;

 private:
  struct Answer {
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Label> title;
  };
  static Answer Pick(const std::vector<Answer>& shown, int index);

  std::vector<Answer> shownYes_;
  std::vector<Answer> shownNo_;
};

}  // namespace foundation
