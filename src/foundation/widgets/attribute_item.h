// The rows of the statistics panels: a named value, and the summary of one classroom.
#pragma once

#include "engine/fwd.h"
#include "engine/scene/node.h"

namespace foundation {

// Gives access to the two labels of a row; it has no methods, so the texts are set through the
// handles from outside.
struct AttributeItem : engine::Component {
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Label> Value;
};

struct AttributeLessonItem : engine::Component {
  // Reads the node's size at each call and keeps no copy, so a resized row gives its new height.
  float GetGridHeight() const { return node().Size().y; }

  engine::Handle<engine::Label> Level;
  engine::Handle<engine::Label> LessonName;
  engine::Handle<engine::Label> TeacherNum;
  engine::Handle<engine::Label> Magic;
  engine::Handle<engine::Label> Speed;
  engine::Handle<engine::Label> TeacherNumValue;
  engine::Handle<engine::Label> MagicValue;
  engine::Handle<engine::Label> SpeedValue;
  // The profit texts are handles separate from the LowProfit and HighProfit nodes below.
  engine::Handle<engine::Label> LowProfitText;
  engine::Handle<engine::Label> highProfitText;
  engine::Handle<engine::Node> LowProfit;
  engine::Handle<engine::Node> HighProfit;
  engine::Handle<engine::Image> LessonIcon;
};

}  // namespace foundation
