// The view of the classroom panel. Besides holding its widgets it slides them when the player pages
// to another classroom, and shows the hint that the lesson button can be held.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {
class SpriteText;
class UIUpgradeAnim;
}  // namespace foundation

namespace screens {

class LessonPanel : public engine::Component {
 public:
  // The blocks leave to that side and come back from the other.
  void MoveRightAnim() { Slide(distance); }
  void MoveLeftAnim() { Slide(-distance); }
  bool isMoving() const { return isMoving_; }

  bool GetHasEverLongPress();
  void SetHasLongPressTrue();
  // Does nothing for a player who has ever held the button.
  void ShowRemindLongPress();

  void Start() override { InitHasLongPress(); }

  // Raised halfway through a slide, while the blocks are out of sight.
  engine::Callback<> OnContentChange;

  engine::Handle<engine::Label> PanelTitle, LessonName, LessonDesc, LessonLevel, NextLessonLevel,
      NextLesson, IncomePerMin, ChangeLesson;
  engine::Handle<engine::Image> LessonIcon;
  engine::Handle<foundation::SpriteText> NextLessonFactor;
  engine::Handle<engine::Bar> CurrentLevelScrollbar;
  engine::Handle<engine::Button> LeftButton, RightButton, LessonBonusBtn, CloseBtn;

  // Fee, time per student, teachers and queue.
  engine::Handle<engine::Label> Attr1Name, Attr2Name, Attr3Name, Attr4Name;
  engine::Handle<engine::Label> Attr1Value, Attr2Value, Attr3Value, Attr4Value;
  engine::Handle<foundation::UIUpgradeAnim> attr1Anim, attr2Anim, attr3Anim, attr4Anim;

  // Lesson level, teachers and efficiency.
  engine::Handle<engine::Label> Item1Name, Item1Desc, Item1ButtonTitle, Item1ButtonValue;
  engine::Handle<engine::Label> Item2Name, Item2Desc, Item2ButtonTitle, Item2ButtonValue;
  engine::Handle<engine::Label> Item3Name, Item3Desc, Item3ButtonTitle, Item3ButtonValue;
  engine::Handle<engine::Button> Item1UpgradeButton, Item2UpgradeButton, Item3UpgradeButton;
  engine::Handle<engine::Node> Item1UpgradeMaxImg, Item2UpgradeMaxImg, Item3UpgradeMaxImg;
  engine::Handle<engine::Label> Item3Level, Item3Precent;
  engine::Handle<engine::Bar> Item3ScrollBar;
  engine::Handle<engine::Image> teacherImage;
  // One for each classroom.
  std::vector<engine::Sprite> teacherSprites;

  engine::Handle<engine::Node> AnimItem1, AnimItem2, AnimItem3, AnimItem4;
  // Of each half of a slide, in interface units and seconds.
  float distance = 800;
  float duration = 0.2f;

  engine::Handle<engine::Node> LongPressRemind;
  engine::Handle<engine::Image> LongPressRemindImg;
  engine::Handle<engine::Label> LongPressRemindText;

 private:
  void Slide(float offset);
  void OnAnimMid();
  void InitHasLongPress();
  void Revert();

  bool isMoving_ = false;
  std::optional<bool> hasEverLongPress_;
  engine::Vec2 defaultPos_;
  engine::Color defaultImgColor_;
  engine::Color defaultTextColor_;
};

}  // namespace screens
