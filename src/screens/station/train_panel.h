// The view of the station panel.
#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {
class SpriteText;
class UIUpgradeAnim;
}  // namespace foundation

namespace screens {

struct TrainPanel : engine::Component {
  engine::Handle<engine::Label> Title, Name, Desc;
  engine::Handle<foundation::SpriteText> WaitTime, Cabin;
  engine::Handle<engine::Button> CloseBtn;

  // Cabins, the wait between trains and students per minute.
  engine::Handle<engine::Label> Attr1Name, Attr2Name, Attr3Name;
  engine::Handle<engine::Label> Attr1Value, Attr2Value, Attr3Value;
  engine::Handle<foundation::UIUpgradeAnim> Attr1Anim, Attr2Anim, Attr3Anim;

  // Speed and cabins.
  engine::Handle<engine::Label> Item1Name, Item1Desc, Item1Level, Item1UpgradeCost, Item1Percent;
  engine::Handle<engine::Label> Item2Name, Item2Desc, Item2Level, Item2UpgradeCost, Item2Percent;
  engine::Handle<engine::Button> Item1UpgradeBtn, Item2UpgradeBtn;
  engine::Handle<engine::Node> Item1LevelMaxImg, Item2LevelMaxImg;
  engine::Handle<engine::Bar> Item1Scrollbar, Item2Scrollbar;
};

}  // namespace screens
