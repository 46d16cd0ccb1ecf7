// The card-opening show. It presents granted rewards one by one: a card comes face down, flips,
// fills its bar and flies into the list of all that was received. The scene's animator holds the
// order of the states; this class feeds it taps and answers its hooks.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/core/state.h"
#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "store/cards/package_item.h"

namespace store {

class PackageItemPanel;

// On the template of a card in the list.
class CardFront : public engine::Component {
 public:
  engine::Handle<PackageItemPanel> packageItemPanel;
};

class OpenCardController : public engine::Component, public engine::Singleton<OpenCardController> {
 public:
  // The animator's triggers, and its one bool.
  static constexpr char kInit[] = "Init";
  static constexpr char kClick[] = "Click";
  static constexpr char kCardFrontToClick[] = "CardFrontToClick";
  static constexpr char kCardHasMovedToList[] = "CardHasMovedToList";
  static constexpr char kFinish[] = "Finish";
  static constexpr char kIsGem[] = "IsGem";

  // The callback runs when the player closes the show. With nothing to present it ends at once.
  void Show(std::vector<PackageItem> packageItemList, engine::Callback<> showDelegate = {});
  void Close();
  void OnSkip();
  bool isShow() const { return isShow_; }
  bool isSkip() const { return isSkip_; }

  // Shorter while skipping.
  float GetSecondsPer100Percents() const { return Hurried(secondsPer100Percents); }
  float GetUpgradeShakeSeconds() const { return Hurried(upgradeShakeSeconds); }
  float GetMoveCardSeconds() const { return Hurried(moveCardSeconds); }
  const PackageItem& GetCurPackageItem() const { return packageItemList_.at(curCardNum_); }

  // The hooks of the states, in the order an item passes them.
  void SetAnimatorCardType();
  void SetBackSprite();
  void SetCardData();
  void OnCardOpen();
  void ShowCardProgressAnimation();
  void MoveCardToList();

  void ShowCardDesc();
  void HideCardDesc();
  void SetCloseBtnVisible(bool visible);
  void setSkipButton(bool visible);
  // Lets the animator go on to the next item.
  void CardHasMovedToList();

  // For the states' events.
  void ClearClick();
  void ScrollToTop();
  void PlayFirstLightningPS();
  void StopFirstLightningPS();
  void PlayCardFrontPS();
  void StopCardFrontPS();
  void PlayBackDustPS();
  void StopBackDustPS();
  void PlaySfxLightning();
  void PlayOpenCard();

  void Awake() override;
  void Update() override;

  // Below this node, and active only during a show.
  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::Animator> animator;
  // The parent of a card on its way into the list.
  engine::Handle<engine::Node> cardUI;
  // The large card, and its view.
  engine::Handle<engine::Node> cardFront;
  engine::Handle<PackageItemPanel> packageItemPanel;
  engine::Handle<engine::Image> cardBackSprite;
  engine::Sprite CardBackLow;
  engine::Sprite CardBackMid;
  engine::Sprite CardBackHigh;
  engine::Handle<engine::ParticleSystem> lightningPS;
  engine::Handle<engine::ParticleSystem> cardFrontPS;
  engine::Handle<engine::ParticleSystem> cardBackDustPS;
  engine::Handle<engine::LayoutGroup> CardGridsContainer;
  engine::Template CardGridTemplate;
  engine::Handle<engine::ScrollView> scrollRect;
  // Lies over the list until the last item is in it.
  engine::Handle<engine::Node> coverImg;
  engine::Handle<engine::Button> closeBtn;
  engine::Handle<engine::Button> SkipBtn;
  engine::Handle<engine::Label> skipBtnText;

  float secondsPer100Percents = 1;
  float upgradeShakeSeconds = 0.3f;
  float moveCardSeconds = 0.5f;
  float skipSpeedMultifier = 10;

 private:
  float Hurried(float seconds) const { return isSkip_ ? seconds / skipSpeedMultifier : seconds; }
  void SetFinished(bool finished);
  engine::Node& getTargetCardPosition();
  void PushCardMoved(engine::Node& card) { cardsMoved_.emplace_back(card); }
  void ClearCardMoved();
  void NextCard();

  std::vector<PackageItem> packageItemList_;
  engine::Callback<> showDelegate_;
  std::size_t curCardNum_ = 0;
  std::vector<engine::Handle<engine::Node>> cardsGridTransforms_;
  std::vector<engine::Handle<engine::Node>> cardsMoved_;
  engine::Tween cardMoveToListSequence_;
  bool isShow_ = false;
  bool isSkip_ = false;
};

}  // namespace store
