/*
 * Gathers a trusted time from two sources and serves the game's time from it. Awake asks the
 * network time service; Init takes the start-up readings and logs in, and the outcome of the login
 * either leads to a backend time request or ends that source. Both paths meet in
 * CheckInitDelegate, which answers the caller of Init. The readings, the offset and the flags sit
 * in one shared GameClock, which the static getters read without a Login object.
 */
#include <cmath>

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "platform/time/network_time.h"
#include "services/login/login.h"

namespace services {

using namespace engine;

namespace {

struct GameClock {
  DateTime startupDateTime;
  DateTime startupUTCDateTime;
  float startupRealTime = 0;
  // How far the device's calendar is ahead of the trusted time.
  std::int64_t serverClientTicks = 0;
  bool isGetServerTime = false;
  bool isUseLocalTime = false;

  // A device five minutes ahead that read 12:05:00 at Init gives, 60 real seconds later, 12:05:00
  // + 60 s - 5 min = 12:01:00. The same offset serves local time and UTC, since it is a difference
  // and not a date.
  DateTime Now(DateTime atStartup) const {
    const double elapsedSeconds =
        static_cast<float>(Time::RealtimeSinceStartup()) - startupRealTime;
    // Rounds to whole milliseconds before turning them into ticks, so 1.2346 s counts as 1235 ms.
    const std::int64_t elapsedTicks =
        std::llround(elapsedSeconds * 1000) * DateTime::kTicksPerMillisecond;
    return {atStartup.ticks + elapsedTicks - serverClientTicks};
  }

  // Answers the offset in seconds.
  double CorrectTo(DateTime trustedUtc) {
    // Positive when the device is ahead, which is why Now subtracts it.
    const DateTime deviceUtc = Use<Clock>().UtcNow();
    serverClientTicks = deviceUtc.ticks - trustedUtc.ticks;
    return deviceUtc.SecondsSince(trustedUtc);
  }
};

GameClock& TheClock() { return State<GameClock>(); }

std::string GeneralText(DateTime time) {
  const DateTime::Fields at = time.Split();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", at.month, at.day, at.year, at.hour,
                     at.minute, at.second);
}

}  // namespace

void Login::Awake() {
  RegisterInstance();
  Use<platform::NetworkTime>().Request({this, &Login::OnGetBiasedTimeManager});
}

void Login::Init(StatusDelegate statusDelegate) {
  initDelegate_ = std::move(statusDelegate);
  // These three readings belong together: Now adds the time since the third to one of the first
  // two. They are taken before the login starts, so its callbacks find a running clock.
  TheClock().startupDateTime = Use<Clock>().LocalNow();
  TheClock().startupUTCDateTime = Use<Clock>().UtcNow();
  TheClock().startupRealTime = static_cast<float>(Time::RealtimeSinceStartup());
  InitPlayFab();
  const auto logOutcome = [this](bool success) {
    if (!success) return Log::Error("{}, LoginWithCustomUserId:False", Tag);
    Log::Info("{}, LoginWithCustomUserId:True,{}", Tag, loginResult_->playerId);
  };
  // The time request hangs on the second delegate, so it does not wait for the entity token and
  // the account info.
  LoginWithCustomUserId({this, logOutcome}, {this, &Login::GetServerTime});
}

DateTime Login::GetRealDateTime() {
  const GameClock& clock = TheClock();
  return clock.isUseLocalTime ? Use<Clock>().LocalNow() : clock.Now(clock.startupDateTime);
}

DateTime Login::GetRealUTCDateTime() {
  const GameClock& clock = TheClock();
  return clock.isUseLocalTime ? Use<Clock>().UtcNow() : clock.Now(clock.startupUTCDateTime);
}

int Login::GetTimeZoneDay() {
  const DateTime::Fields today = GetRealDateTime().Split();
  // For 7 March 2024 this is 20240000 + 300 + 7 = 20240307, so a later date is always a larger
  // number.
  const int day = today.year * 10000 + today.month * 100 + today.day;
  Log::Info("{}, day={}", Tag, day);
  return day;
}

bool Login::IsGetServerTime() { return TheClock().isGetServerTime; }

bool Login::isUseLocalTime() { return TheClock().isUseLocalTime; }

void Login::SetUseLocalTime(bool useLocalTime) { TheClock().isUseLocalTime = useLocalTime; }

void Login::WaitForGetServerTime(StatusDelegate statusDelegate) {
  if (isUseLocalTime()) return statusDelegate(true);
  StartRoutine(AwaitServerTime(std::move(statusDelegate)));
}

Routine Login::AwaitServerTime(StatusDelegate statusDelegate) {
  // With 30 seconds to wait, a call at 100 gives up at 130. The flag is tested before the first
  // wait, so a time that is already there costs no frame.
  const double deadline = Time::Now() + maxWaitSeconds;
  while (!IsGetServerTime() && Time::Now() < deadline) co_await NextFrame();
  statusDelegate(Time::Now() < deadline);
}

void Login::OnGetBiasedTimeManager(bool success, std::int64_t unixMilliseconds) {
  Log::Error("OnGetBiasedTimeManager");
  // Once Init has been answered, a late network time must not shift the clock again.
  if (!initDelegate_) return;
  if (success) {
    TheClock().isGetServerTime = true;
    const double offset = TheClock().CorrectTo(DateTime::FromUnixMilliseconds(unixMilliseconds));
    Log::Info("{},ntp timespanSeconds={}, Now is={}", Tag, offset, GeneralText(GetRealDateTime()));
  }
  isNTPCallback_ = true;
  CheckInitDelegate();
}

void Login::GetServerTime(bool loggedIn) {
  // A failed login ends the backend source too; otherwise Init could wait for it without end.
  if (!loggedIn) return EndBackendTime();
  if (!initDelegate_) return;
  Use<platform::Backend>().GetTime({this, &Login::GetTimeResultCallback},
                                   {this, &Login::GetTimeResultError});
}

void Login::GetTimeResultCallback(const DateTime& serverTime) {
  TheClock().isGetServerTime = true;
  if (!initDelegate_) return;
  // The correction is made by this argument, so removing the log line would leave the clock
  // uncorrected.
  Log::Info("{},timespanSeconds={}", Tag, TheClock().CorrectTo(serverTime));
  EndBackendTime();
}

void Login::GetTimeResultError(const platform::BackendError& error) {
  Log::Error("{},GetTimeResultError={}", Tag, error.message);
  EndBackendTime();
}

void Login::EndBackendTime() {
  isPlayFabTimeCallback_ = true;
  CheckInitDelegate();
}

void Login::CheckInitDelegate() {
  // One success decides at once, while a failure has to wait for the other source.
  const bool decided = IsGetServerTime() || (isPlayFabTimeCallback_ && isNTPCallback_);
  if (!decided || !initDelegate_) return;
  // The delegate is taken out before it is called, so whatever it sets off finds no pending answer
  // and cannot cause a second one.
  const StatusDelegate answer = *std::exchange(initDelegate_, std::nullopt);
  answer(IsGetServerTime());
}

}  // namespace services
