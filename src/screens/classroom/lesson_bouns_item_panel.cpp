/*
 * Lists the bonus steps of one classroom. Open fills the prepared rows from the classroom's
 * figures and then shows the panel; Init has to run once beforehand to set the title and connect
 * the close button.
 */
#include "screens/classroom/lesson_bouns_item_panel.h"

#include <algorithm>

#include "campus/areas/shop_base.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/text/number_format.h"
#include "foundation/widgets/sprite_text.h"
#include "screens/areas/panel_texts.h"

namespace screens {
using namespace engine;
using foundation::FormatGeneral;

void LessonBonusItem::SetIcon(Sprite sprite) {
  if (Icon) Icon->sprite = sprite;
}

void LessonBonusItem::SetIconMaterial(const MaterialPtr& material) { Icon->material = material; }
void LessonBonusItem::SetBonus(std::string_view bounsString) { spriteText->SetText(bounsString); }
void LessonBonusItem::SetLevel(std::string_view levelString) { Level->SetText(levelString); }

void LessonBounsItemPanel::Init() {
  Translate({{Title, "courses_title"}});
  CloseBtn->onClick.Add(this, &LessonBounsItemPanel::OnClickCloseBtn);
}

void LessonBounsItemPanel::Open(int lessonID) {
  const campus::ShopBase& classroom = *campus::ShopBase::ShopList().at(lessonID);
  const int reached = classroom.GetCurrentLessonIndex();
  // Stops at the shorter of the two lists: 12 steps with 10 rows fill 10 rows.
  const int steps = std::min(static_cast<int>(classroom.GetLessonNum()),
                             static_cast<int>(LessonBonusItems.size()));
  for (int step = 0; step < steps; ++step) {
    LessonBonusItem& item = *LessonBonusItems[step];
    item.SetBonus("x" + FormatGeneral(classroom.GetBonusFactorByLessonIndex(step)));
    item.SetIcon(foundation::GameCanvasManager::Instance()->GetLessonIcon(lessonID, step));
    item.SetLevel(FormatGeneral(classroom.GetBonusLevelByLessonIndex(step)));
    // With a current index of 3, steps 0 to 2 get the normal material and step 3 is still grey.
    item.SetIconMaterial(step < reached ? NormalMat : GrayMat);
  }
  // Comes last, so the rows are already filled when the panel appears.
  Show();
}

// The list scrolls only while the panel is open.
void LessonBounsItemPanel::OnShow() { scrollRect->vertical = true; }
void LessonBounsItemPanel::OnHide() { scrollRect->vertical = false; }

}  // namespace screens
