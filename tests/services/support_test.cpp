/*
 * Checks the feedback form, the support mail link and the moment of the rate prompt. Each test
 * drives the real panels or classrooms and then looks at what they leave behind: files in the
 * player's folder, opened addresses or a dialog on screen.
 */
#include "campus/areas/shop_base.h"
#include "foundation/save/user_info.h"
#include "services/services_fixture.h"
#include "services/support/feed_back_panel_controller.h"
#include "services/support/mail.h"

namespace services {
namespace {

using platform::Folder;

using SupportTest = ServicesFixture;

TEST_F(SupportTest, FeedbackIsSavedWithItsPictureAndKeptWhenSavingFails) {
  game.Start();
  FeedBackPanelController::Instance()->Show();
  // Saving goes through a file with this name, so a directory in its place makes the save fail.
  const auto obstacle = Folder().PathOf("feedback-1.txt.new");
  std::filesystem::create_directory(obstacle);
  Play(R"(
    until FeedbackForm/BlackBg
    fits FeedbackForm
    type "More <b>dragons"
    tap FeedbackForm/ScreenShotBtn
    tap FeedbackForm/SendBtn
    tap FeedbackDialog/Ok
    events 0 ui_setting_feedback_send)");
  std::filesystem::remove(obstacle);
  // The form still holds text and picture, and the number 1 is free, as the failed save didn't use
  // it up.
  Play(R"(
    tap FeedbackForm/SendBtn
    expect FeedbackDialog/Text has feedback-1.txt
    gone FeedbackForm/BlackBg
    events 1 ui_setting_feedback_send)");
  // The tag is saved as typed, and a line end is added.
  EXPECT_EQ(platform::AsText(Folder().Read("feedback-1.txt").value()), "More <b>dragons\n");
  EXPECT_TRUE(Folder().Read("feedback-1.png"));
}

TEST_F(SupportTest, TheMailLinkCarriesThePlayerIdAndNoTextCanAddAField) {
  game.Start();
  MailController::Instance()->mailAddress = "help@mail.example";
  MailController::Instance()->Send();
  EXPECT_EQ(platform::ThisVirtualDevice().openedUrls.at(0),
            "mailto:help@mail.example?subject=Report%20With%20Pellmoor"
            "&body=Hello%2C%20My%20UserID%20is%20" +
                foundation::UserInfo::ID() + "%0A...");
  // A raw & would start a new field such as cc. The é becomes its two UTF-8 bytes, C3 and A9.
  EXPECT_EQ(MailUtils::MyEscapeURL("a+b&cc=é"), "a%2Bb%26cc%3D%C3%A9");
}

TEST_F(SupportTest, TheRatePromptFirstComesWithTheThirdClassroomOfTheSecondCity) {
  for (const int city : {1, 2}) {
    // A folder for each city keeps the first round's save out of the second.
    UseFolder(std::to_string(city));
    BeforeStart([city] { platform::Prefs().SetInt("HasUnlockCityNum", city); });
    game.Start();
    Play("money 1e30");
    ASSERT_TRUE(campus::ShopBase::ShopList()[1]->Unlock(false));
    Play("wait 0.5\n gone RateDialog");
    ASSERT_TRUE(campus::ShopBase::ShopList()[2]->Unlock(false));
    // The list counts from 0, so this is the third classroom. The half second gives an unwanted
    // dialog time to appear before its absence is checked.
    Play(city == 1 ? "wait 0.5\n gone RateDialog" : "wait 0.5\n fits RateDialog");
    game.Kill();
  }
}

}  // namespace
}  // namespace services
