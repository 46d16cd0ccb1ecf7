// The view of the president panel: a management tab and a statistics tab that slide past each
// other, each with a list of classrooms.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {
struct AttributeItem;
class ScrollItemList;
}  // namespace foundation

namespace screens {

// One classroom on the management tab.
struct PresidentScrollItem : engine::Component {
  engine::Handle<engine::Label> Title, Desc, UnlockPrice, UnlockBtnText;
  engine::Handle<engine::Button> UnlockBtn;
  engine::Handle<engine::Image> UnlockedImg, LessonIconImg;
};

class PresidentAndAttributePanel : public engine::Component {
 public:
  void ShowPreisidentArea(bool instant);
  void ShowAttributeArea(bool instant);
  // Both build their list's rows anew.
  void SetPresidentScrollViewNum(int num);
  void SetAttributeScrollViewNum(int num);

  engine::Handle<engine::Label> PanelTitle;
  engine::Handle<engine::Button> CloseBtn;

  // The first pair of tabs goes with the management area, the second with the statistics.
  engine::Handle<engine::Button> PresidentTabBtn, AttributeTabBtn, PresidentTabBtn2,
      AttributeTabBtn2;
  engine::Handle<engine::Label> PresidentTabText, AttributeTabText, PresidentTabText2,
      AttributeTabText2;

  engine::Handle<engine::Node> PresidentArea;
  engine::Handle<engine::Label> PresidentTitle, PresidentDesc;
  engine::Handle<engine::Image> PresidentIconImg;
  engine::Handle<foundation::ScrollItemList> PresidentScrollItemList;

  engine::Handle<engine::Node> AttributeArea;
  engine::Handle<engine::Label> AttributeTitle, AttributeDesc;
  // Fee, students and time.
  std::vector<engine::Handle<foundation::AttributeItem>> AttributeItemList;
  engine::Handle<foundation::ScrollItemList> AttributeScrollItemList;

  // Seconds for each area's move.
  float duration = 0.2f;

 private:
  void ChangeArea(engine::Node& leaving, float leavingX, engine::Node& coming, bool instant);

  engine::Tween change_;
};

}  // namespace screens
