/*
 * Shows what one piggy bank holds and sells it. Panels register under their type in Awake, and the
 * arrows swap one registered panel for the other without animation. The contents come from
 * PiggyBankController by the id that the store item carries, while the purchase and the test for
 * emptiness go through StoreDataWrapper by type. UpdateUI rereads contents and price at each
 * opening; the texts and the lists of what a classroom and a city add are filled once, at scene
 * start.
 */
#include "store/offers/piggy_bank_panel.h"

#include <map>

#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/game_canvas_manager.h"
#include "services/analytics/analytics.h"
#include "store/piggy_bank/piggy_bank_controller.h"
#include "store/screen/reward_item.h"
#include "store/screen/store_buy_btn_text.h"
#include "store/store_data_wrapper.h"

namespace store {
using foundation::GameCanvasManager;
using foundation::GameConfig;

namespace {

using Panels = std::map<PiggyBankType, engine::Handle<PiggyBankPanel>>;

// Of the slots for the contents, this one is always passed over.
constexpr std::size_t kUnusedSlot = 2;

// How its texts and events begin.
std::string NameOf(PiggyBankType type) {
  // The callers add the ending: yellow gives the text key "big_bank_des1" and the event
  // "big_bank_detail_show".
  return type == PiggyBankType::yellow ? "big_bank" : "small_bank";
}

// Closes first and covers last, because CloseWithoutAnim unlocks the campus and would undo the
// covering if it ran afterwards. Both panels must have registered, as both handles are
// dereferenced.
void Switch(PiggyBankType from, PiggyBankType to) {
  PiggyBankPanel::GetInstance(from)->CloseWithoutAnim();
  PiggyBankPanel& shown = *PiggyBankPanel::GetInstance(to);
  shown.OpenWithoutAnim();
  GameCanvasManager::CoverCampus(shown.node());
}

}  // namespace

engine::Handle<PiggyBankPanel> PiggyBankPanel::GetInstance(PiggyBankType type) {
  return engine::State<Panels>()[type];
}

void PiggyBankPanel::Awake() {
  engine::State<Panels>()[type] = this;
  SetCanvasEnabled(false);
  popup->SetActive(false);
}

void PiggyBankPanel::OnGameSceneStart() {
  InitUI();
  CloseWithoutAnim();
}

void PiggyBankPanel::InitUI() {
  Title->SetText(GameConfig::GetTranslation(Item().nameKey));
  Desc->SetText(GameConfig::GetTranslation("bank_des"));
  popupDesc1->SetText(GameConfig::GetTranslation(NameOf(type) + "_des1"));
  popupDesc2->SetText(GameConfig::GetTranslation(NameOf(type) + "_des2"));
  SmallDesc1->SetText(GameConfig::GetTranslation("all_bank_des1"));
  SmallDesc2->SetText(GameConfig::GetTranslation("all_bank_des2"));

  const auto& piggyBanks = PiggyBankController::Instance();
  // The id is the value of the item's first reward. Casting the enum instead would swap the two
  // banks, since its order is the reverse of the ids.
  const int id = Item().GetPiggyBankId();
  RewardItem::FillSlots(Desc1RewardItems, piggyBanks.GetPiggyBankLessonUpgradeData(id));
  RewardItem::FillSlots(Desc2RewardItems, piggyBanks.GetPiggyBankCityUpgradeData(id));

  CloseBtn->onClick.Add(this, &PiggyBankPanel::OnClickCloseBtn);
  BuyBtn->onClick.Add(this, &PiggyBankPanel::OnClickBuyBtn);
  PigBtn->onClick.Add(this, &PiggyBankPanel::OnClickPigBtn);
  LeftBtn->onClick.Add(this, &PiggyBankPanel::OnClickLeftArrow);
  RightBtn->onClick.Add(this, &PiggyBankPanel::OnClickRightArrow);
  PopupBtn->onClick.Add(this, &PiggyBankPanel::OnClickPopupBtn);
}

void PiggyBankPanel::Open() {
  OpenWithoutAnim();
  GameCanvasManager::ShowPanelAnim(node());
}

void PiggyBankPanel::OpenWithoutAnim() {
  // CloseWithoutAnim leaves the scale at 0, so without this line the canvas would be enabled but
  // nothing would be seen.
  node().SetScale(1);
  SetCanvasEnabled(true);
  UpdateUI();
  effect->Play();
}

void PiggyBankPanel::OnClose() {
  OfferPanel::OnClose();
  // Otherwise a popup left open would still be there when the panel next opens.
  popup->SetActive(false);
}

void PiggyBankPanel::UpdateUI() {
  // A copy of the handles, so that erasing one leaves rewardItems whole for the next update. With
  // four slots, the contents go into slots 0, 1 and 3.
  auto slots = rewardItems;
  if (slots.size() > kUnusedSlot) {
    slots[kUnusedSlot]->SetActive(false);
    slots.erase(slots.begin() + kUnusedSlot);
  }
  const bool empty = IsPiggyBankEmpty();
  RewardItem::FillSlots(slots, empty ? GetEmptyGameItemList()
                                     : PiggyBankController::Instance().GetOwnedPiggyBankData(
                                           Item().GetPiggyBankId()));

  // Each panel shows just the arrow that leads to the other one: left on yellow, right on purple.
  LeftBtn->SetActive(type == PiggyBankType::yellow);
  RightBtn->SetActive(type == PiggyBankType::purple);
  BuyBtn->interactable = !empty;
  UpdatePrice();
}

void PiggyBankPanel::UpdatePrice() { BuyBtnTitle->SetBuyBtnTitle(Item().id); }

bool PiggyBankPanel::IsPiggyBankEmpty() const { return StoreDataWrapper::IsPiggyBankEmpty(type); }

std::vector<GameItem> PiggyBankPanel::GetEmptyGameItemList() const {
  // The kinds are those that a classroom adds; one that a city alone adds would not appear. This
  // is a copy, so the zeroes do not reach the controller's own list.
  std::vector<GameItem> kinds =
      PiggyBankController::Instance().GetPiggyBankLessonUpgradeData(Item().GetPiggyBankId());
  for (GameItem& kind : kinds) kind.value = 0;
  return kinds;
}

void PiggyBankPanel::OnClickBuyBtn() {
  // The button's state dates from the last UpdateUI, so the bank is asked again at the click.
  if (!IsPiggyBankEmpty()) StoreDataWrapper::BuyPiggyBank(type);
}

void PiggyBankPanel::OnClickPigBtn() {
  popup->SetActive(true);
  services::Analytics::CreateEvent(NameOf(type) + "_detail_show").Send();
}

void PiggyBankPanel::OnClickPopupBtn() { popup->SetActive(false); }
void PiggyBankPanel::OnClickLeftArrow() { Switch(PiggyBankType::yellow, PiggyBankType::purple); }
void PiggyBankPanel::OnClickRightArrow() { Switch(PiggyBankType::purple, PiggyBankType::yellow); }

const PiggyBankStoreItem& PiggyBankPanel::Item() const {
  return StoreDataWrapper::GetPiggyBankStoreItem(type);
}

}  // namespace store
