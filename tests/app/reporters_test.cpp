/*
 * Plays short sessions and checks the events sent when a classroom is unlocked or the player
 * returns, with the counts and times they carry.
 */
#include <gmock/gmock.h>

#include "campus/areas/shop_base.h"
#include "foundation/config/game_config.h"
#include "rewards/boosts/ad_popup_controller.h"
#include "rewards/multiplier/ad_panel_controller.h"
#include "support/game_test.h"

namespace app {
namespace {

using campus::ShopBase;
using ReportersTest = support::GameTest;

TEST_F(ReportersTest, AnUnlockReportsTheCampusAndWhatHappenedSinceTheLastOne) {
  Play("money 1e30");
  rewards::ADPanelController::OnADWatchComplete()();
  rewards::ADPanelController::OnADWatchComplete()();
  rewards::ADPopupController::OnCheckoutsWatchComplete()();
  ShopBase::ShopList()[0]->UpgradeProductLevel(false);
  ShopBase::ShopList()[1]->Unlock(false);
  // Room 1 reads 2,1,0 because its product level was raised once from 1. A report also uses up the
  // ad counts: double_ad is 2 here and 0 in the next one.
  Play(R"(event unlock_polong s=102 double_ad=2 vip_ad=0 dormitory=6
          event unlock_polong_102 lesson_1_5={1:"2,1,0",2:"1,1,0",3:"1,1,0",4:"1,1,0",5:"1,1,0",6:"1,1,0"}
          saved hasWatchCheckoutsADNum 0
          away 50)");
  ShopBase::ShopList()[2]->Unlock(false);
  Play("event unlock_polong s=103 double_ad=0 t1=50");

  // With this flag set, the unlock below adds no unlock_polong, so the count stays at two.
  foundation::GameConfig::SetHasAddMoneyButton(true);
  ShopBase::ShopList()[3]->Unlock(false);
  Play("events 2 unlock_polong");
}

TEST_F(ReportersTest, EveryReturnIsReportedWithTheTimeAway) {
  // The 90.5 seconds away are reported as 90, without the fraction.
  Play(
      "start\nevent be_active t=0 c=1\naway 90.5\nevent be_active t=90 c=0\nrestart 30\nevent "
      "be_active t=30 c=1");
}

}  // namespace
}  // namespace app
