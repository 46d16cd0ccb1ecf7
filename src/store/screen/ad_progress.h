// A row of dots, one for each ad that an item costs, full for those already watched.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace store {

class ADProgress : public engine::Component {
 public:
  void SetTotalNum(int num);
  // The first `num` dots full, or the last `num` empty; the rest the other way.
  void SetFull(int num);
  void SetEmpty(int num);

  engine::Handle<engine::LayoutGroup> layoutGroup;
  // A node with an Image.
  engine::Template templateItem;
  engine::Sprite emptySprite;
  engine::Sprite fullSprite;

 private:
  void ClearItems();
  void GenerateItems(int totalNum);

  std::vector<engine::Handle<engine::Image>> items_;
};

}  // namespace store
