/*
 * Plays Login against a backend whose calls can be stalled, failed or counted, and checks which
 * time it settles on, how its logins retry and when its callbacks answer. Launch swaps in a
 * network clock that reports when told to, so a test decides which of the two time sources,
 * network or backend, ends first. Callbacks made by Listen gather their answers in the fixture,
 * and Heard lets game time pass and takes them out, so an answer too many shows up as well. Stalls
 * and failures meant for the launch itself go in through BeforeStart, as the launch already logs
 * in.
 */
#include "services/login/login.h"

#include "engine/scene/scenes.h"
#include "platform/game_service/game_service.h"
#include "platform/time/network_time.h"
#include "services/services_fixture.h"
#include "services/social/facebook_manager.h"

namespace services {
namespace {

using engine::DateTime;
using platform::Backend;
using platform::Calls;
using platform::NetworkTime;

// The network's time, reported when a test says so.
class HeldNetworkTime : public NetworkTime {
 public:
  // Keeps the callback and asks nobody; a later request replaces it.
  void Request(Callback report) override { report_ = std::move(report); }
  bool IsAsking() const override { return false; }
  // Needs an earlier Request. The callback stays stored, so a test can report twice, as with a
  // failure followed by a late time.
  void Report(DateTime utc) { report_(true, static_cast<std::int64_t>(utc.UnixMilliseconds())); }
  void ReportFailure() { report_(false, 0); }

 private:
  Callback report_;
};

class LoginTest : public ServicesFixture {
 protected:
  // Up to the loader's first frame, with the network's report held back.
  void Launch(const std::function<void()>& arrange = [] {}) {
    // The held clock is provided before the game starts, so that Login's first request already
    // reaches it.
    BeforeStart([this, arrange] {
      network = &engine::Provide<NetworkTime>(std::make_unique<HeldNetworkTime>());
      arrange();
    });
    game.Launch();
  }

  // Positive when the decided time is the earlier one: a report of now minus 3600 gives 3600.
  double SecondsBehindDevice() {
    return game.clock().UtcNow().SecondsSince(Login::GetRealUTCDateTime());
  }
  static bool ShowsNetworkError() {
    const engine::Node* message = engine::Scenes::Find("NetworkError");
    return message && message->ActiveInHierarchy();
  }

  // Null until the first Launch and set anew by each; the engine owns the object.
  HeldNetworkTime* network = nullptr;
};

TEST_F(LoginTest, TheFirstTrustedTimeCorrectsTheClockAndNothingMovesItAfterwards) {
  game.clock().SetUtc(DateTime::From({2025, 3, 8, 23}));
  game.clock().SetZoneOffset(3 * 3600);
  Launch([] { Calls().Stall(Backend::kTimeCall); });
  game.Wait(0.2);
  network->Report(game.clock().UtcNow().AddSeconds(-3600));
  EXPECT_TRUE(Login::IsGetServerTime());
  Calls().Restore(Backend::kTimeCall);
  // Long enough for the backend's restored answer, which must not replace the network's.
  game.Wait(5);
  EXPECT_NEAR(SecondsBehindDevice(), 3600, 0.01);
  // Real time is 22:00 on the 8th in UTC, and the zone's three hours make it 01:00 on the 9th.
  EXPECT_EQ(Login::GetTimeZoneDay(), 20250309);

  game.clock().SetUtc(game.clock().UtcNow().AddSeconds(86'400));
  game.Away(600);
  // The jump of 86,400 adds to the 3,600 from before: the decided time runs on apart from the
  // device's clock, also while the game is away.
  EXPECT_NEAR(SecondsBehindDevice(), 90'000, 0.01);

  Login::SetUseLocalTime(true);
  EXPECT_EQ(Login::GetRealDateTime(), game.clock().LocalNow());
}

TEST_F(LoginTest, NoTimeIsDecidedOnlyWhenBothSourcesHaveEnded) {
  // A login that fails twice has used up its tries, so the backend can't give its time; one failed
  // time call is enough to end that source.
  const std::pair<const char*, int> failures[] = {{Backend::kCustomIdLoginCall, 2},
                                                  {Backend::kTimeCall, 1}};
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.first);
    Launch([&] { Calls().Fail(failure.first, failure.second); });
    game.Wait(0.5);
    EXPECT_FALSE(ShowsNetworkError());
    network->ReportFailure();
    EXPECT_TRUE(ShowsNetworkError());

    // Too late: once both sources have failed, a report no longer decides the time and the
    // device's clock stays in use.
    network->Report(game.clock().UtcNow().AddSeconds(-3600));
    EXPECT_FALSE(Login::IsGetServerTime());
    EXPECT_NEAR(SecondsBehindDevice(), 0, 0.01);
    game.Kill();
  }
}

TEST_F(LoginTest, WaitingForTheTimeEndsWithItOrAtTheLimit) {
  Launch([] { Calls().Stall(Backend::kTimeCall); });
  Login::Instance()->WaitForGetServerTime(Listen());
  // The limit lies between 29.5 and 30.5 seconds of waiting.
  EXPECT_EQ(Heard(29.5), Answers{});
  EXPECT_EQ(Heard(1), Answers{false});

  // A wait that ran out doesn't spoil the next one, which still gets the late answer.
  Login::Instance()->WaitForGetServerTime(Listen());
  Calls().Restore(Backend::kTimeCall);
  EXPECT_EQ(Heard(), Answers{true});
  Login::SetUseLocalTime(true);
  Login::Instance()->WaitForGetServerTime(Listen());
  EXPECT_EQ(Heard(), Answers{true});
}

TEST_F(LoginTest, TheCustomIdLoginIsTriedTwiceAndAnswersOnce) {
  struct Case {
    const char* call;
    int failures;
    int logins;
    Answers loginThenStatus;
  };
  // One failed login is made good by the second try, two are final. A failed entity token changes
  // neither answer, while failed account info turns only the second one false and causes no new
  // login.
  const Case cases[] = {{Backend::kCustomIdLoginCall, 1, 2, {true, true}},
                        {Backend::kCustomIdLoginCall, 2, 2, {false, false}},
                        {Backend::kEntityTokenCall, 1, 1, {true, true}},
                        {Backend::kAccountInfoCall, 1, 1, {true, false}}};
  game.Start();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.call);
    // Starting the game has logged in already, so only the difference counts.
    const int before = Calls().Count(Backend::kCustomIdLoginCall);
    Calls().Fail(test.call, test.failures);
    Login::Instance()->LoginWithCustomUserId(Listen(), Listen());
    EXPECT_EQ(Heard(), test.loginThenStatus);
    EXPECT_EQ(Calls().Count(Backend::kCustomIdLoginCall) - before, test.logins);
  }

