#include "screens/tutorial/guide_flags.h"

#include "campus/wallet/wallet.h"
#include "foundation/config/game_config.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/user_save_manager.h"
#include "rewards/offline/offline_panel_controller.h"

namespace screens {
namespace {

// In the order of GuideFlags::Flag.
constexpr std::array kKeys = {"Step1_IsFinishStatus", "Step2_IsFinishStatus",
                              "Step3_IsFinishStatus", "StepStore_IsFinishStatus",
                              "Step4_IsFinishStatus", "NewUserAddMoney_IsGivenStatus"};
constexpr int kDone = 1;

}  // namespace

bool GuideFlags::UserGuideClose() {
  return foundation::GameConfig::GetMscConfigValue<bool>("user_guide_close");
}

void GuideFlags::Step1_SetFinish() {
  Set(Flag::Step1);
  rewards::OfflinePanelController::SaveGame();
}

void GuideFlags::NewUserAddMoney_SetGive() {
  Set(Flag::NewUserAddMoney);
  campus::Wallet::SaveValueToLocal();
}

bool GuideFlags::IsSet(Flag flag) {
  if (UserGuideClose()) return IsFinishDefaultValueWhenCloseGuide;
  const auto index = static_cast<std::size_t>(flag);
  if (!known_[index]) known_[index] = foundation::ReadSavedInt(kKeys[index]) == kDone;
  return *known_[index];
}

void GuideFlags::Set(Flag flag) {
  const auto index = static_cast<std::size_t>(flag);
  known_[index] = true;
  foundation::UserSaveManager::SetInt(kKeys[index], kDone);
}

}  // namespace screens
