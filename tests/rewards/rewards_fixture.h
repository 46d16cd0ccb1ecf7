// The real game with rewards of known sizes, so that tuning the shipped data breaks no test here.
#pragma once

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "campus/areas/shop_base.h"
#include "campus/wallet/wallet.h"
#include "engine/scene/node.h"
#include "foundation/config/text_asset_helper.h"
#include "platform/prefs/key_value_store.h"
#include "store/cards/card.h"
#include "store/store_data_wrapper.h"
#include "support/game_test.h"

namespace rewards {

using campus::Wallet;
using foundation::Json;
using platform::Prefs;

class RewardsFixture : public support::GameTest {
 protected:
  static constexpr int kOfflineTriggerSeconds = 120;
  static constexpr int kOfflineCapSeconds = 7200;
  static constexpr int kWishSeconds = 100;

  RewardsFixture() {
    game.options.frameSeconds = 0.05;
    game.options.miscSettings["OfflineIncomeTriggerSec"] = kOfflineTriggerSeconds;
    game.options.miscSettings["OfflineIncomeMaxIncomeSec"] = kOfflineCapSeconds;
    game.options.miscSettings["GiftLoadWaitTimeSec"] = kWishSeconds;
    sections["mainAd"] = {{"lastTimeSec", 60}, {"bonus", {1, 1.5, 2, 3, 4}}};
    for (const char* offer : {"BUS", "SHOPS", "CHECKOUTS"}) {
      sections["boosters"][offer] = {{"min_delay", 3},
                                     {"max_delay", 3},
                                     {"min_value", 12},
                                     {"max_value", 12},
                                     {"show_time", 20}};
    }
    game.options.beforeStart = [this, base = game.options.beforeStart] {
      base();
      auto& documents = foundation::TextAssetHelper::Instance();
      for (foundation::TextAsset* variant : {&documents.game_data0, &documents.game_data1}) {
        Json json = variant->Parse();
        json["gameData"].merge_patch(sections);
        variant->replacement = json.dump();
      }
    };
  }

  // Adds a quest to a chain that replaces the shipped one.
  Json& AddQuest(const char* context, const char* parameter, double value) {
    const std::string id = fmt::format("test_{}", sections["questOrder"].size());
    sections["questOrder"].push_back(id);
    return sections["quests"][id] = {
               {"id", id},           {"description", "quest_money"}, {"reward_resource", "gems"},
               {"reward_amount", 7}, {"goal_context", context},      {"goal_parameter", parameter},
               {"goal_value", value}};
  }

  static double IncomePerMinute() { return campus::ShopBase::GetTotalShopsPerMinProfit(); }
  static void GiveCard(const std::string& id) { store::StoreDataWrapper::AddCardNum(id, 1); }

  // Students keep paying meanwhile, so a large reward is matched to within a minute of income.
  static void ExpectMinutesOfIncome(double money, double minutes) {
    EXPECT_NEAR(money / IncomePerMinute(), minutes, 1);
  }

  // Laid over "gameData" at every start.
  Json sections;
};

}  // namespace rewards
