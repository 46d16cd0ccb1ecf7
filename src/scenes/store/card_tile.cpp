/*
 * Builds the card tile and the reward card that wraps one. FillCardTile puts a MagicCard on a node
 * and fills its fields, with helpers that add the picture, the bonus and the level to the card's
 * front, so the front has to exist before they run. FillRewardCard sets such a tile among the coin
 * and gem pictures, and puts the descriptions in a box chosen by the caller.
 */
#include "scenes/store/card_tile.h"

#include <fmt/core.h>

#include "foundation/widgets/ui_upgrade_anim.h"
#include "scenes/kit/kit.h"
#include "store/card_views/magic_card.h"
#include "store/card_views/package_item_panel.h"

namespace scenes {
namespace {

using namespace engine;

void AddPicture(store::MagicCard& card) {
  Node& front = *card.Front;
  card.frontBg = AddIcon(front, "frontBg", Inset());
  card.Light1 = AddIcon(front, "Light1", AtTop(24, 200, 188));
  card.Light2 = AddIcon(front, "Light2", AtTop(24, 200, 188));
  card.Icon = AddIcon(front, "Icon", AtTop(42, 146, 146));
  card.EffectIcon = AddIcon(front, "EffectIcon", AtTopRight(2, 2, 58, 58));
}

void AddBonus(store::MagicCard& card) {
  Node& pill = AddPill(*card.Front, "BonusLine", AtTop(194, 144, 40), kInk);
  auto& line = pill.Add<store::CardBonusText>();
  // The picture and the label are each stored twice, in the card and in the pill's CardBonusText,
  // so both work on the same nodes.
  card.BonusImage = line.img = AddIcon(pill, "BonusImage", AtLeft(8, 32, 32));
  card.Bonus = line.text =
      AddLabel(pill, "Bonus", Inset(40, 0, 14, 0), InkText(26).Colored(kCream));
}

void AddLevel(store::MagicCard& card) {
  // Bar, number and badge share one group node, so they can be shown or hidden together.
  Node& group = AddNode(*card.Front, "LvProgress");
  card.LvProgress = group;
  card.scrollbar = AddBar(group, "scrollbar", AtBottom(24, 206, 34), Hue::Green);
  card.progress = AddLabel(group, "progress", AtBottom(24, 190, 34), OutlinedText(23));
  Node& badge = AddIcon(group, "LevelBadge", At(-4, -4, 70, 70), "store/cards/level").node();
  card.uIUpgradeAnim = AddUpgradeFlash(badge, "uIUpgradeAnim");
  card.Level = AddLabel(badge, "Level", Inset(8, 6, 8, 10), InkText(34));
}

// The tile uses it with dx -56 and 56, which leaves 8 between two buttons that are 104 wide. They
// start inactive.
Button& AddDebugButton(Node& tile, std::string name, float dx, std::string_view caption) {
  const TextButton made = AddButton(tile, std::move(name), AtCenter(104, 84, dx, -10), Hue::Red);
  made.label.SetText(caption);
  made.button.SetActive(false);
  return made.button;
}

}  // namespace

// Makes names such as store/cards/back_blue. Callers unpack the result by position, so the order
// of the colours must stay.
std::array<Sprite, 3> CardSprites(std::string_view part) {
  const auto sprite = [part](const char* colour) {
    return Sprite(fmt::format("store/cards/{}_{}", part, colour));
  };
  return {sprite("blue"), sprite("purple"), sprite("gold")};
}

store::MagicCard& FillCardTile(Node& node) {
  node.SetSize(kCardSize);
  auto& card = node.Add<store::MagicCard>();
  card.Back = AddIcon(node, "Back", Inset(), "store/cards/back_blue");
  card.Front = AddNode(node, "Front");
  AddPicture(card);
  AddBonus(card);
  card.Title = AddLabel(*card.Front, "Title", AtTop(234, 216, 56), OutlinedText(27).Wrapped());
  AddLevel(card);
  card.CardCount = AddLabel(*card.Front, "CardCount", AtTopRight(24, 148, 110, 48),
                            OutlinedText(36).Right().Colored(kGold));
  card.DetailBtn = AddTapArea(node, "DetailBtn");
  card.DebugAddBtn = AddDebugButton(node, "DebugAddBtn", -56, "+1");
  card.DebugAddBtn2 = AddDebugButton(node, "DebugAddBtn2", 56, "+20");

  card.DetailBtn->SetActive(false);
  // These two calls belong at the end, when the front, the back and the count label have been
  // assigned. A new tile starts face down and without a count.
  card.HideCardCount();
  card.ShowCardBack();
  return card;
}

store::MagicCard& AddCardTile(Node& parent, std::string name) {
  // Instantiate runs FillCardTile on the new node, which is why Get can find the MagicCard there.
  return *parent.Instantiate(FillCardTile, std::move(name)).Get<store::MagicCard>();
}

store::PackageItemPanel& FillRewardCard(Node& node, Node& words) {
  node.SetSize(kCardSize);
  auto& panel = node.Add<store::PackageItemPanel>();
  panel.cardPanel = AddCardTile(node);
  panel.coinImg = AddIcon(node, "coinImg", AtCenter(250, 240, 0, -24));
  panel.gemImg = AddIcon(node, "gemImg", AtCenter(250, 240, 0, -24));

  // Needs the words box to have its size already. A height of 76 gives 45.6, while 180 would give
  // 108 and is held at 84. The three labels fill the same box, so they are meant to be shown one
  // at a time.
  const float amountSize = std::min(words.Size().y * 0.6f, 84.0f);
  panel.cardDesc = AddLabel(words, "cardDesc", Inset(), OutlinedText(38).Wrapped());
  panel.gemDesc = AddLabel(words, "gemDesc", Inset(), OutlinedText(amountSize).Colored(kSky));
  panel.coinDesc = AddLabel(words, "coinDesc", Inset(), OutlinedText(amountSize).Colored(kGold));
  return panel;
}

}  // namespace scenes
