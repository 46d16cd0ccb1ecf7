/*
 * Holds the journal against the pacing targets and prints the result as two tables. Judge pairs
 * each measurement with a range and a unit, and the target text is made from that same range. A
 * milestone that was not reached stays an empty value all the way to the table, where it reads as
 * never. The helpers translate between cities and classrooms counted from 1 and vectors counted
 * from 0.
 */
#include "balance/report.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <span>

namespace balance {
namespace {

// As the upper end of a target it means that there is no upper limit.
constexpr double kOpen = std::numeric_limits<double>::infinity();
// The second variant's milestones come after this share of the time.
constexpr double kFasterPace = 0.75;
constexpr int kCityCount = 10;

std::optional<double> Minutes(std::optional<Moment> moment) {
  return moment ? std::optional(moment->playedSeconds / 60) : std::nullopt;
}

std::optional<double> Days(std::optional<Moment> moment) {
  return moment ? std::optional(moment->days) : std::nullopt;
}

// Here and below, classrooms and cities go by their number, from 1.
std::optional<Moment> Built(const Journal& journal, int classroom) {
  // A number beyond the list is a valid question: it has not been built, and the answer is empty.
  if (classroom > std::ssize(journal.classrooms)) return {};
  return journal.classrooms[classroom - 1];
}

std::optional<Moment> Arrival(const Journal& journal, int city) {
  if (city > std::ssize(journal.cities)) return {};
  return journal.cities[city - 1].arrival;
}

double StayDays(const Journal& journal, int city) {
  // Since the vector counts from 0, at(city) is already the next city: the stay in city 3 is the
  // arrival in 4 less the arrival in 3. For a city that was not left, at throws.
  return journal.cities.at(city).arrival.days - journal.cities.at(city - 1).arrival.days;
}

double SteepestStay(const Journal& journal) {
  double steepest = 0;
  // Begins with city 4 against city 3 and stops before the last one, whose stay has no end yet.
  // Stays of 2 and then 3 days give 1.5. With fewer than five cities the result is 0.
  for (int city = 4; city < std::ssize(journal.cities); ++city) {
    steepest = std::max(steepest, StayDays(journal, city) / StayDays(journal, city - 1));
  }
  return steepest;
}

// The one in which the run ended may have been played for seconds only.
std::span<const CityRecord> CitiesLeft(const Journal& journal) {
  // Three cities give the first two. A single one is kept, so that Judge has something to take the
  // minimum of.
  return std::span(journal.cities).first(std::max<std::size_t>(journal.cities.size() - 1, 1));
}

std::string TargetText(const Finding& finding) {
  // A lower end of 0 rules nothing out, so only the upper one is named.
  if (finding.least == 0) return fmt::format("at most {:g} {}", finding.most, finding.unit);
  if (finding.most == kOpen) return fmt::format("at least {:g} {}", finding.least, finding.unit);
  return fmt::format("{:g} to {:g} {}", finding.least, finding.most, finding.unit);
}

}  // namespace

std::vector<Finding> Judge(const Journal& journal, const BotOptions& options) {
  // In the faster variant the second city is due after 33.75 to 67.5 minutes instead of 45 to 90.
  // Targets for the opening, shares and waits do not scale.
  const double pace = options.variant == 1 ? kFasterPace : 1;
  const CityRecord& first = journal.cities.front();
  // The minimum is the whole record, not the share it was compared by, so the share is asked for
  // again.
  const double leastPaid =
      std::ranges::min(CitiesLeft(journal), {}, &CityRecord::PaidShare).PaidShare();
  std::vector<Finding> findings{
      {"opening over", Minutes(journal.openingOver), 0, 3, "min"},
      {"second classroom", Minutes(Built(journal, 2)), 4 * pace, 8 * pace, "min"},
      {"third classroom", Minutes(Built(journal, 3)), 12 * pace, 25 * pace, "min"},
      {"second city", Minutes(Arrival(journal, 2)), 45 * pace, 90 * pace, "min"},
      {"wait for something useful, first city", first.longestWaitSeconds, 0, 90, "s"},
      {"fees paid of the income shown, worst city", 100 * leastPaid, 60, kOpen, "%"},
  };
  // Watch books each stretch of time under one bottleneck, so the four shares add up to 100. With
  // 120 of 2400 seconds a kind just reaches its 5 percent.
  for (std::size_t kind = 0; kind < kBottleneckNames.size(); ++kind) {
    findings.push_back({fmt::format("held back by {}, first city", kBottleneckNames.at(kind)),
                        100 * first.bottleneckSeconds.at(kind) / first.playedSeconds, 5, kOpen,
                        "%"});
  }
  // A run that was told to stop earlier cannot reach the milestones below, so they are left out
  // instead of being listed as missed.
  if (options.lastCity < kCityCount) return findings;

  findings.push_back(
      {"tenth city", Days(Arrival(journal, kCityCount)), 30 * pace, 60 * pace, "days"});
  findings.push_back(
      {"stay against the one before, from the fourth city", SteepestStay(journal), 0, 2, "times"});
  findings.push_back({"last quest", Days(journal.questsOver), 0, 90 * pace, "days"});
  return findings;
}

void PrintFindings(std::ostream& out, const std::vector<Finding>& findings) {
  constexpr std::string_view kRow = "| {:<49} | {:>10} | {:<17} | {:<6} |\n";
  out << fmt::format(kRow, "milestone", "measured", "target", "") << "|---|--:|---|---|\n";
  for (const Finding& finding : findings) {
    // An empty measurement is a milestone that did not happen during the run.
    const std::string measured =
        finding.measured ? fmt::format("{:.1f} {}", *finding.measured, finding.unit) : "never";
    out << fmt::format(kRow, finding.name, measured, TargetText(finding),
                       finding.IsMet() ? "met" : "MISSED");
  }
}

void PrintCities(std::ostream& out, const Journal& journal) {
  out << "| city | from day | days | classrooms | last one's level | beds | quests done | fees "
         "paid |\n"
         "|--:|--:|--:|--:|--:|--:|--:|--:|\n";
  int number = 0;
  for (const CityRecord& city : CitiesLeft(journal)) {
    ++number;
    // A city that was not left has no next arrival to count to. It is listed only when it is the
    // only one, and then shows 0 days.
    const double stay = number < std::ssize(journal.cities) ? StayDays(journal, number) : 0;
    out << fmt::format(
        "| {:>4} | {:>8.1f} | {:>4.1f} | {:>10} | {:>16} | {:>4} | {:>11} | {:>7.0f} % |\n", number,
        city.arrival.days, stay, city.classrooms, city.lastLessonLevel, city.beds, city.questsDone,
        100 * city.PaidShare());
  }
}

}  // namespace balance
