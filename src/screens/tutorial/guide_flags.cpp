/*
 * Answers whether a tutorial step is done, and records it when it is. IsSet looks first at the
 * switch, then at the remembered answer and last at the save, while Set writes both memory and
 * save. The value of a Flag indexes kKeys as well as known_, so a new flag needs its place in
 * both.
 */
#include "screens/tutorial/guide_flags.h"

#include "campus/wallet/wallet.h"
#include "foundation/config/game_config.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/user_save_manager.h"
#include "platform/prefs/key_value_store.h"
#include "rewards/offline/offline_panel_controller.h"

namespace screens {
namespace {

// In the order of GuideFlags::Flag.
constexpr std::array kKeys = {"Step1_IsFinishStatus", "Step2_IsFinishStatus",
                              "Step3_IsFinishStatus", "StepStore_IsFinishStatus",
                              "Step4_IsFinishStatus", "NewUserAddMoney_IsGivenStatus"};
constexpr int kDone = 1;

// HasKey keeps a missing key, read here as -1, from counting as damage. A stored 0 or 1 is sound,
// and a stored 7 is damaged.
bool IsDamaged(const char* key) {
  const int value = platform::Prefs().GetInt(key, -1);
  return platform::Prefs().HasKey(key) && value != 0 && value != kDone;
}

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
  // The wallet is saved along with the flag, or a restart could find the money marked as given but
  // not in the wallet.
  campus::Wallet::SaveValueToLocal();
}

bool GuideFlags::IsSet(Flag flag) {
  // This comes before the remembered answer, so switching the tutorial off takes effect even for
  // flags already read.
  if (UserGuideClose()) return IsFinishDefaultValueWhenCloseGuide;
  const auto index = static_cast<std::size_t>(flag);
  if (known_[index]) return *known_[index];
  // An unfinished opening costs the whole game, so a damaged flag must not pass for one.
  if (flag == Flag::Step1 && IsDamaged(kKeys[index])) {
    // The damaged value has to be set aside first, because Set writes over the same key.
    foundation::SetAsideDamaged(kKeys[index], "it is neither 0 nor 1");
    Set(flag);
  }
  // For the other flags, any value but 1 counts as not done.
  known_[index] = foundation::ReadSavedInt(kKeys[index]) == kDone;
  return *known_[index];
}

void GuideFlags::Set(Flag flag) {
  const auto index = static_cast<std::size_t>(flag);
  known_[index] = true;
  foundation::UserSaveManager::SetInt(kKeys[index], kDone);
}

}  // namespace screens
