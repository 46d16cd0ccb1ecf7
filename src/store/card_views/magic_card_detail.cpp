/*
 * Fills the popup's panel for a card; on waking it registers itself, wires the closing tap and
 * hides.
 */
#include "store/card_views/magic_card_detail.h"

#include "engine/ui/button.h"
#include "store/card_views/package_item_panel.h"

namespace store {

void MagicCardDetail::Set(const Card& card) { packageItemPanel->Init(card); }

void MagicCardDetail::Awake() {
  RegisterInstance();
  BigBtn->onClick.Add(this, &MagicCardDetail::Hide);
  Hide();
}

}  // namespace store
