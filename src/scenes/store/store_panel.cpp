/*
 * Builds the store panel and the popup that describes an item. BuildStorePanel makes no goods
 * itself but hands the panel two templates for each kind, one that turns a node into a row and one
 * that turns a node into an item. AddOffer lays out the title, picture and buy button for packs
 * and books alike. A book also carries a hidden detail and an animator, whose two flags either
 * clear its card part or open its detail.
 */
#include "store/screen/store_panel.h"

#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "foundation/widgets/sprite_text.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/store/column_panel.h"
#include "scenes/store/store_builders.h"
#include "scenes/store/store_parts.h"
#include "store/screen/magic_book_row.h"
#include "store/screen/store_buy_btn_text.h"
#include "store/screen/store_item_detail.h"

namespace scenes {
namespace {

using namespace engine;
using store::MagicBookAnimatorHelper;
using store::StorePanelItem;

constexpr float kGap = 16;
constexpr Vec2 kBookSize{378, 424};
constexpr Vec2 kCoinPackSize{378, 340};
constexpr Vec2 kDiamondPackSize{246, 328};
constexpr float kDetailSeconds = 0.22f;

constexpr Color kCoinPlate = Color::Hex(0xffe2a0);
constexpr Color kDiamondPlate = Color::Hex(0xcdeeff);

// The returned lambda outlives this call, so it holds its own copy of itemSize. The gap is part of
// the row's height: a book's row is 424 + 16 = 440 units high.
template <class Grid>
Template Row(Vec2 itemSize) {
  return [itemSize](Node& row) {
    row.SetName("Row");
    row.SetSize({kBodyWidth, itemSize.y + kGap});
    row.Add<Grid>().layoutGroup = row.Add<StackLayout>(StackLayout::Direction::Horizontal, kGap);
  };
}

// The title, the picture and the buy button on a plate that fills `part`.
void AddOffer(StorePanelItem& item, Node& part, Color plate, const TextLook& title,
              std::string_view titleIcon) {
  AddImage(part, "Plate", Inset(), "ui/frames/plate", plate).raycastTarget = false;
  Node& stage = AddNode(part, "Stage", Inset(10, 62, 10, 108));
  AddIcon(stage, "Glow", Inset(-14), "ui/effects/glow").color = kWhite.WithAlpha(0.7f);
  item.Icon = AddIcon(stage, "Icon", Inset());
  item.Title = AddSpriteText(part, "Title", AcrossTop(12, 52, 20), title, titleIcon, title.color);
  item.BuyBtnTitle = AddBuyButton(part, AcrossBottom(16, 90, 18));
  item.BuyBtn = item.BuyBtnTitle->BuyBtn;
}

// Only the pointer in `icon` is copied, so it must point at text that outlives the template, as a
// literal does.
Template Pack(Vec2 size, Color plate, const char* icon) {
  return [=](Node& node) {
    node.SetSize(size);
    AddOffer(node.Add<StorePanelItem>(), node, plate, InkText(34), icon);
  };
}

void AddFreeBadge(StorePanelItem& item, Node& part) {
  item.FreeNum = AddIcon(part, "FreeNum", AtBottomRight(4, 76, 56, 56), "ui/frames/dot").node();
  item.FreeNumValue = AddLabel(*item.FreeNum, "FreeNumValue", Inset(4), OutlinedText(28));
  AddPulse(*item.FreeNum);
}

store::MagicBookDetail& AddBookDetail(Node& book) {
  Image& plate = AddImage(book, "magicBookDetail", AtCenter(kBookSize.x, kBookSize.y),
                          "ui/frames/plate", kLilac);
  plate.raycastTarget = false;
  auto& detail = plate.node().Add<store::MagicBookDetail>();
  detail.desc = AddLabel(plate.node(), "desc", AcrossTop(30, 180, 28), InkText(30).Wrapped());
  detail.rewardItems = AddRewardSlots(plate.node(), AcrossBottom(48, 140), 3, 112);
  return detail;
}

// One of the two things a book can do, there, held and back again. `pose` gets 0 at rest.
void AddBookMove(MagicBookAnimatorHelper& helper, const std::string& flag,
                 const std::function<void(float)>& pose) {
  // The states run Normal, going, held, returning and back to Normal. Both moves of a book leave
  // from Normal, so a second one can start only after the first has come back.
  Animator& animator = *helper.animator;
  const std::string going = flag + "Going";
  const std::string returning = flag + "Returning";
  animator.AddState(going, kDetailSeconds).Pose(pose);
  animator.AddState(flag)
      .OnEnter({&helper, &MagicBookAnimatorHelper::BeginWaitForceNormal})
      .OnExit({&helper, &MagicBookAnimatorHelper::EndWaitForceNormal});
  animator.AddState(returning, kDetailSeconds)
      .Pose([pose](float t) { pose(1 - t); })
      .OnExit({&helper, &MagicBookAnimatorHelper::ResetMagicBookAnimator});
  animator.AddTransition("Normal", going).If(flag);
  animator.AddTransition(going, flag).AtEnd();
  animator.AddTransition(flag, returning).If(MagicBookAnimatorHelper::kForceNormal);
  animator.AddTransition(returning, "Normal").AtEnd();
}

// A detail always opens in the left book's place: that book's own grows over it, and the right
// book's slides across.
void AnimateBook(Node& book, CanvasGroup& cardPart, Node& detail) {
  auto& helper = book.Add<MagicBookAnimatorHelper>();
  helper.animator = book.Add<Animator>();
  helper.animator->AddState("Normal");
  detail.SetActive(false);

  // Taps are refused as soon as the fade begins. The exact comparison works because the way back
  // ends with pose(1 - 1), which is 0.
  const auto hideCardPart = [&cardPart](float t) {
    cardPart.SetAlpha(1 - t);
    cardPart.blocksRaycasts = t == 0;
  };
  AddBookMove(helper, MagicBookAnimatorHelper::kHideCardPart, hideCardPart);
  // The side is looked up at each pose, so it follows the place the book has by then. hideCardPart
  // is a local and is therefore copied, while the nodes are held by reference.
  AddBookMove(helper, MagicBookAnimatorHelper::kShowDetail, [=, &book, &detail](float t) {
    const bool isLeft = book.SiblingIndex() == 0;
    if (isLeft) hideCardPart(t);
    detail.SetActive(t > 0);
    detail.SetScale(Eased(Ease::OutCubic, t));
    // At t = 0.5 the easing gives 0.875, so the right book's detail has that scale and stands at
    // -394 * 0.875 = -344.75. It ends 394 units to the left, one book and one gap.
    detail.SetLocalPosition({isLeft ? 0 : -(kBookSize.x + kGap) * Eased(Ease::OutCubic, t), 0});
  });
}

void FillBook(Node& book) {
  book.SetSize(kBookSize);
  auto& item = book.Add<StorePanelItem>();
  // Added before the card part, so the buy button lies above it and gets its own taps.
  item.DetailBtn = AddTapArea(book, "DetailBtn");
  Node& cardPart = AddNode(book, "CardPart");
  AddOffer(item, cardPart, kLightPlum, OutlinedText(32), "book");
  item.Title->spriteString.clear();
  Node& stage = *item.Icon->node().Parent();
  // Index 0 puts the rays behind the glow and the picture, which AddOffer has already added.
  AddRays(stage, "Rays", AtCenter(310, 310), kGold.WithAlpha(0.6f)).SetSiblingIndex(0);
  AddIcon(cardPart, "Info", AtTopRight(16, 72, 48, 48), "ui/icons/info");
  AddFreeBadge(item, cardPart);
  item.magicBookDetail = AddBookDetail(book);
  // The group sits on the card part alone, so fading it leaves the detail, its sibling, visible.
  AnimateBook(book, cardPart.Add<CanvasGroup>(), item.magicBookDetail->node());
}

void BuildItemDetail(Node& layer) {
  auto& detail = AddPanel<store::StoreItemDetail>(layer, "StoreItemDetail");
  AddShade(detail.node());
  const PanelWindow window = AddWindow(detail.node(), 640);
  detail.Title = window.title;
  detail.CloseBtn = window.close;
  detail.Icon = AddIcon(window.body, "Icon", AtTop(10, 330, 310));
  detail.Desc = AddLabel(window.body, "Desc", AcrossBottom(10, 160), InkText(30).Wrapped());
}

}  // namespace

void BuildStorePanel(GameScene& scene) {
  auto& view = AddColumnPanel<store::StorePanel>(scene, "StorePanel");
  // The Vertial templates make the rows, the Horizontal ones the items inside them.
  view.StoreItemMagicBookVertialTemplate = Row<store::StoreItemMagicBookVerticalGrid>(kBookSize);
  view.StoreItemMagicBookHorizontalTemplate = FillBook;
  view.StoreItemCoinVertialTemplate = Row<store::HorizontalGrid>(kCoinPackSize);
  view.StoreItemCoinHorizontalTemplate = Pack(kCoinPackSize, kCoinPlate, "coin");
  view.StoreItemGemVertialTemplate = Row<store::HorizontalGrid>(kDiamondPackSize);
  view.StoreItemGemHorizontalTemplate = Pack(kDiamondPackSize, kDiamondPlate, "gem");

  BuildItemDetail(scene.Canvas(Layer::Popups));
}

}  // namespace scenes
