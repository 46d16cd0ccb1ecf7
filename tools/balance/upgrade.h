// The things that money buys and that raise the income, each bought as its panel or button does it.
// Gates, enrollment and research raise nothing, so the bot has no use for them.
#pragma once

namespace balance {

enum class Track { Lesson, Teacher, Efficiency, Beds, Cabin, TrainSpeed, Classroom, City };

struct Upgrade {
  // Of the next level. Infinite at the end of the track.
  double Price() const;
  // One level. False when the money does not cover it.
  bool Buy() const;

  Track track = Track::Lesson;
  // From 0, for the first three tracks.
  int classroom = 0;
  // How many in a row are worth having: a lesson's bonus step pays for the levels before it.
  int levels = 1;
};

// The next classroom while this city has a site for one, and then the next city.
Upgrade NextGoal();

}  // namespace balance
