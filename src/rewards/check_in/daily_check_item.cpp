/*
 * Fills one cell of the check-in panel and works out the text of the panel's ad button. Show sets
 * the background, the checked mark and the day line, then ShowReward switches to the node of the
 * entry's kind and writes its amount, leaving cards to ShowCards. The ad text is returned up this
 * chain, and Show writes it to the shared label only for a cell that can be collected now, so
 * other cells do not overwrite it.
 */
#include "rewards/check_in/daily_check_item.h"

#include <fmt/format.h>

#include <algorithm>

#include "campus/areas/shop_base.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/time/units.h"
#include "engine/ui/image.h"
#include "foundation/config/game_config.h"
#include "foundation/util/tools.h"
#include "store/card_views/magic_card.h"
#include "store/cards/card.h"
#include "store/cards/card_catalogue.h"

namespace rewards {
namespace {

using foundation::GameConfig;
using Status = DailyCheckUserItem::Status;

constexpr float kDayTextSize = 28;
constexpr float kTomorrowTextSize = 31;

struct CardTexts {
  std::string_view cardId;
  std::string_view descKey;
  std::string_view adKey;
};

constexpr CardTexts kCardTexts[] = {
    {"offline_income_factor0", "card_des_6", "sign_in_double1"},
    {"magic_shop_income0", "card_des_12", "sign_in_double2"},
};

std::string Translate(std::string_view key, int argument) {
  return GameConfig::GetTranslation(key, {std::to_string(argument)});
}

}  // namespace

void DailyCheckItemController::Show(const DailyCheckUserItem& item, engine::Label& doubleAdText) {
  backImage->sprite = item.backSprite;
  complete->SetActive(item.status == Status::Checked);
  const bool isTomorrow = item.status == Status::TomorowCheck;
  DailyCountText->SetText(isTomorrow ? GameConfig::GetTranslation("sign_in_tomorrow")
                                     : Translate("sign_in_day", item.dayCount));
  DailyCountText->style.size = isTomorrow ? kTomorrowTextSize : kDayTextSize;

  const std::string adText = ShowReward(item.dailyCheckItem);
  // An empty text means that the entry has no wording of its own, and the label keeps what it had.
  if (item.status == Status::ToCheck && !adText.empty()) doubleAdText.SetText(adText);
}

std::string DailyCheckItemController::ShowReward(const DailyCheckItem& entry) {
  using enum DailyCheckType;
  GemObject->SetActive(entry.dailyCheckType == Diamond);
  CoinObject->SetActive(entry.dailyCheckType == CoinSeconds);
  MagicCardObject->SetActive(entry.dailyCheckType == GainCards);
  MagicBookObject->SetActive(entry.dailyCheckType == MagicBook);

  switch (entry.dailyCheckType) {
    case GainCards:
      return ShowCards(entry);
    case CoinSeconds: {
      // Whole hours only: 7200 seconds give 2, and 5400 give 1, while the money below counts all
      // the seconds.
      const int hours = entry.value / engine::kSecondsPerHour;
      // Income per minute times seconds over 60, so 100 a minute for 7200 seconds is 12000.
      // DailyCheckManager::GainCoinSeconds pays by the same formula, and the two must stay alike.
      const double money = campus::ShopBase::GetTotalShopsPerMinProfit() * entry.value / 60;
      CoinTimesText->SetText(fmt::format("x{}h", hours));
      Desc->SetText(fmt::format("{}\n{}", Translate("sign_in_item1", hours),
                                foundation::Tools::ConvertToReadableString(money)));
      break;
    }
    case Diamond:
      Desc->SetText(fmt::format("x{}", entry.value));
      break;
    case MagicBook:
      MagicBookCountText->SetText(fmt::format("x{}", entry.value));
      Desc->SetText(fmt::format("{}x{}", GameConfig::GetTranslation("big_book"), entry.value));
      break;
  }
  return GameConfig::GetTranslation("sign_in_double3");
}

std::string DailyCheckItemController::ShowCards(const DailyCheckItem& entry) {
  const store::Card& card = store::CardCatalogue::GetCardByID(entry.itemId);
  // The value is a number of levels: at level 3 with a value of 2 this asks what level 5 still
  // needs. A negative answer becomes 0. DailyCheckManager::GainCards grants by the same rule.
  const int missing = std::max(card.GetUpgradeNeedCardNum(card.GetCardLevel() + entry.value), 0);
  // The preview is drawn as if the missing cards were already owned.
  magicCard->InitFakeCardNum(card, card.GetOwnedCardNum() + missing);
  magicCard->HideCardCount();
  magicCard->HideProgress();
  magicCard->LvProgress->SetActive(false);
  MagicCardCountText->SetText(fmt::format("x{}", missing));

  const auto* texts = std::ranges::find(kCardTexts, entry.itemId, &CardTexts::cardId);
  if (texts == std::end(kCardTexts)) return {};
  Desc->SetText(Translate(texts->descKey, entry.value));
  // Names only what the ad adds: a value of 1 and a doubled value of 3 give 2.
  return Translate(texts->adKey, entry.doubleValue - entry.value);
}

}  // namespace rewards
