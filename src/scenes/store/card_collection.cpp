/*
 * Builds the card collection window, the enlarged view of a single card and the pool of reusable
 * card nodes. The window and the pool are given functions that turn a bare node into a title, a
 * row or a card, so the nodes can be made later, as they are needed. Both card templates rest on
 * the shared tile builders, which also fill in the fields of the store components.
 */
#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/store/card_tile.h"
#include "scenes/store/column_panel.h"
#include "scenes/store/store_builders.h"
#include "scenes/store/store_parts.h"
#include "store/card_views/magic_card.h"
#include "store/card_views/magic_card_detail.h"
#include "store/card_views/magic_card_panel.h"
#include "store/card_views/object_pool.h"
#include "store/card_views/package_item_panel.h"
#include "store/show/open_card_controller.h"

namespace scenes {
namespace {

using namespace engine;

constexpr float kGroupGap = 16;
constexpr float kGroupTitleHeight = 62;
constexpr float kDetailScale = 2;

void FillGroupTitle(Node& node) {
  node.SetName("Group");
  node.SetSize({kBodyWidth, kGroupGap + kGroupTitleHeight});
  auto& title = node.Add<store::MagicCardPanelVerticalTitle>();
  Node& paper = AddRow(node, "image", AcrossTop(0, kGroupTitleHeight));
  paper.SetPivot({0.5f, 1});
  // Hung by its top edge 16 below the node's top, the 62 tall paper ends level with the bottom of
  // the 78 tall node, which leaves the gap above the title.
  paper.SetAnchoredPosition({0, -kGroupGap});
  title.image = paper.Get<Image>();
  title.Title = AddLabel(node, "Title", AcrossBottom(4, 50, 24), InkText(32).Colored(kPlum));
}

void FillTileRow(Node& row) {
  row.SetName("Row");
  row.SetSize({kBodyWidth, kCardSize.y + 12});
  auto& stack = row.Add<StackLayout>(StackLayout::Direction::Horizontal, 4.0f);
  stack.alignment = {0.5f, 1};
  row.Add<store::MagicCardPanelVerticalGrid>().layoutGroup = stack;
}

void FillCollectionTile(Node& node) {
  node.SetName("MagicCard");
  // FillCardTile leaves the detail button off, so a tile that should open the enlarged view has to
  // turn it on.
  FillCardTile(node).DetailBtn->SetActive(true);
}

void FillListCard(Node& node) {
  node.SetName("CardFront");
  // FillRewardCard sizes the amounts from this box: 76 * 0.6 gives a text size of 45.6.
  Node& words = AddNode(node, "Words", AtBottom(14, kCardSize.x, 76));
  node.Add<store::CardFront>().packageItemPanel = FillRewardCard(node, words);
}

void BuildPool(Node& layer) {
  using Type = store::ObjectPool::RecycleObjectType;
  AddPanel<store::ObjectPool>(layer, "ObjectPool").list_RecycleTemplate = {
      {Type::MagicCard, FillCollectionTile}, {Type::OpenCardFront, FillListCard}};
}

void BuildDetail(Node& layer) {
  Node& popup = AddNode(layer, "MagicCardDetail");
  auto& detail = popup.Add<store::MagicCardDetail>();
  AddNightSky(popup, 0.94f);
  AddRays(popup, "Rays", AtCenter(1100, 1100, 0, -140), kLilac.WithAlpha(0.35f));
  Node& card = AddNode(popup, "packageItemPanel", AtCenter(0, 0, 0, -140));
  // The words hang on the popup and not on the card, so the growing card does not scale them. At
  // scale 2 the card's lower edge is 208 below the middle and the words begin at 250.
  detail.packageItemPanel =
      FillRewardCard(card, AddNode(popup, "Words", AtCenter(780, 180, 0, 340)));
  AddTapHint(popup, 560);
  detail.BigBtn = AddTapArea(popup, "BigBtn");
  popup.Add<Animator>().AddState("Growing", 0.25f).Pose([&card](float t) {
    card.SetScale(Lerp(1, kDetailScale, Eased(Ease::OutBack, t)));
  });
}

}  // namespace

void BuildCardCollection(GameScene& scene) {
  auto& view = AddColumnPanel<store::MagicCardPanel>(scene, "MagicCardPanel");
  view.MagicCardPanelVertialTitle = FillGroupTitle;
  view.MagicCardPanelVertialGridTemplate = FillTileRow;

  BuildDetail(scene.Canvas(Layer::Popups));
  BuildPool(scene.Canvas(Layer::Popups));
}

}  // namespace scenes
