/*
 * Turns the journal's income samples into SVG text, as one or two plots with a logarithmic money
 * scale. Each plot is given its end and a clock that reads minutes or days from a moment, and it
 * keeps the samples up to that end. Milestones are gathered next, and Draw joins grid, marks and
 * curves, so every call of Mark has to come before it. DrawChart stacks the plots and wraps them
 * in the document.
 */
#include "balance/chart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace balance {
namespace {

constexpr double kWidth = 900;
constexpr double kPlotHeight = 380;
constexpr double kMargin = 60;
// Not counting the one at zero.
constexpr double kMostGridLines = 9;
constexpr char kInk[] = "#33264d";
constexpr char kGrid[] = "#e2ddee";
constexpr char kShown[] = "#3b4fc0";
constexpr char kPaid[] = "#22a99a";
constexpr char kMark[] = "#c9822e";

// The text goes into the markup as it is, so it must hold no character that SVG would read as
// markup.
std::string Text(double x, double y, std::string_view anchor, std::string_view color,
                 std::string_view text) {
  return fmt::format("<text x='{:.0f}' y='{:.0f}' text-anchor='{}' fill='{}'>{}</text>\n", x, y,
                     anchor, color, text);
}

std::string Line(double x1, double y1, double x2, double y2, std::string_view color) {
  return fmt::format("<path d='M{:.0f} {:.0f}L{:.0f} {:.0f}' stroke='{}'/>\n", x1, y1, x2, y2,
                     color);
}

// Time runs to the right and money upwards, in powers of ten.
class Plot {
 public:
  using Clock = double (*)(const Moment&);

  Plot(const Journal& journal, Moment end, Clock clock) : clock_(clock), span_(clock(end)) {
    for (const IncomeSample& sample : journal.income) {
      // Samples are stored in order of time, so the first one past the end closes the plot.
      if (clock(sample.at) > span_) break;
      samples_.push_back(sample);
      // Rounded up to a whole power of ten: a peak of 2500 gives 4, and the scale ends at 10000.
      // Starting from 1 keeps the divisor in Y above zero.
      powers_ = std::max(powers_, std::ceil(std::log10(sample.shown)));
    }
  }

  void Mark(Moment at, std::string_view label) {
    // Leaves out what happened after the plot's end, such as a classroom first built in a later
    // city.
    if (clock_(at) > span_) return;
    const double x = X(clock_(at));
    // Neighbours stand at different heights, so that their labels do not run into each other.
    const double y = kMargin + 14 * (1 + markCount_++ % 3);
    marks_ += Line(x, kMargin, x, Y(0), kMark) + Text(x + 3, y, "start", kMark, label);
  }

  std::string Draw(std::string_view title) const {
    std::string svg = Text(kMargin, kMargin - 16, "start", kInk, title);
    svg += Text(kWidth - kMargin - 50, kMargin - 16, "end", kShown, "shown");
    svg += Text(kWidth - kMargin, kMargin - 16, "end", kPaid, "paid");
    for (int power = 0; power <= powers_; power += Step(powers_)) {
      svg += Line(X(0), Y(power), X(span_), Y(power), kGrid);
      svg += Text(X(0) - 6, Y(power) + 4, "end", kInk, fmt::format("1e{}", power));
    }
    for (int time = 0; time <= span_; time += Step(span_)) {
      svg += Text(X(time), Y(0) + 18, "middle", kInk, std::to_string(time));
    }
    // SVG paints later elements on top, so the curves cover the marks and the shown income covers
    // the paid.
    return svg + marks_ + Curve(&IncomeSample::paid, kPaid) + Curve(&IncomeSample::shown, kShown);
  }

 private:
  // Rounded up to whole units: 25 minutes give 25 / 9, which makes a label every 3.
  static int Step(double range) { return static_cast<int>(std::ceil(range / kMostGridLines)); }
  double X(double time) const { return std::lerp(kMargin, kWidth - kMargin, time / span_); }
  // SVG counts downwards, so power 0 lies at 350 and the highest at 60. On a scale of 4 powers, an
  // income of 100 stands halfway, at 205.
  double Y(double power) const { return std::lerp(kPlotHeight - 30, kMargin, power / powers_); }

  std::string Curve(double IncomeSample::*figure, std::string_view color) const {
    std::string points;
    for (const IncomeSample& sample : samples_) {
      // Figures below 1 are raised to 1 and lie on the base line, because the logarithm of zero
      // has no place on the scale.
      points += fmt::format("{:.1f},{:.1f} ", X(clock_(sample.at)),
                            Y(std::log10(std::max(sample.*figure, 1.0))));
    }
    return fmt::format("<polyline fill='none' stroke='{}' stroke-width='1.5' points='{}'/>\n",
                       color, points);
  }

  Clock clock_;
  double span_;
  double powers_ = 1;
  std::vector<IncomeSample> samples_;
  std::string marks_;
  int markCount_ = 0;
};

std::string DrawFirstCity(const Journal& journal) {
  const bool hasLeft = journal.cities.size() > 1;
  // Without a second city the plot ends at the last sample, so there must be at least one.
  Plot plot(journal, hasLeft ? journal.cities[1].arrival : journal.income.back().at,
            [](const Moment& at) { return at.playedSeconds / 60; });
  if (journal.openingOver) plot.Mark(*journal.openingOver, "opening over");
  // Begins with the second classroom, since the journal's first entry stands for the start of the
  // game.
  for (std::size_t index = 1; index < journal.classrooms.size(); ++index) {
    plot.Mark(journal.classrooms[index], fmt::format("classroom {}", index + 1));
  }
  if (hasLeft) plot.Mark(journal.cities[1].arrival, "city 2");
  return plot.Draw("Income a minute in the first city, by minutes played");
}

std::string DrawWholeGame(const Journal& journal) {
  // The last sample ends the plot, so a city reached after it gets no mark.
  Plot plot(journal, journal.income.back().at, [](const Moment& at) { return at.days; });
  for (std::size_t index = 1; index < journal.cities.size(); ++index) {
    plot.Mark(journal.cities[index].arrival, fmt::format("city {}", index + 1));
  }
  return plot.Draw("Income a minute through the cities, by days");
}

}  // namespace

std::string DrawChart(const Journal& journal) {
  const bool wentFurther = journal.cities.size() > 2;
  std::string plots = journal.income.empty() ? "" : DrawFirstCity(journal);
  if (wentFurther) {
    // Both plots use the same coordinates, and the second is moved down by the height of one.
    plots += fmt::format("<g transform='translate(0 {})'>\n{}</g>\n", kPlotHeight,
                         DrawWholeGame(journal));
  }
  return fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' font-family='sans-serif' "
      "font-size='13'>\n<rect width='{0}' height='{1}' fill='white'/>\n{2}</svg>\n",
      kWidth, kPlotHeight * (wentFurther ? 2 : 1), plots);
}

}  // namespace balance
