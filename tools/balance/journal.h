// What was measured while the bot played. The bot writes it; the report and the chart read it.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace balance {

// What holds the income back in a given second.
enum class Bottleneck { Beds, Trains, Teachers, LessonLevels };
inline constexpr std::array kBottleneckNames{"beds", "trains", "teachers", "lesson levels"};

// Both count from the first start.
struct Moment {
  double playedSeconds = 0;
  double days = 0;
};

struct CityRecord {
  // The mean, over the seconds played there, of fees paid against income shown.
  double PaidShare() const { return paidSeconds / playedSeconds; }

  Moment arrival;
  double playedSeconds = 0;
  // Every fee counts as the seconds of shown income that it was worth when it was paid.
  double paidSeconds = 0;
  // The longest it would have taken, with empty pockets, to afford something useful.
  double longestWaitSeconds = 0;
  std::array<double, kBottleneckNames.size()> bottleneckSeconds{};
  // As the bot left it.
  int classrooms = 0;
  int lastLessonLevel = 0;
  int beds = 0;
  int questsDone = 0;
};

// Money a minute, without the ads' multiplier.
struct IncomeSample {
  Moment at;
  double shown = 0;
  double paid = 0;
};

struct Journal {
  std::optional<Moment> openingOver;
  // When each was first built, from the first classroom on.
  std::vector<Moment> classrooms{Moment{}};
  std::vector<CityRecord> cities{CityRecord{}};
  std::optional<Moment> questsOver;
  std::vector<IncomeSample> income;
};

}  // namespace balance
