// A playthrough script as lines of words. Blanks part the words, double quotes keep them together
// (with \" and \n inside), and a # outside quotes starts a comment.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

// A line that could not be understood, or that did not come true.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Words {
 public:
  explicit Words(std::string_view line);

  std::size_t Count() const { return words_.size(); }
  const std::string& operator[](std::size_t index) const { return words_.at(index); }
  double Number(std::size_t index) const;
  double NumberOr(std::size_t index, double fallback) const;
  // Without the first so many.
  Words After(std::size_t count) const;

 private:
  std::vector<std::string> words_;
};

}  // namespace playtest
