// The real game with a shop and cards that a test may edit, and with ads that it plays by hand.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "campus/wallet/wallet.h"
#include "engine/scene/node.h"
#include "foundation/config/text_asset_helper.h"
#include "store/cards/card_controller.h"
#include "store/ports.h"
#include "store/store_data_wrapper.h"
#include "store/store_storage_controller.h"
#include "support/game_test.h"

namespace store {

using campus::Wallet;
using foundation::Json;

inline constexpr char kDiamondPackId[] = "gem_collection_2.499";

// Keeps the callbacks of a video instead of showing one, so that a test decides when it ends and
// whether the reward is given. Starting another video replaces the callbacks of the one before.
struct HandPlayedAds : AdPort {
  bool IsRewardReady() override { return ready; }
  void PlayRewardVideo(RewardCallbacks callbacks, const engine::Node* /*window*/) override {
    playing = std::move(callbacks);
    ++played;
  }

  bool ready = true;
  int played = 0;
  RewardCallbacks playing;
};

class StoreFixture : public support::GameTest {
 protected:
  StoreFixture() {
    // The base fixture's step is copied before it is overwritten and runs first. Without that call
    // the log lines would no longer be collected.
    game.options.beforeStart = [this, base = game.options.beforeStart] {
      base();
      auto& documents = foundation::TextAssetHelper::Instance();
      Edit(documents.shop_data, editShop);
      Edit(documents.card_data, editCards);
      // The engine owns the port and the fixture only points at it, so ads is null until the game
      // has started.
      ads = &engine::Provide<AdPort>(std::make_unique<HandPlayedAds>());
    };
  }

  // Returns a reference into the list, so an assignment through it changes the document being
  // edited.
  static Json& Entry(Json& list, const char* key, std::string_view value) {
    return *std::ranges::find_if(list, [&](const Json& entry) { return entry[key] == value; });
  }
  static Json& ShopEntry(Json& shop, std::string_view id) {
    return Entry(shop["store_item_list"], "id", id);
  }
  static Json& CardEntry(Json& cards, std::string_view type) {
    return Entry(cards["card_list"], "type", type);
  }

  static StoreItem& Item(const std::string& id) { return StoreDataWrapper::GetStoreItemByID(id); }
  static StoreStorageController& Storage() { return *StoreStorageController::Instance(); }
  static int OwnedCopies() {
    int copies = 0;
    for (const Card& card : CardController::Instance().cards) copies += card.GetOwnedCardNum();
    return copies;
  }
  static void FillEveryCard() {
    for (const Card& card : CardController::Instance().cards) {
      // Adds just the difference: a card with 7 of 10 copies gets 3.
      card.AddOwnedCardNum(card.GetMaxCardNum() - card.GetOwnedCardNum());
    }
  }

  std::function<void(Json&)> editShop;
  std::function<void(Json&)> editCards;
  HandPlayedAds* ads = nullptr;

 private:
  static void Edit(foundation::TextAsset& document, const std::function<void(Json&)>& edit) {
    // A test that sets no edit keeps the document as it is.
    if (!edit) return;
    Json json = document.Parse();
    edit(json);
    // The edit works on a parsed copy and reaches the game as replacement text, so changing
    // editShop or editCards has no effect until the next start.
    document.replacement = json.dump();
  }
};

}  // namespace store
