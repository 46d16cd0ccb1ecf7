// The view of the gate panel: a header and a list with a row for each open gate and one for the
// next to build.
#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {
class SpriteText;
class UIEffect;
}  // namespace foundation

namespace screens {

struct PortalPanelUpgradeItem : engine::Component {
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Label> Name, Desc, Level, Speed, SpeedValue, Line, LineValue;
  engine::Handle<engine::Button> upgradeBtn;
  engine::Handle<engine::Label> upgradeBtnTitle, upgradeBtnCost;
  engine::Handle<engine::Node> MaxLevelImg;
  engine::Handle<foundation::UIEffect> UIButtonEffect;
};

struct PortalPanelBuildItem : engine::Component {
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Label> Name, Desc;
  engine::Handle<engine::Button> buildBtn;
  engine::Handle<engine::Label> buildBtnTitle, buildBtnCost;
};

class PortalPanel : public engine::Component {
 public:
  // Replaces all rows with so many empty ones.
  void initScrollView(int UpgradeItemNum, int BuildItemNum);
  void ScrollTo(int index, int totalNum);

  engine::Handle<engine::Label> PanelTitle, Name, Desc, Speed, SpeedValue;
  engine::Handle<foundation::SpriteText> Portal;
  engine::Handle<engine::Button> ClostBtn;

  engine::Template UpgradeItemTemplate, BuildItemTemplate;
  std::vector<engine::Handle<PortalPanelUpgradeItem>> UpgradeItemList;
  std::vector<engine::Handle<PortalPanelBuildItem>> BuildItemList;
  // After each row.
  int Gap = 5;
  engine::Handle<engine::Node> content;
  engine::Handle<engine::ScrollView> scrollRect;
};

}  // namespace screens
