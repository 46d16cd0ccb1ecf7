/*
 * Looks up the key's translation and puts it on the label.
 */
#include "foundation/config/translate_text_util.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "foundation/config/game_config.h"

namespace foundation {

void TranslateTextUtil::Refresh() {
  if (translateKey.empty()) return;
  // Found once, then kept for later refreshes.
  if (!text) text = node().Get<engine::Label>();
  if (text) text->SetText(GameConfig::GetTranslation(translateKey));
}

}  // namespace foundation
