// The view of the research panel and of one cell of its list. Cells are recycled as the list
// scrolls; the view gives each its icon and colours, the controller the rest.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {
class ReuseScrollView2;
}

namespace campus {

class DiamondPanelItem : public engine::Component {
 public:
  engine::Handle<engine::Label> LevelValue;
  // The bonus.
  engine::Handle<engine::Label> LevelValue2;
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Label> Desc;
  engine::Handle<engine::Label> CostPrice;
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Image> progress_bar;
  engine::Handle<engine::Image> progress_bg;
  engine::Handle<engine::Bar> scrollbar;
  // Its node carries a ButtonPressComponent too.
  engine::Handle<engine::Button> CostBtn;
  engine::Handle<engine::Node> LevelMaxImg;
  engine::Handle<engine::Node> bg1_normal;
  engine::Handle<engine::Node> bg2_levelMax;
  engine::Handle<engine::Node> bg3_moneyNotEnough;
};

class DiamondUpgradePanel : public engine::Component {
 public:
  void InitScrollview(int lineNum);
  void UpdateCells();
  // Switches recycling and scrolling together.
  void SetUpdate(bool active);
  void MoveToTop();

  void Awake() override;

  engine::Handle<engine::Label> PanelTitle;
  engine::Handle<engine::Button> CloseBtn;
  engine::Handle<foundation::ReuseScrollView2> reuseScrollView;
  // One of each for every research; they repeat if there are more researches.
  std::vector<engine::Sprite> Icons;
  std::vector<engine::Color> Progress_bg;
  std::vector<engine::Color> Progress_bar;

 private:
  void OnUpdateCell(engine::Node& cell, int index);
};

}  // namespace campus
