// The view of the dormitory panel.
#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {
class SpriteText;
}

namespace screens {

// Only holds handles; EnrollmentPanelController sets the texts, binds the buttons and reads the
// game state.
struct EnrollmentPanel : engine::Component {
  engine::Handle<engine::Label> PanelTitle, Name, Desc, Percent, PercentValue;
  engine::Handle<foundation::SpriteText> Bed, Student;
  engine::Handle<engine::Button> ClostBtn;

  // Beds and enrollment.
  engine::Handle<engine::Label> Item1Level, Item1Name, Item1Desc, Item1ButtonTitle,
      Item1ButtonValue, Item1ScrollBarText;
  engine::Handle<engine::Label> Item2Level, Item2Name, Item2Desc, Item2ButtonTitle,
      Item2ButtonValue, Item2ScrollBarText;
  engine::Handle<engine::Button> Item1UpgradeButton, Item2UpgradeButton;
  // One for each upgrade button, handed with it to ShowPriceOrTop, which is told whether the top
  // level is reached.
  engine::Handle<engine::Node> Item1UpgradeMaxImg, Item2UpgradeMaxImg;
  engine::Handle<engine::Bar> Item1ScrollBar, Item2ScrollBar;
};

}  // namespace screens
