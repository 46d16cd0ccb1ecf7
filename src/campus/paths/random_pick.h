// A draw among those entries of a list that pass a test, such as the seats that are free.
#pragma once

#include <algorithm>

#include "engine/core/random.h"

namespace campus {

// One of the entries that qualify, each as likely as the others; null when none does.
template <class List, class Test>
auto* PickRandom(List& list, Test qualifies) {
  const auto count = static_cast<int>(std::ranges::count_if(list, qualifies));
  int skip = count > 0 ? engine::Random::Range(0, count) : 0;
  const auto picked =
      std::ranges::find_if(list, [&](auto& entry) { return qualifies(entry) && skip-- == 0; });
  return picked == list.end() ? nullptr : &*picked;
}

}  // namespace campus