  engine::Use<Backend>().titleId.clear();
  Login::Instance()->LoginWithCustomUserId(Listen(), Listen());
  // Without a title id both callbacks answer false with no game time in between.
  EXPECT_EQ(Heard(0), (Answers{false, false}));
}

TEST_F(LoginTest, ARunningLoginRefusesASecondAndHoldsItsWaiters) {
  Launch([] { Calls().Stall(Backend::kAccountInfoCall); });
  Login::Instance()->WaitForPlayFabInitComplete(Listen());
  Login::Instance()->LoginWithCustomUserId(Listen(), Listen());
  // Three callbacks are open, yet one answer comes: the second login is turned away through a
  // single callback, and the waiter stays silent until the account info arrives.
  EXPECT_EQ(Heard(), Answers{false});
  Calls().Restore(Backend::kAccountInfoCall);
  EXPECT_EQ(Heard(), Answers{true});
}

TEST_F(LoginTest, ASocialLoginFailsCleanlyAtEachStepAndThenMovesThePlayerForGood) {
  game.Start();
  const platform::EntityKey first = Login::Instance()->entityKey();
  Login::Instance()->LoginWithFacebook(Listen());
  EXPECT_EQ(Heard(), Answers{false});
  // Without a Facebook session the login is refused before it reaches the backend.
  EXPECT_EQ(Calls().Count(Backend::kSocialLoginCall), 0);

  // The empty callback keeps this sign-in out of the answers that Heard collects next.
  FacebookManager::Instance()->Login({});
  Play("until SignInDialog\n type ann\n enter");
  for (const char* call :
       {Backend::kSocialLoginCall, Backend::kLinkCall, Backend::kEntityTokenCall}) {
    Calls().Fail(call);
    Login::Instance()->LoginWithFacebook(Listen());
    EXPECT_EQ(Heard(), Answers{false}) << call;
    // The key must stay even when the social login went through and a later step failed, or a
    // half-done move would leave the player on another account.
    EXPECT_EQ(Login::Instance()->entityKey(), first) << call;
  }
  Login::Instance()->LoginWithFacebook(Listen());
  EXPECT_EQ(Heard(), Answers{true});
  const platform::EntityKey social = Login::Instance()->entityKey();
  EXPECT_NE(social, first);
  // The new key counts at once, but this flag turns true only with the next start.
  EXPECT_FALSE(Login::Instance()->isLoginWithFacebook());

  game.Restart();
  EXPECT_EQ(Login::Instance()->entityKey(), social);
  EXPECT_TRUE(Login::Instance()->isLoginWithFacebook());
}

TEST_F(LoginTest, TheGameServiceIsAskedOnceAndLogsInOnIPhoneOnly) {
  constexpr const char* kSignIn = platform::GameService::kAuthenticateCall;
  struct Case {
    platform::PlatformKind kind;
    int failures;
    bool answer;
  };
  for (const Case& test : {Case{platform::PlatformKind::IPhone, 0, true},
                           Case{platform::PlatformKind::IPhone, 1, false},
                           Case{platform::PlatformKind::Android, 0, false}}) {
    game.options.device.kind = test.kind;
    game.Start();
    Calls().Fail(kSignIn, test.failures);
    Login::Instance()->InitUserSocialAccount(Listen());
    Login::Instance()->InitUserSocialAccount(Listen());
    // Parentheses make two equal answers, one for each of the calls above, which share a single
    // sign-in.
    EXPECT_EQ(Heard(), Answers(2, test.answer));
    Login::Instance()->InitUserSocialAccount(Listen());
    EXPECT_EQ(Heard(0), Answers{test.answer});
    // Three requests, one call, on failure too: the first result is kept and handed out again.
    EXPECT_EQ(Calls().Count(kSignIn), 1);
    EXPECT_EQ(Login::Instance()->isLinkedWithGameService(), test.answer);
    game.Kill();
  }
}

}  // namespace
}  // namespace services
