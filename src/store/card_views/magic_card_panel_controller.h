// The card collection screen. It is kept across scene loads and rebuilds its view whole whenever
// cards are gained or a classroom is built.
#pragma once

#include <string>

#include "engine/core/state.h"
#include "foundation/hub/panel_controller_base.h"

namespace store {

class MagicCardPanel;

class MagicCardPanelController : public foundation::PanelControllerBase,
                                 public engine::Singleton<MagicCardPanelController> {
 public:
  void ResetCards();
  void OnClickCloseBtn() { Hide(); }

  void OnLoadingSceneStart() override { RegisterInstance(); }
  void OnGameSceneStart() override { InitUI(); }
  engine::Node* GetPanel() override;
  void OnShow() override;
  void OnHide() override;
  void InitUI() override;

  engine::Handle<MagicCardPanel> magicCardPanel;

 private:
  void InitCards();
  void AddGroup(const std::string& title, int firstCardIndex, int cardNum);
};

}  // namespace store
