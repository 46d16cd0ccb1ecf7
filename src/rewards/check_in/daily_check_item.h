// The entries of the daily check-in, and the cells that show them.
#pragma once

#include <string>

#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace store {
class MagicCard;
}

namespace rewards {

enum class DailyCheckType { GainCards, CoinSeconds, Diamond, MagicBook };

struct DailyCheckItem {
  DailyCheckType dailyCheckType = DailyCheckType::Diamond;
  // Card levels, seconds of income, diamonds or books.
  int value = 0;
  // The card's id, or the book's store item id.
  std::string itemId = {};
  // Granted in place of `value` after an ad.
  int doubleValue = 0;
};

struct DailyCheckUserItem {
  enum class Status { Checked, ToCheck, NAToCheck, TomorowCheck };

  DailyCheckItem dailyCheckItem;
  Status status = Status::NAToCheck;
  int dayCount = 0;
  engine::Sprite backSprite = {};
};

class DailyCheckItemController : public engine::Component {
 public:
  // Today's cell also writes the text of the panel's ad button.
  void Show(const DailyCheckUserItem& item, engine::Label& doubleAdText);

  engine::Handle<engine::Label> DailyCountText, Desc, CoinTimesText, MagicCardCountText,
      MagicBookCountText;
  engine::Handle<engine::Node> GemObject, CoinObject, MagicCardObject, MagicBookObject, complete;
  engine::Handle<store::MagicCard> magicCard;
  engine::Handle<engine::Image> backImage;

 private:
  // Answers the ad button's text; empty to leave it as it is.
  std::string ShowReward(const DailyCheckItem& entry);
  std::string ShowCards(const DailyCheckItem& entry);
};

}  // namespace rewards
