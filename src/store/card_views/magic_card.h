// The tile of one card: its back, or its front with name, level, bonus and progress. CardTiles
// fills it.
#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {
class UIUpgradeAnim;
}

namespace store {

class Card;

class MagicCard : public engine::Component {
 public:
  // For the owned count, and as if so many copies were owned. Both hide the copy count.
  void Init(const Card& cardData);
  void InitFakeCardNum(const Card& cardData, int fakeCardNum);
  void UpdateFakeCardNum(const Card& cardData, int fakeCardNum);

  void ShowCardCount();
  void ShowCardCount(int cardCount);
  void HideCardCount();
  void HideBar();
  void HideProgress();
  // Shows the progress text too.
  void ShowBar();
  void ShowCardBack();
  void ShowCardFront();
  // Takes the other tile's place and scale, and which of its parts are shown.
  void CopyFrom(const MagicCard& from);

  engine::Handle<engine::Image> Back;
  engine::Handle<engine::Node> Front;
  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Label> Level;
  engine::Handle<engine::Label> Bonus;
  engine::Handle<engine::Label> progress;
  engine::Handle<engine::Bar> scrollbar;
  engine::Handle<engine::Button> DetailBtn;
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Image> EffectIcon;
  engine::Handle<engine::Image> frontBg;
  engine::Handle<engine::Image> Light1;
  engine::Handle<engine::Image> Light2;
  engine::Handle<engine::Image> BonusImage;
  // It starts hidden.
  engine::Handle<engine::Label> CardCount;
  engine::Handle<foundation::UIUpgradeAnim> uIUpgradeAnim;
  // Holds the level and the bar.
  engine::Handle<engine::Node> LvProgress;
  engine::Handle<engine::Button> DebugAddBtn;
  engine::Handle<engine::Button> DebugAddBtn2;
};

// A tile without its bar.
class PiggyCard : public engine::Component {
 public:
  void Init(const Card& cardData);

  engine::Handle<MagicCard> magicCard;
};

// A card's bonus line.
class CardBonusText : public engine::Component {
 public:
  engine::Handle<engine::Label> text;
  engine::Handle<engine::Image> img;
};

}  // namespace store
