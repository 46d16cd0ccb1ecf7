// One language in the settings screen's list. A tap marks it; the screen applies the marked one.
#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "foundation/config/text_asset_helper.h"

namespace screens {

class LangItem : public engine::Component {
 public:
  void Init(const foundation::TextAssetHelper::LangConfig& config);
  void UpdateUI();
  void OnClickLangBtn();

  engine::Handle<engine::Label> langName;
  // The mark.
  engine::Handle<engine::Image> langSwitchBtn;

 private:
  foundation::GameConfig::LangEnum langId_{};
};

}  // namespace screens
