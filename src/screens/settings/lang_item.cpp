/*
 * Draws one language row and hands its tap to NewSettingPanel, which holds the mark for the whole
 * list. MarkLanguage there redraws every row, so the old mark goes as the new one comes.
 */
#include "screens/settings/lang_item.h"

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/settings/new_setting_panel.h"

namespace screens {

void LangItem::Init(const foundation::TextAssetHelper::LangConfig& config) {
  langId_ = config.langId;
  langName->SetText(config.localName);
  UpdateUI();
}

void LangItem::UpdateUI() {
  const NewSettingPanel& screen = *NewSettingPanel::Instance();
  langSwitchBtn->sprite = langId_ == screen.tmpLangEnum() ? screen.checkedImg : screen.uncheckedImg;
}

void LangItem::OnClickLangBtn() { NewSettingPanel::Instance()->MarkLanguage(langId_); }

}  // namespace screens
