// One reward, large: a card with its description and a bar that fills copy by copy, or a heap of
// coins or diamonds with its amount. It serves the card-opening show and the card detail.
#pragma once

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "store/cards/package_item.h"

namespace store {

class MagicCard;
class OpenCardController;

class PackageItemPanel : public engine::Component {
 public:
  // The card as it is owned.
  void Init(const Card& card);
  // A reward that has been granted already: as things stood before it, and after it.
  void Init(const PackageItem& item);
  void InitReal(const PackageItem& item);
  void InitOpenCard(const Card& card, int fakeCardNum);
  void UpdateFakeCardNum(int fakeCardNum);

  void HideDesc();
  void ShowDesc(const Card& card);
  void ShowDesc(const PackageItem& item);

  // Counts the item's copies into the bar, at the pace of the show.
  void ShowAnimation(engine::Callback<> animationOverCallback);
  void ShakePanel();

  engine::Handle<MagicCard> cardPanel;
  engine::Handle<engine::Image> coinImg;
  engine::Handle<engine::Image> gemImg;
  engine::Handle<engine::Label> cardDesc;
  engine::Handle<engine::Label> gemDesc;
  engine::Handle<engine::Label> coinDesc;

  // A second account of the card's level, which stays as InitOpenCard wrote it. A view has all of
  // these or none.
  engine::Handle<engine::Node> upgradePanel;
  engine::Handle<engine::Bar> progressScrollerBar;
  engine::Handle<engine::Label> progressText;
  engine::Handle<engine::Label> beforeLevel;
  engine::Handle<engine::Label> afterLevel;
  engine::Handle<engine::Image> beforeSprite;
  engine::Handle<engine::Image> afterSprite;
  engine::Handle<engine::Label> beforeBouns;
  engine::Handle<engine::Label> afterBouns;

  engine::Handle<OpenCardController> openCardController;

 private:
  void Present(const PackageItem& item, bool beforeDraw);
  void ShowPicture(PackageItem::PackageItemType type);
  void ShowOnlyDesc(const engine::Label* desc);
  void FillUpgradePanel(const Card& card, int fakeCardNum);
  engine::Routine FillBar(engine::Callback<> done);

  PackageItem mPackageItem_;
  int fakeCardNum_ = 0;
  engine::Tween shakeCardLevel_;
};

}  // namespace store
