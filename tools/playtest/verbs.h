// The verbs of a script; `playtest --verbs` lists them. A new verb is one more row in the table of
// the verbs_*.cpp file that it belongs with.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "playtest/script.h"

namespace playtest {

class Playthrough;

enum class Needs { Game, Nothing };

struct Verb {
  std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
  void CheckArguments(const Words& arguments) const;

  // The name and the arguments: optional ones in brackets, and "..." after one that may repeat.
  std::string_view usage;
  std::string_view help;
  void (*run)(Playthrough& play, const Words& arguments);
  Needs needs = Needs::Game;
};

// What a player does, what a script checks, and what surrounds the game.
std::span<const Verb> PlayerVerbs();
std::span<const Verb> CheckVerbs();
std::span<const Verb> SetupVerbs();

const Verb& FindVerb(std::string_view name);
void PrintVerbs(std::ostream& out);

// Reads "564x960".
engine::Vec2 ParseScreenSize(std::string_view text);

}  // namespace playtest
