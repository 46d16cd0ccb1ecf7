/*
 * Walks once through the holders of saved values after a successful download, from the language
 * and the wallet to the students, and has each reload or drop what it remembers. The settings
 * screen calls it from OnDownloaded and then starts the scene reload. It reports no result, so the
 * caller goes on in any case.
 */
#include "screens/settings/downloaded_game.h"

#include "campus/areas/area_base.h"
#include "campus/cities/city_chain.h"
#include "campus/research/diamond_upgrade_data.h"
#include "campus/students/student_save.h"
#include "campus/wallet/wallet.h"
#include "foundation/config/game_config.h"
#include "foundation/save/storage_manager.h"
#include "rewards/multiplier/main_ad_data.h"
#include "rewards/quests/quest_controller.h"
#include "rewards/wishes/gift_load_data.h"
#include "screens/ports.h"
#include "screens/tutorial/user_guide_controller.h"
#include "services/play_time/game_time_helper.h"
#include "services/social/facebook_manager.h"
#include "store/card_views/magic_card_panel_controller.h"
#include "store/store_data_wrapper.h"

namespace screens {

void AdoptDownloadedGame() {
  services::FacebookManager::Instance()->ClearInviteFBIDList();
  foundation::GameConfig::ReloadSavedLanguage();
  campus::Wallet::ReloadSavedValues();
  campus::AreaBase::LoadAllStatusFromLocal();
  rewards::QuestController::ResetSavedValues();
  rewards::MainADData::ResetSavedValues();
  services::GameTimeHelper::ResetSavedValues();
  engine::Use<ReporterPort>().ResetSavedValues();
  store::StoreDataWrapper::ResetSavedValues();
  campus::CityChain::ResetSavedValues();
  campus::DiamondUpgradeData::ResetSavedValues();
  foundation::StorageManager::Instance()->ReloadStorage();
  store::MagicCardPanelController::Instance()->ResetCards();
  // Has to follow LoadAllStatusFromLocal above; the other way round the areas of the old game
  // would be written over the downloaded ones.
  campus::AreaBase::SaveAllStatusToLocal();
  UserGuideController::Instance()->SetDefaultValue();
  rewards::GiftLoadData::ResetSavedValues();
  // The caller's FadeAndReload soon calls StudentSave::Save, so the old game's students have to be
  // dropped before that.
  campus::StudentSave::Discard();
}

}  // namespace screens
