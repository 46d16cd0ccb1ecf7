/*
 * Runs the window of one package on top of the store's data. Awake files the panel under its type
 * in a map held by the engine's state, where GetInstance looks it up. OnGameSceneStart then fills
 * the texts, wires the buttons and joins the hub's tick, which keeps the countdown current. The
 * price is written there and again at each opening, since it can arrive later.
 */
#include "store/offers/package_panel.h"

#include <map>

#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/util/tools.h"
#include "store/screen/reward_item.h"
#include "store/store_data_wrapper.h"

namespace store {
using foundation::GameCanvasManager;
using foundation::GameConfig;

namespace {

using Panels = std::map<PackageType, engine::Handle<PackagePanel>>;

}  // namespace

engine::Handle<PackagePanel> PackagePanel::GetInstance(PackageType type) {
  return engine::State<Panels>()[type];
}

void PackagePanel::Awake() {
  // The key is `type`, so it must be set before Awake runs. Of two panels with the same type, the
  // later one replaces the earlier.
  engine::State<Panels>()[type] = this;
  SetCanvasEnabled(false);
}

void PackagePanel::OnGameSceneStart() {
  InitUI();
  CloseBtn->onClick.Add(this, &PackagePanel::OnClickCloseBtn);
  BuyBtn->onClick.Add(this, &PackagePanel::OnClickBuyBtn);
  GameCanvasManager::Instance()->AddToUpdatePerSec({this, &PackagePanel::UpdateUIPerSec});
  // This also runs OnClose, so the window starts with its icon off and its effect stopped.
  CloseWithoutAnim();
}

void PackagePanel::InitUI() {
  const StoreItem& item = StoreDataWrapper::GetPackageStoreItem(type);
  Title->SetText(GameConfig::GetTranslation(item.nameKey));
  Desc->SetText(GameConfig::GetTranslation(type == PackageType::legendary ? "gift_big_des"
                                                                          : "gift_novice_title"));
  RewardItem::FillSlots(rewardItems, item.gameItemList);
  BuyBtnText->SetText(item.priceStr);
}

void PackagePanel::Open() {
  GameCanvasManager::ShowPanelAnim(node());
  OnOpen();
}

void PackagePanel::OnOpen() {
  Icon->SetActive(true);
  effect->Play();
  UpdatePrice();
  UpdateUIPerSec();
}

void PackagePanel::OnClose() {
  OfferPanel::OnClose();
  Icon->SetActive(false);
}

void PackagePanel::OnClickBuyBtn() { StoreDataWrapper::BuyPackage(type); }

void PackagePanel::UpdatePrice() {
  BuyBtnText->SetText(StoreDataWrapper::IsStoreInited()
                          ? StoreDataWrapper::GetPackageStoreItem(type).priceStr
                          : GameConfig::GetTranslation("store_price_loading"));
}

void PackagePanel::UpdateUIPerSec() {
  const StoreItem& item = StoreDataWrapper::GetPackageStoreItem(type);
  // For a hidden package the time left would run to its return and not to its end, and a negative
  // displayMin means it has no end.
  const bool countsDown = !item.IsHiding() && !item.IsSetDisplayForver();
  TimeObj->SetActive(countsDown);
  if (!countsDown) return;
  Time->SetText(foundation::Tools::ConvertSecToFormat3(
      static_cast<double>(item.GetStatusChangeTimeoutRemainSeconds())));
}

}  // namespace store
