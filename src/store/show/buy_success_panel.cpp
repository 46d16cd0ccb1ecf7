/*
 * Grants a purchase and presents it. For a coin or diamond pack, Open calls UseStoreItem at once,
 * shows the pack here and remembers it in lastBuyStoreItem_. The tap in OnClickBigBtn then closes
 * the overlay and starts the flight to the counter, whose callback calls UseStoreItem again with
 * the two flags reversed. Other items bypass the overlay and go to OpenCardController. The Play
 * methods that take an index grant nothing and share the same tap through onClick_ and
 * useDefaultCloseEvent_.
 */
#include "store/show/buy_success_panel.h"

#include <utility>

#include "campus/wallet/wallet.h"
#include "engine/animation/animator.h"
#include "engine/app.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/save/storage_manager.h"
#include "foundation/text/number_format.h"
#include "foundation/util/tools.h"
#include "store/card_views/magic_card_panel_controller.h"
#include "store/show/open_card_controller.h"
#include "store/store_data_wrapper.h"

namespace store {
using namespace engine;
using foundation::GameCanvasManager;
using enum StoreItem::StoreItemType;

namespace {

constexpr float kBookMoveSeconds = 1.5f;
// Shorter than the move, so the book has shrunk to nothing 0.3 seconds before the flight ends.
constexpr float kBookShrinkSeconds = 1.2f;
// The book flies this much less than the screen's size to the lower left.
constexpr Vec2 kBookMoveMargin{100, 100};

void OpenInShow(const StoreItem& item) {
  std::vector<PackageItem> granted = StoreDataWrapper::UseStoreItem(item, true, true);
  // The save comes before the show, so it does not depend on the show being watched to its end.
  foundation::StorageManager::Instance()->SaveAllData(true);
  OpenCardController::Instance()->Show(std::move(granted));
  MagicCardPanelController::Instance()->ResetCards();
}

}  // namespace

void BuySuccessPanel::Awake() {
  RegisterInstance();
  canvas_ = node().Get<Canvas>();
}

void BuySuccessPanel::Start() {
  BigButton->onClick.Add(this, &BuySuccessPanel::OnClickBigBtn);
  Close();
}

void BuySuccessPanel::OnDestroy() {
  // No flight will land to release the counters.
  if (lastBuyStoreItem_) campus::Wallet::SetFreeze(false);
}

bool BuySuccessPanel::IsPresenting() {
  const auto panel = Instance();
  return panel && (panel->canvas_->Enabled() || OpenCardController::Instance()->isShow());
}

bool BuySuccessPanel::CanOpen() {
  // IsPresenting also answers false when there is no panel, so Instance() has to be tested by
  // itself.
  return GameCanvasManager::IsGameStarted() && !Scenes::IsLoading() && Instance() &&
         !IsPresenting();
}

void BuySuccessPanel::Open(const StoreItem& storeItem) {
  const auto type = storeItem.storeItemType;
  if (type != GoldCollection && type != GemCollection) return OpenInShow(storeItem);

  // Only the address is kept, for the tap and then for the flight's callback, so the item must
  // outlive both.
  lastBuyStoreItem_ = &storeItem;
  StoreDataWrapper::UseStoreItem(storeItem, true, false);
  if (type == GoldCollection) {
    PlayCoinAnim(storeItem);
  } else {
    PlayGemAnim(storeItem);
  }
}

void BuySuccessPanel::PlayCoinAnim(const StoreItem& item) {
  if (item.storeItemType != GoldCollection) return;
  // Every coin pack other than the small one uses the large pack's animation.
  PlayCoinAnim(item.id == kSmallCoinPackId ? 0 : 1, StoreDataWrapper::GetCoinStoreItemValue(item));
}

void BuySuccessPanel::PlayGemAnim(const StoreItem& item) {
  ShowDiamonds(item.id, StoreDataWrapper::GetGemStoreItemValue(item));
}

void BuySuccessPanel::PlayCoinAnim(int index, double coinValue, Callback<> closeEvent) {
  SetCloseEvent(std::move(closeEvent));
  canvas_->SetEnabled(true);
  // Any other index shows the amount alone, with neither a pack nor particles.
  if (index == 0 || index == 1) {
    Animator& pack = index == 0 ? *CoinAnim1 : *CoinAnim2;
    pack.SetActive(true);
    pack.Play(index == 0 ? "Shake" : "Shake2");
    SetParticleEffect(true);
  }
  CoinDesc->SetText(foundation::Tools::ConvertToReadableString(coinValue));
  CoinDesc->SetActive(true);
}

void BuySuccessPanel::PlayGemAnim(int index, double gemValue, Callback<> closeEvent) {
  SetCloseEvent(std::move(closeEvent));
  ShowDiamonds(StoreDataWrapper::GetGemStoreItemIDByGemIndex(index), gemValue);
}

void BuySuccessPanel::PlayBookAnim(int index, Callback<> closeEvent, bool useDefaultCloseEvent) {
  SetCloseEvent(std::move(closeEvent));
  // This holds for a single tap, after which OnClickBigBtn sets it back to true.
  useDefaultCloseEvent_ = useDefaultCloseEvent;
  // Index 1 is the big book, and any other index gives the small one.
  ShowPicture(index == 1 ? kBigBookId : kSmallBookId);
}

void BuySuccessPanel::SetCloseEvent(Callback<> closeEvent) {
  // An empty event does not clear one that is already waiting for the tap.
  if (closeEvent) onClick_ = std::move(closeEvent);
}

void BuySuccessPanel::ShowDiamonds(const std::string& packId, double diamonds) {
  ShowPicture(packId);
  GemDesc->SetText(foundation::FormatGeneral(diamonds));
  GemDesc->SetActive(true);
}

void BuySuccessPanel::ShowPicture(const std::string& storeItemId) {
  ResetSpriteRender();
  spriteRenderer->sprite = StoreDataWrapper::GetStoreItemIconSpriteByID(storeItemId);
  spriteRenderer->SetActive(true);
  canvas_->SetEnabled(true);
  SetParticleEffect(true);
}

void BuySuccessPanel::OnClickBigBtn() {
  // The exchange reads the choice made for this tap and restores the default for the next one.
  if (std::exchange(useDefaultCloseEvent_, true)) Close();
  // The event is taken out of onClick_ before it runs. It therefore runs once, and if it starts
  // another presentation, the close event set there is not wiped.
  std::exchange(onClick_, {})();
  // With the pointer emptied, another tap starts no second flight, and OnDestroy no longer sees a
  // pack that waits.
  if (const StoreItem* pack = std::exchange(lastBuyStoreItem_, nullptr)) FlyToCounter(*pack);
}

void BuySuccessPanel::FlyToCounter(const StoreItem& pack) {
  // The second half of what Open began, for the same item. It is handed to the flight to call and
  // does not run here.
  const Callback<> showBalance(&pack,
                               [&pack] { StoreDataWrapper::UseStoreItem(pack, false, true); });
  GameCanvasManager& hub = *GameCanvasManager::Instance();
  if (pack.storeItemType == GoldCollection) {
    hub.PlayCoinAddAnim(showBalance, true, StoreDataWrapper::GetCoinStoreItemValue(pack));
  } else {
    hub.PlayDiamondAddAnim(showBalance, true, StoreDataWrapper::GetGemStoreItemValue(pack));
  }
}

void BuySuccessPanel::BookMoveAnim(Callback<> callback) {
  // An earlier flight that is still running would go on moving the picture after the reset.
  bookMoveAnimSequence_.Kill();
  ResetSpriteRender();
  Node& book = spriteRenderer->node();
  // Join runs the shrinking alongside the move. If ScreenSize gives 1920 by 1080, the target is
  // (100 - 1920, 100 - 1080) = (-1820, -980).
  bookMoveAnimSequence_ =
      Sequence(this)
          .Append(TweenLocalMove(book, kBookMoveMargin - ScreenSize(), kBookMoveSeconds))
          .Join(TweenScale(book, 0, kBookShrinkSeconds))
          .OnComplete(std::move(callback));
  SetParticleEffect(false);
}

// This only hides and resets what is seen. onClick_ and lastBuyStoreItem_ stay as they are,
// because OnClickBigBtn needs them after closing.
void BuySuccessPanel::Close() {
  canvas_->SetEnabled(false);
  spriteRenderer->SetActive(false);
  SetParticleEffect(false);
  for (const auto& pack : {CoinAnim1, CoinAnim2}) pack->SetActive(false);
  for (const auto& amount : {GemDesc, CoinDesc}) amount->SetActive(false);
  ResetSpriteRender();
}

void BuySuccessPanel::SetParticleEffect(bool open) {
  effect->SetActive(open);
  if (open) return effect->Play();
  effect->Stop();
  effect->Clear();
}

// Undoes what BookMoveAnim leaves behind, a place far to the lower left and a scale of 0. Without
// it the next picture would not be visible.
void BuySuccessPanel::ResetSpriteRender() {
  spriteRenderer->node().SetLocalPosition({});
  spriteRenderer->node().SetScale(1);
}

}  // namespace store
