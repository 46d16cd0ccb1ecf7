/*
 * Plays rewarded ads in the running game and checks which listeners hear them, how a failed load
 * recovers, and how the ad screen and the music behave meanwhile. Service() looks the service up
 * at each use, so it follows ADManager::Install when a test swaps in the fake, and listeners are
 * registered after the swap. Callbacks made by Note append a label and the placement to heard, so
 * the order of that vector is the order of the events.
 */
#include <gmock/gmock.h>

#include "engine/audio/silent_audio_device.h"
#include "platform/ads/ad_network.h"
#include "platform/calls/service_calls.h"
#include "rewards/ads/ad_manager.h"
#include "rewards/ads/ad_manager_fake.h"
#include "rewards/rewards_fixture.h"

namespace rewards {
namespace {

using platform::AdNetwork;
using platform::Calls;
using testing::ElementsAre;
using testing::SizeIs;

class AdServiceTest : public RewardsFixture {
 protected:
  static ADManagerBase& Service() { return *ADManager::adManagerBase(); }

  ADManagerBase::AdCallback Note(std::string what) {
    return {engine::Process(),
            [this, what](const std::string& placement) { heard.push_back(what + placement); }};
  }
  void Listen(const std::string& who) {
    Service().SetRewardCallback(Note(who + " open"), Note(who + " close"), Note(who + " given"),
                                Note(who + " abandon"), Note(who + " click"));
  }

  std::vector<std::string> heard;
};

// The late callback is added after the second Listen and is never heard: SetRewardCallback takes
// the lists along as they stand at that moment and displaces what the first Listen set.
TEST_F(AdServiceTest, TheLastCallerOwnsTheEventsAndTheListsFollowItAsTheyWere) {
  game.Start();
  Service().OnRewardVideoOpen.Add(Note("early open"));
  Service().OnRewardVideoClose.Add(Note("early close"));
  Listen("first");
  Listen("second");
  Service().OnRewardVideoOpen.Add(Note("late open"));
  Service().PlayRewardAd({});
  game.Wait(6);
  EXPECT_THAT(heard, ElementsAre("second open", "early open", "second given", "second close",
                                 "early close"));
  EXPECT_TRUE(ADManager::IsAnyRewardReady());
}

TEST_F(AdServiceTest, AFailedLoadIsTriedAgainAndPermissionsAreAskedOncePerDevice) {
  Play("fail ads.load 1\nwait 4\nevents 0 ad_ready");
  EXPECT_FALSE(ADManager::IsAnyRewardReady());
  Listen("a");
  Service().PlayRewardAd({});
  Play("wait 8\nevents 1 ad_ready");
  EXPECT_TRUE(ADManager::IsAnyRewardReady());
  // The play request came while nothing was loaded, and it is not kept for the ad that arrives
  // later.
  EXPECT_THAT(heard, SizeIs(0));
  EXPECT_EQ(Calls().Count(AdNetwork::kPermissionsCall), 1);
  game.Restart();
  EXPECT_EQ(Calls().Count(AdNetwork::kPermissionsCall), 0);
}

TEST_F(AdServiceTest, TheBarStartsAndPausesADownloadAndTheBackKeyClosesOnlyTheAd) {
  game.Start();
  Service().PlayRewardAd({});
  // One back press closes the ad and must not also bring up the exit panel.
  Play("tap AdScreen/ActionBar 3\nwait 2.5\nback\ngone AdScreen\nwait 0.5\ngone ExitPanel");
  EXPECT_THAT(Logged("点击下载区域"),
              ElementsAre("下载中，点击下载区域暂停", "下载暂停，点击下载区域继续",
                          "下载中，点击下载区域暂停", "下载完成，点击下载区域重新下载",
                          "安装完成，点击下载区域打开"));
}

TEST_F(AdServiceTest, TheMusicIsSilentWhileAnAdPlays) {
  const auto gain = [] { return engine::SilentAudioDevice::Instance().GainOf("music"); };
  Play("tap MainPanel/ADBtn\ntap ADPanel/ADBtn\nwait 1");
  EXPECT_EQ(gain(), 0);
  game.Wait(5);
  EXPECT_GT(gain(), 0);
}

TEST_F(AdServiceTest, TheFakeServicePaysAfterThreeSeconds) {
  game.Start();
  ADManager::Install(std::make_unique<ADManagerFake>());
  Listen("a");
  Service().PlayRewardAd({});
  // 2.8 seconds fall short of the three and 0.4 more make 3.2, so the payment has to come within
  // that small step.
  game.Wait(2.8);
  EXPECT_THAT(heard, ElementsAre("a openfake"));
  game.Wait(0.4);
  EXPECT_THAT(heard, ElementsAre("a openfake", "a givenfake", "a closefake"));
  EXPECT_THROW(Service().PlayBannerAd({}), NotImplementedError);
}

}  // namespace
}  // namespace rewards
