// The view of the statistics panel. Its list grows by a row for each classroom that is built.
#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "foundation/widgets/attribute_item.h"

namespace engine {
class GridLayout;
}

namespace screens {

class StatsPanel : public engine::Component {
 public:
  // Rows are never removed.
  void SetAttributeLessonItemsNum(int num);
  void SetLayoutGroupHeight();
  int GetGridNum() const { return static_cast<int>(attributeLessonItems.size()); }

  engine::Handle<engine::Label> Title, StatsName, StatsDesc;
  engine::Handle<engine::Button> CloseBtn;
  // Fee, time and students.
  std::vector<engine::Handle<foundation::AttributeItem>> attributeItems;

  engine::Handle<engine::GridLayout> layoutGroup;
  engine::Template AttributeLessonItemTemplate;
  std::vector<engine::Handle<foundation::AttributeLessonItem>> attributeLessonItems;
};

}  // namespace screens
