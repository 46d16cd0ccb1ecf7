/*
 * Assembles the widgets that the store and the offer windows have in common: the buy button with
 * its faces, rows of reward slots, the tap hint and the dark backdrop. AddBuyButton lays the faces
 * over one another and leaves handles to them in StoreBuyBtnText, so that they can be switched
 * later. AddRewardSlots returns its slots in row order.
 */
#include "scenes/store/store_parts.h"

#include <algorithm>

#include "foundation/widgets/sprite_text.h"
#include "scenes/kit/kit.h"
#include "scenes/store/card_tile.h"
#include "store/screen/ad_progress.h"
#include "store/screen/reward_item.h"
#include "store/screen/store_buy_btn_text.h"

namespace scenes {
namespace {

using namespace engine;

constexpr Color kNight = Color::Hex(0x1d1433);

// Above the lip of a button's face.
Box OnFace() { return Inset(14, 4, 14, 14); }

void AddAdFace(store::StoreBuyBtnText& face) {
  face.AD = AddImage(face.BuyBtn->node(), "AD", Inset(), ButtonFace(Hue::Gold).Name()).node();
  Node& line = AddNode(*face.AD, "Line", OnFace());
  line.Add<StackLayout>(StackLayout::Direction::Horizontal, 18.0f);
  AddIcon(line, "Film", AtCenter(68, 68), "ui/icons/film");

  // The node starts with no width and fitWidth stretches it around its dots, so that the film and
  // the dots are centred together: three dots take 3 * 40 + 2 * 6 = 132 units.
  Node& dots = AddNode(line, "aDProgress", AtCenter(0, 40));
  auto& progress = dots.Add<store::ADProgress>();
  progress.layoutGroup = dots.Add<StackLayout>(StackLayout::Direction::Horizontal, 6.0f);
  progress.layoutGroup->fitWidth = true;
  progress.emptySprite = Sprite("store/effects/dot_empty");
  progress.fullSprite = Sprite("store/effects/dot_full");
  progress.templateItem = [](Node& dot) {
    dot.SetName("Dot");
    dot.SetSize({40, 40});
    dot.Add<Image>();
  };
  face.aDProgress = progress;
}

store::RewardItem& AddRewardSlot(Node& row, Vec2 size) {
  Node& node = AddNode(row, "RewardItem", AtCenter(size.x, size.y));
  auto& slot = node.Add<store::RewardItem>();
  const auto [blue, purple, gold] = CardSprites("mini");
  // The list carries no names, so each picture is known only by its place: three cards, then gems,
  // then coins.
  slot.rewardSprites = {blue, purple, gold, Sprite("ui/icons/gem"), Sprite("ui/icons/coin")};
  // For a height of 140 the text is 33.6 and the picture 140 - 42 = 98 units. A slot less than 100
  // units high keeps the text at 24.
  const float textSize = std::max(24.0f, size.y * 0.24f);
  const float side = size.y - textSize * 1.25f;
  slot.img = AddIcon(node, "img", AtTop(0, side, side));
  slot.text = AddLabel(node, "text", AcrossBottom(0, textSize * 1.4f), InkText(textSize));
  return slot;
}

}  // namespace

store::StoreBuyBtnText& AddBuyButton(Node& parent, const Box& box) {
  Node& node = AddNode(parent, "BuyBtnTitle", box);
  auto& face = node.Add<store::StoreBuyBtnText>();
  // What is left to see while the button is hidden.
  AddRow(node, "Socket", Inset(4, 4, 4, 10), kInk.WithAlpha(0.35f));
  face.BuyBtn = AddBlankButton(node, "BuyBtn", Inset(), Hue::Green);

  Node& button = face.BuyBtn->node();
  const TextLook price = OutlinedText(std::min(node.Size().y * 0.38f, 44.0f));
  face.Gem = AddNode(button, "Gem");
  // Comes before GemText, so the price stays readable on the grey, and hides along with the rest
  // of Gem.
  face.TooDear = AddImage(*face.Gem, "TooDear", Inset(), ButtonFace(Hue::Grey).Name()).node();
  face.GemText = AddSpriteText(*face.Gem, "GemText", OnFace(), price, "gem", kCream);
  face.RealMoneyText = AddSpriteText(button, "RealMoneyText", OnFace(), price, "coin");
  AddAdFace(face);
  // A child of the outer node and not of the button, so this text can stay when the button is
  // hidden.
  face.OtherText = AddSpriteText(node, "OtherText", OnFace(), price.Wrapped(), "coin");
  face.RealMoney = face.RealMoneyText->node();
  face.Other = face.OtherText->node();
  return face;
}

std::vector<Handle<store::RewardItem>> AddRewardSlots(Node& parent, const Box& box, int count,
                                                      float slotWidth) {
  Node& row = AddNode(parent, "Rewards", box);
  row.Add<StackLayout>(StackLayout::Direction::Horizontal);
  std::vector<Handle<store::RewardItem>> slots;
  slots.reserve(count);
  for (int i = 0; i < count; ++i) slots.emplace_back(AddRewardSlot(row, {slotWidth, row.Size().y}));
  return slots;
}

Label& AddTapHint(Node& parent, float drop) {
  return AddCaption(parent, "Hint", AtCenter(780, 50, 0, drop), NoteText(32).Colored(kLilac),
                    "store_tap_to_continue");
}

// `opacity` applies to the dark fill; the glow keeps its own 0.8.
Image& AddNightSky(Node& parent, float opacity) {
  Image& sky = AddImage(parent, "NightSky", Inset(), "", kNight.WithAlpha(opacity));
  AddIcon(sky.node(), "Glow", AtCenter(1700, 1700, 0, -160), "ui/effects/glow").color =
      kPlum.WithAlpha(0.8f);
  return sky;
}

}  // namespace scenes
