// The view of the card collection: a column of groups, each a title over rows of tiles. The tiles
// are borrowed from the ObjectPool.
#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "store/screen/layout_grid.h"

namespace store {

class MagicCard;

class MagicCardPanelVerticalTitle : public engine::Component {
 public:
  engine::Handle<engine::Label> Title;
  // The paper behind the group. It hangs from its upper edge.
  engine::Handle<engine::Image> image;
};

// One row of tiles.
class MagicCardPanelVerticalGrid : public HorizontalGrid {
 public:
  MagicCard& InstantiateMagicCard();
  // Gives the tiles back.
  void Clear() override;
};

class MagicCardPanel : public engine::Component {
 public:
  // Removes every group.
  void Init();
  // Adds a group; its title and tiles go to the ends of the two lists.
  void AddArea(int itemNum, int maxNumPerLine);

  engine::Template MagicCardPanelVertialTitle;
  engine::Template MagicCardPanelVertialGridTemplate;
  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Button> CloseBtn;
  engine::Handle<engine::ScrollView> scrollRect;
  engine::Handle<VerticalGrid> verticalGrid;
  std::vector<engine::Handle<MagicCard>> magicCardPanelItems;
  std::vector<engine::Handle<MagicCardPanelVerticalTitle>> magicCardPanelVerticalTitles;

 private:
  MagicCardPanelVerticalTitle& AddTitle();
  engine::Node& AddHorizontal(int num);
};

}  // namespace store
