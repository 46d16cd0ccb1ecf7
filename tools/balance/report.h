// Holds a journal against the pacing that the game aims for, and prints both.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "balance/bot.h"
#include "balance/journal.h"

namespace balance {

struct Finding {
  bool IsMet() const { return measured && *measured >= least && *measured <= most; }

  std::string name;
  // None when the bot never got there.
  std::optional<double> measured;
  double least = 0;
  double most = 0;
  std::string unit;
};

// The targets that a run with these options has to meet.
std::vector<Finding> Judge(const Journal& journal, const BotOptions& options);

// As Markdown tables.
void PrintFindings(std::ostream& out, const std::vector<Finding>& findings);
void PrintCities(std::ostream& out, const Journal& journal);

}  // namespace balance
