// Draws a journal's income, as shown and as paid, with its milestones: the first city by the minute
// and, when the bot went further, the whole game by the day.
#pragma once

#include <string>

#include "balance/journal.h"

namespace balance {

// An SVG document.
std::string DrawChart(const Journal& journal);

}  // namespace balance
