// The income multiplier. The first watched ad starts a run, each further one raises the factor by a
// step, and a fixed time after the first the whole run ends. The campus applies the factor to every
// fee.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace rewards {

struct MainADConfig {
  double lastTimeSec = 0;
  // By the number of ads watched, from none.
  std::vector<double> bonus;
};

class MainADData {
 public:
  static constexpr std::int64_t kNever = -1;

  static MainADData& Instance();
  // After a cloud download.
  static void ResetSavedValues();

  double GetCurrentMainADFactor() { return GetMainADFactorByWatchADTimes(HasWatchADNum()); }
  double GetMainADFactorByWatchADTimes(int times);
  double GetMainADMaxFactor() { return config().bonus.back(); }
  int GetMainADMaxWatchTimes() { return static_cast<int>(config().bonus.size()) - 1; }
  bool isReachMaxWatchTimes() { return HasWatchADNum() >= GetMainADMaxWatchTimes(); }
  // With the card's bonus.
  double GetMainADEffectLastTimeSec();
  double GetEffectLeftTimeSec();

  // Reading it ends a run whose time is over.
  int HasWatchADNum();
  // Of the run's first ad, in milliseconds on the game clock.
  std::int64_t BeginWatchADTimeStamp();
  void OnFinishWatchAdTrigger();

  const MainADConfig& config();

 private:
  void SetHasWatchADNum(int count);

  std::optional<MainADConfig> config_;
  std::optional<std::int64_t> beginWatchADTimeStamp_;
  std::optional<int> hasWatchADNum_;
};

}  // namespace rewards
