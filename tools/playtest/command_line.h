// What the command lines of the playtest and the balance tool have in common.
#pragma once

#include <map>
#include <span>
#include <string>

namespace playtest {

inline constexpr int kFailedStatus = 1;
inline constexpr int kUsageStatus = 2;

// Every flag that a tool knows, with its default until one is read.
using Flags = std::map<std::string, std::string>;

// False for anything but known flags with one value each.
inline bool ReadFlags(std::span<const std::string> arguments, Flags& flags) {
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    if (i + 1 == arguments.size() || !flags.contains(arguments[i])) return false;
    flags[arguments[i]] = arguments[i + 1];
  }
  return true;
}

}  // namespace playtest
