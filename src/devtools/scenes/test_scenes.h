// Everything that the developer tools can open.
#pragma once

#include <span>

namespace devtools {

class TestPage;

struct Entry {
  enum class Place { OwnScene, Campus };

  // Of its button in the list and of its page.
  const char* name;
  const char* title;
  Place place;
  // One of the two: a test scene fills a page, and a panel of the campus scene is only opened.
  void (*fill)(TestPage& page);
  void (*open)() = nullptr;
};

std::span<const Entry> Entries();

}  // namespace devtools
