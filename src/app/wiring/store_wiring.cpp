// The ports that store/ answers.

#include "app/wiring/wiring.h"
#include "campus/ports.h"
#include "engine/world/camera.h"
#include "foundation/ports.h"
#include "foundation/save/storage_manager.h"
#include "store/cards/card_controller.h"
#include "store/cards/card_data_warpper.h"
#include "store/piggy_bank/card_animation_controller.h"
#include "store/piggy_bank/piggy_bank_controller.h"
#include "store/purchase/store_controller.h"
#include "store/store_data_wrapper.h"
#include "store/store_storage_controller.h"

namespace app {
namespace {

using namespace engine;
using namespace store;

class StoreStartup : public foundation::StorePort {
 public:
  // Hands over the instance that State keeps, not a new one, so the manager works on the same
  // object that others get from State.
  void RegisterStorage(foundation::StorageManager& manager) override {
    manager.RegisterStorageController(State<StoreStorageController>());
  }
  void InitStoreConfig(const foundation::Json& config) override {
    StoreController::Instance().InitConfig(config);
  }
  void InitCardConfig(const foundation::Json& config) override {
    CardController::Instance().InitConfig(config);
  }
  void InitStoreData() override { StoreDataWrapper::Init(); }
};

class CardBonuses : public campus::CardBonusPort {
 public:
  double GetBonus(campus::CardType type, int lessonIndex) const override {
    return CardDataWarpper::GetBonus(type, lessonIndex);
  }
};

class UnlockRewards : public campus::UnlockRewardPort {
 public:
  // UnlockLesson is called as an argument, so the piggy bank has done its part before the
  // animation is asked to play, and the animation receives the result. The start arrives as a
  // world position and is turned into a screen position through the main camera.
  void UnlockLesson(Vec2 startPosition) override {
    Flights().PlayCardAddAnim(PiggyBankController::Instance().UnlockLesson(), false,
                              Camera::Main()->WorldToScreen(startPosition));
  }
  // The same order as for a lesson, but with the flag set and no start position passed.
  void UnlockCity() override {
    Flights().PlayCardAddAnim(PiggyBankController::Instance().UnlockCity(), true);
  }
  void PlayCardChangeCity() override { Flights().PlayCardChangeCity(); }
  void BeginPakcageCountDown() override { StoreDataWrapper::BeginPakcageCountDown(); }

 private:
  static CardAnimationController& Flights() { return *CardAnimationController::Instance(); }
};

}  // namespace

void WireStore() {
  Wire<foundation::StorePort, StoreStartup>();
  Wire<campus::CardBonusPort, CardBonuses>();
  Wire<campus::UnlockRewardPort, UnlockRewards>();
}

}  // namespace app
