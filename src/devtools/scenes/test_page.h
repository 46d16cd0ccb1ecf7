// The plain layout of every test scene: pieces flow into two columns from the top down, over a pane
// with the log.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text_field.h"
#include "scenes/kit/kit.h"

namespace devtools {

class TestPage {
 public:
  enum class Width { Half, Full };

  // The whole screen.
  static TestPage Sheet(engine::Node& node, std::string_view title);
  // The lower part only, so that the campus stays in view.
  static TestPage Tray(engine::Node& node, std::string_view title);

  // The node that carries the test component.
  engine::Node& node() const { return node_; }

  engine::Button& AddAction(std::string name, std::string_view text, Width width = Width::Half);
  // A caption and a value. Answers the value.
  engine::Label& AddReadout(std::string name, std::string caption, Width width = Width::Half);
  engine::Label& AddText(std::string name, float height, std::string text = {});
  engine::TextField& AddInput(std::string name, std::string hint, std::string text);
  // Empty room across the page.
  engine::Node& AddArea(std::string name, float height);

 private:
  TestPage(engine::Node& node, std::string_view title, const scenes::Box& box, float logHeight);
  scenes::Box Next(Width width, float height);

  engine::Node& node_;
  engine::Node* content_ = nullptr;
  float rowTop_ = 0;
  // Of the left piece, while the right half of its row is free.
  float openRowHeight_ = 0;
};

}  // namespace devtools
