// The list of a classroom's bonus steps, opened over the classroom panel: each step's lesson, the
// level that reaches it and what it multiplies the fee by. Steps still ahead are grey.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/state.h"
#include "engine/draw/look.h"
#include "engine/draw/sprite.h"
#include "foundation/hub/panel_controller_base.h"

namespace foundation {
class SpriteText;
}

namespace screens {

class LessonBonusItem : public engine::Component {
 public:
  void SetIcon(engine::Sprite sprite);
  void SetIconMaterial(const engine::MaterialPtr& material);
  void SetBonus(std::string_view bounsString);
  void SetLevel(std::string_view levelString);

  engine::Handle<engine::Image> Icon;
  engine::Handle<foundation::SpriteText> spriteText;
  engine::Handle<engine::Label> Level;
};

class LessonBounsItemPanel : public foundation::PanelControllerBase,
                             public engine::Singleton<LessonBounsItemPanel> {
 public:
  void Open(int lessonID);
  void OnClickCloseBtn() { Hide(); }

  void OnLoadingSceneStart() override { RegisterInstance(); }
  void OnGameSceneStart() override { Init(); }
  engine::Node* GetPanel() override { return &node(); }
  void OnShow() override;
  void OnHide() override;

  engine::Handle<engine::Button> CloseBtn;
  engine::Handle<engine::Label> Title;
  engine::Handle<engine::ScrollView> scrollRect;
  engine::MaterialPtr NormalMat, GrayMat;
  std::vector<engine::Handle<LessonBonusItem>> LessonBonusItems;

 private:
  void Init();
};

}  // namespace screens
