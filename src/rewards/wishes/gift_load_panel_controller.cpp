/*
 * Shows the wish panel, counts watched ads and pays the pile out in a chain: coins, diamonds,
 * small book, big book. A kind is marked as received in the save before it is handed over, so the
 * next Start can finish a chain that was cut off without paying a kind again. Gifts are earned in
 * a fixed order, so a missing one of the first three kinds means that the later ones are missing
 * too, and the chain ends there. While the panel is open, UpdateUI is also registered to run per
 * second.
 */
#include "rewards/wishes/gift_load_panel_controller.h"

#include <fmt/format.h>

#include "campus/areas/shop_base.h"
#include "campus/wallet/wallet.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/util/tools.h"
#include "foundation/widgets/sprite_text.h"
#include "foundation/widgets/ui_effect.h"
#include "platform/prefs/key_value_store.h"
#include "rewards/wishes/gift_load_controller.h"
#include "services/analytics/analytics.h"
#include "store/show/buy_success_panel.h"
#include "store/store_data_wrapper.h"

namespace rewards {
namespace {

using namespace engine;
using campus::ShopBase;
using campus::Wallet;
using foundation::GameCanvasManager;
using foundation::GameConfig;
using services::Analytics;
using store::BuySuccessPanel;
using Kind = WishGift::Kind;

// The overlay's pictures.
constexpr int kCoinPicture = 0;
constexpr int kGemPicture = 2;
// The books have a numbering of their own: these go to PlayBookAnim, the two above to the coin and
// gem animations.
constexpr int kSmallBookPicture = 0;
constexpr int kBigBookPicture = 1;

GiftLoadData& Pile() { return GiftLoadData::Instance(); }

// Uses the income of the moment, so two calls can differ. At 500 a minute, 360 earned minutes are
// worth 180,000.
double EarnedMoney() {
  return ShopBase::GetTotalShopsPerMinProfit() * Pile().Earned(Kind::IncomeMinutes);
}

// Hands over the earned gifts of one kind, unless this payment has done so already. The coins are
// the amount that the player was shown, which the income may have left behind since.
void Pay(Kind kind, double money) {
  // The kind's number doubles as its place in the payment. Diamonds is 1, so a saved count of 2 or
  // more means that they were paid. Paying a later kind therefore also marks the earlier ones as
  // done, and reordering the enum would change the meaning of existing saves.
  const int place = static_cast<int>(kind);
  if (GiftLoadData::HasReceiveNum() > place || Pile().Earned(kind) == 0) return;
  // Marked before the gift is handed over, so that a repeated call cannot pay it twice.
  GiftLoadData::SetHasReceiveNum(place + 1);
  switch (kind) {
    case Kind::IncomeMinutes:
      Wallet::AddMoney(money, true);
      break;
    case Kind::Diamonds:
      Wallet::AddDiamond(Pile().Earned(kind), true);
      break;
    // The book calls take no amount; both books stand in kWishGifts once, with an amount of 1.
    case Kind::SmallBook:
      store::StoreDataWrapper::IncreaseSmallMagicBookFreeNum();
      break;
    case Kind::BigBook:
      store::StoreDataWrapper::IncreaseBigMagicBookFreeNum();
      break;
  }
}

// A payment's show ends with its scene; what it had not come to yet is paid without one. The coins
// are those that its overlay showed, if it came so far.
void FinishInterruptedPayment() {
  if (!Pile().HasBeginReceive()) return;
  const double money = GiftLoadData::ShownMoney().value_or(EarnedMoney());
  // This has to follow the order of the enum, as the saved progress is a running count.
  for (const Kind kind : {Kind::IncomeMinutes, Kind::Diamonds, Kind::SmallBook, Kind::BigBook}) {
    Pay(kind, money);
  }
  Pile().ClearWatchADNum();
}

// "i" is the number of the ad that the step is about.
void Describe(AdStep step, services::AnalyticsEvent& event) {
  // Before the ad has counted, its number is one more than the count. With two watched, the click
  // reports 3, and Given also reports 3 because the count has been raised by then.
  if (step == AdStep::BtnClick || step == AdStep::Open) {
    event.Record("i", Pile().HasWatchADNum() + 1);
  }
  if (step == AdStep::Given || step == AdStep::Close) event.Record("i", Pile().HasWatchADNum());
}

}  // namespace

GiftLoadPanelController::GiftLoadPanelController()
    : ad_({.placement = ADManagerBase::RewardPlaceId::GiftLoad,
           .eventPrefix = "wish",
           .traced = std::nullopt,
           .attributed = {}}) {
  ad_.describe = {this, &Describe};
  ad_.onGiven = {this, &GiftLoadPanelController::RewardDidGivenCallback};
}

void GiftLoadPanelController::Start() {
  // Comes first, so that the hiding below redraws the campus pile from the cleared count.
  FinishInterruptedPayment();
  InitUI();
  HideWithoutAnim();
}

void GiftLoadPanelController::InitUI() {
  WatchADBtn->onClick.Add(this, &GiftLoadPanelController::OnClickWatchADBtn);
  CloseBtn->onClick.Add(this, &GiftLoadPanelController::OnClickCloseBtn);
  ReceiveGiftBtn->onClick.Add(this, &GiftLoadPanelController::OnClickReceiveGiftBtn);
  Title->SetText(GameConfig::GetTranslation("wish_title"));
  Desc->SetText(GameConfig::GetTranslation("wish_des"));
  WatchADBtnTitle->SetText(GameConfig::GetTranslation("wish_btn"));
  WatchADBtnSpriteText->SetText("", GameConfig::GetTranslation("wish_btn"));
  ReceiveGiftBtnTitle->SetText(GameConfig::GetTranslation("wish_receive"));
  LeftTime->SetText(GameConfig::GetTranslation("wish_time"));
}

void GiftLoadPanelController::ShowWithoutAnim() {
  GameCanvasManager::ShowPanelWithoutAnim(node());
  // Lets the countdown run and the receive button appear while the panel is open. The gift texts
  // are set just once per showing, so their coin amounts keep the income of that moment.
  GameCanvasManager::Instance()->AddToUpdatePerSec({this, &GiftLoadPanelController::UpdateUI});
  UpdateUI();
  SetGiftText();
}

void GiftLoadPanelController::HideWithoutAnim() {
  ad_.Report(AdStep::ViewExit);
  GameCanvasManager::HidePanelWithoutAnim(node());
  // Takes the same object and method as the registration in ShowWithoutAnim.
  GameCanvasManager::Instance()->RemoveFromUpdatePerSec({this, &GiftLoadPanelController::UpdateUI});
  UpdateScene();
}

void GiftLoadPanelController::UpdateScene() {
  // A scene may have no gift pile, and then there is nothing to redraw.
  if (GiftLoadController* pile = GiftLoadController::Instance()) pile->UpdateStatus();
}

void GiftLoadPanelController::UpdateUI() {
  const int watched = Pile().HasWatchADNum();
  const bool isFull = watched >= kWishGiftCount;
  const bool isReady = Pile().IsGiftReady();
  HasWatchADNum->SetText(fmt::format("{}{}", watched, isFull ? "(max)" : ""));
  SetLeftTime();

  // While the wait runs and the pile is not full, the player can watch. Once the wait is over,
  // even three gifts can be received and no more can be added. A full pile that still waits shows
  // the receive button, but it cannot be pressed.
  WatchADBtn->SetActive(!isReady && !isFull);
  ReceiveGiftBtn->SetActive(isReady || isFull);
  // A begun payment keeps the button dead until EndPayment clears the mark.
  ReceiveGiftBtn->interactable = isReady && !Pile().HasBeginReceive();
  for (int index = 0; index < kWishGiftCount; ++index) {
    GiftImageList[index]->SetActive(index < watched);
    GiftTickList[index]->SetActive(index < watched);
  }
}

void GiftLoadPanelController::SetLeftTime() {
  LeftTime->SetActive(!Pile().IsGiftReady() && Pile().HasWatchADNum() > 0);
  LeftTimeValue->SetText(Pile().GetLeftTimeStr());
}

void GiftLoadPanelController::SetGiftText() {
  for (int index = 0; index < kWishGiftCount; ++index) {
    GiftTextList[index]->SetText(GetTextString(index));
  }
}

// Income gifts show their coins and hours, so the 300 minutes at index 3 end in "(5h)". The other
// kinds show the plain amount.
std::string GiftLoadPanelController::GetTextString(int index) {
  if (index < 0 || index >= kWishGiftCount) return {};
  const auto [kind, amount] = kWishGifts[index];
  if (kind != Kind::IncomeMinutes) return fmt::format("+{}", amount);
  const double money = ShopBase::GetTotalShopsPerMinProfit() * amount;
  return fmt::format("+{}({}h)", foundation::Tools::ConvertToReadableString(money), amount / 60);
}

void GiftLoadPanelController::OnClickWatchADBtn() {
  if (ad_.click_limit()) return;
  ad_.Report(AdStep::BtnClick);
  PlayAD();
}

void GiftLoadPanelController::RewardDidGivenCallback() {
  // Raised first, since the panel, the report and the check for a full pile all read the new
  // count.
  Pile().AddWatchADNum();
  UpdateUI();
  ad_.Report(AdStep::Given);
  if (Pile().HasWatchADNum() == kWishGiftCount) Analytics::CreateEvent("wish_ad_all_click").Send();
  // The panel stays open, so no closing would save the watch.
  platform::Prefs().Flush();
}

void GiftLoadPanelController::OnClickReceiveGiftBtn() {
  Analytics::CreateEvent("wish_ad_receive_click").Record("c", Pile().HasWatchADNum()).Send();
  // A second tap during the payment must not start a second chain.
  if (!Pile().HasBeginReceive()) {
    // The pile is paid as it stands: an ad that has not come yet would add to it on the way.
    ad_.Withdraw();
    // Set before the chain starts, so that a payment cut off from here on is found by the next
    // Start.
    Pile().SetHasBeginReceive(true);
    AddGift1();
  }
  UpdateUI();
}

void GiftLoadPanelController::AddGift1() {
  if (Pile().Earned(Kind::IncomeMinutes) == 0) return EndPayment();
  // Worked out once, so that the overlay, the save and the wallet get the same amount even if the
  // income changes during the animation.
  const double money = EarnedMoney();
  // Saved with the payment's start, so that a kill does not change the amount.
  GiftLoadData::SetShownMoney(money);
  // The coins are paid when they land, and the next gift starts from there.
  const Callback<> onLanded(this, [this, money] {
    Pay(Kind::IncomeMinutes, money);
    AddGift2();
  });
  BuySuccessPanel::Instance()->PlayCoinAnim(
      kCoinPicture, money,
      {this, [onLanded] { GameCanvasManager::Instance()->PlayCoinAddAnim(onLanded); }});
}

void GiftLoadPanelController::AddGift2() {
  const int diamonds = Pile().Earned(Kind::Diamonds);
  // No diamonds means that fewer than two ads were watched, so no book can have been earned
  // either.
  if (diamonds == 0) return EndPayment();
  const Callback<> onLanded(this, [this] {
    Pay(Kind::Diamonds, 0);
    foundation::UIEffect::PlayById("Diamond");
    AddGift3();
  });
  BuySuccessPanel::Instance()->PlayGemAnim(
      kGemPicture, diamonds,
      {this, [onLanded] { GameCanvasManager::Instance()->PlayDiamondAddAnim(onLanded); }});
}

void GiftLoadPanelController::AddGift3() {
  if (Pile().Earned(Kind::SmallBook) == 0) return EndPayment();
  // Unlike coins and diamonds, a book is paid before its animation, which here is for show alone.
  Pay(Kind::SmallBook, 0);
  PresentBook(kSmallBookPicture, {this, &GiftLoadPanelController::AddGift6});
}

void GiftLoadPanelController::AddGift6() {
  if (Pile().Earned(Kind::BigBook) > 0) {
    Pay(Kind::BigBook, 0);
    PresentBook(kBigBookPicture, {});
  }
  // Runs without waiting for the big book's flight, as that book has been paid already.
  EndPayment();
}

// The picture is shown first, then flies off, and then next runs.
void GiftLoadPanelController::PresentBook(int index, Callback<> next) {
  const Callback<> onFlown(this, [next = std::move(next)] {
    // The overlay is closed before next is called, because next may open it again for the big
    // book.
    BuySuccessPanel::Instance()->Close();
    next();
  });
  BuySuccessPanel::Instance()->PlayBookAnim(
      index, {this, [onFlown] { BuySuccessPanel::Instance()->BookMoveAnim(onFlown); }}, false);
}

void GiftLoadPanelController::EndPayment() {
  // Cleared before the redraw, so that the panel and the campus pile both start again from no
  // gifts.
  Pile().ClearWatchADNum();
  UpdateUI();
  // The panel may have been closed while the last gift flew.
  UpdateScene();
}

}  // namespace rewards
