/*
 * Counts how many good moments pass before the rating prompt shows, and how each answer to it
 * changes that count in the same run and after a restart.
 */
#include "platform/rating/rate_prompt.h"

#include "platform/platform_fixture.h"

namespace platform {
namespace {

class RatePromptTest : public PlatformFixture {
 protected:
  // How many good moments it takes until the prompt shows; 0 when twenty are not enough.
  int MomentsUntilAsked() {
    for (int moments = 1; moments <= 20; ++moments) {
      engine::Use<RatePrompt>().IncreaseCustomEvents();
      engine::Use<RatePrompt>().ShowRatePopup();
      if (dialogs->Current()) return moments;
    }
    return 0;
  }
  void Restart() {
    // Launch alone would kill the app; Quit comes first so that the prompt's state is stored.
    app->Quit();
    Launch();
  }
};

TEST_F(RatePromptTest, LaterWaitsAndNeverIsForGood) {
  ASSERT_EQ(MomentsUntilAsked(), 1);
  dialogs->Press("Later");
  Restart();
  // After "Later" the prompt holds back for three moments and shows at the fourth.
  ASSERT_EQ(MomentsUntilAsked(), 4);
  dialogs->Press("Never");
  EXPECT_THAT(ThisVirtualDevice().openedUrls, testing::IsEmpty());
  Restart();
  EXPECT_EQ(MomentsUntilAsked(), 0);
}

TEST_F(RatePromptTest, AsksOnceInARunAndARatingOpensTheStore) {
  MomentsUntilAsked();
  dialogs->Press("Later");
  // Zero here means that twenty more moments in the same run brought no second prompt.
  EXPECT_EQ(MomentsUntilAsked(), 0);
  Restart();
  MomentsUntilAsked();
  dialogs->Press("Rate");
  EXPECT_THAT(ThisVirtualDevice().openedUrls, testing::ElementsAre("https://store.example/"));
}

}  // namespace
}  // namespace platform
