/*
 * Drives the Facebook sign-in, the invite panel and the invite links through their dialogs, with a
 * local social client behind them. Play types and taps as a player would and waits for the
 * analytics events; restarts then show what was saved. Answers live in the fixture, so those given
 * before a restart can be read after it.
 */
#include "campus/areas/shop_base.h"
#include "engine/time/time.h"
#include "platform/social/local_social_client.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/services_fixture.h"
#include "services/social/facebook_manager.h"
#include "services/social/invite_panel_controller.h"

namespace services {
namespace {

using platform::SocialClient;
using testing::SizeIs;

using SocialTest = ServicesFixture;

TEST_F(SocialTest, SigningInPausesTheGameAndLastsUntilSigningOut) {
  game.Start();
  FacebookManager::Instance()->Logout(Listen());
  FacebookManager::Instance()->Login(Listen());
  Play("until SignInDialog/StandInMark\n wait 0.5\n fits SignInDialog\n type Ann");
  EXPECT_EQ(engine::Time::Scale(), 0);
  Play("back\n event ui_setting_login_fail\n gone SignInDialog");
  EXPECT_EQ(engine::Time::Scale(), 1);
  // One false for signing out with nobody signed in, one for leaving the dialog with back.
  EXPECT_EQ(Heard(), (Answers{false, false}));

  FacebookManager::Instance()->Login(Listen());
  // The name is trimmed and put in lower case before it's used.
  Play("until SignInDialog\n type \" Ann \"\n enter\n event ui_setting_login_success i=ann");
  game.Restart();
  FacebookManager::Instance()->Login(Listen());
  FacebookManager::Instance()->Logout(Listen());
  // The sign-in before the restart, the one after it, which needs no dialog, and the signing out.
  EXPECT_EQ(Heard(), Answers(3, true));
  game.Restart();
  EXPECT_FALSE(FacebookManager::IsLoggedIn());
}

TEST_F(SocialTest, EachNewFriendRaisesTheIncomeForGood) {
  // Broken JSON must cost one log line and count as an empty list.
  BeforeStart([] { platform::Prefs().SetString("invite_fbid_list", "[1,"); });
  game.Start();
  const double income = campus::ShopBase::GetTotalShopsPerMinProfit();
  EXPECT_THAT(Logged("invite fbid error"), SizeIs(1));
  InvitePanelController::Instance()->Show();
  // Bo and cy make two friends. In the second round Cy is known whatever its case and the gap is
  // skipped, so only di is added: three friends at 2% each give 6%. Cancelling adds nobody.
  Play(R"(
    tap InvitePanel/InviteBtn
    until InviteDialog
    type "bo, cy"
    tap InviteDialog/Accept
    tap InvitePanel/InviteBtn
    until InviteDialog
    type "Cy,,di"
    tap InviteDialog/Accept
    event invite_success count=2 count_add=1 count_all=3
    tap InvitePanel/InviteBtn
    until InviteDialog
    type ed
    tap InviteDialog/Cancel
    event invite_success count=0 count_add=0 count_all=3
    expect InvitePanel/descContent has "x6%"
    fits InvitePanel
    back
    gone InvitePanel/Window
    gone ExitPanel/Window)");
  EXPECT_DOUBLE_EQ(campus::ShopBase::GetTotalShopsPerMinProfit(), income * 1.06);

  game.Restart();
  EXPECT_DOUBLE_EQ(FacebookManager::GetBuffRate(), 0.06);
  (*RemoteConfigManager::Instance()->configDefaults)["invite_percent"] = -2;
  // Three friends at -2 make -6, but the rate stops at 0, so a bad setting can't lower the income.
  EXPECT_EQ(FacebookManager::Instance()->GetTotalBuffPercent(), -6);
  EXPECT_EQ(FacebookManager::GetBuffRate(), 0);
}

TEST_F(SocialTest, AnInviteLinkReportsItsFirstRequest) {
  for (const std::string query :
       {"request_ids=12&x=1", "request_ids=34%2C5", "request_ids=6", "x"}) {
    // Copies the query, as the link is set only when the game starts.
    BeforeStart([query] {
      dynamic_cast<platform::LocalSocialClient&>(engine::Use<SocialClient>()).appLink = {
          "", {{"target_url", "app://open?" + query}}};
    });
    if (game.IsRunning()) game.Quit();
    game.Start();
  }
  const std::vector<Json> reports = Events("invite_new_user");
  // Four starts leave two events. In the second link %2C is an encoded comma, so 34 is the first
  // of two ids.
  ASSERT_THAT(reports, SizeIs(2));
  EXPECT_EQ(reports[0]["user"], "12");
  EXPECT_EQ(reports[1]["user"], "34");
}

}  // namespace
}  // namespace services
