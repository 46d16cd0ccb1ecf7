/*
 * Writes the campus totals and the classroom rows into widgets that the caller owns. The sums come
 * from ShopBase and the number of students from LiveCampus, and nothing is remembered between
 * calls. A classroom row takes two calls: LabelClassroomRow for its fixed parts, and
 * DrawClassroomRow again whenever the figures may have changed.
 */
#include "screens/stats/campus_summary.h"

#include "campus/areas/shop_base.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/util/tools.h"
#include "screens/areas/live_campus.h"
#include "screens/areas/panel_texts.h"

namespace screens {
using campus::ShopBase;
using foundation::AttributeItem;
using foundation::AttributeLessonItem;
using foundation::GameCanvasManager;
using foundation::Tools;

namespace {

// `captionKey` is a translation key, while `number` is finished text, so each caller chooses its
// own format.
void DrawItem(AttributeItem& item, std::string_view captionKey, const std::string& number) {
  Translate({{item.Value, captionKey}});
  item.Name->SetText(number);
}

}  // namespace

void DrawTotalFee(AttributeItem& item) {
  DrawItem(item, "stats_per_std",
           Tools::ConvertToReadableString(ShopBase::GetTotalShopsPerCustomerProfit()));
}

void DrawTotalTime(AttributeItem& item) {
  DrawItem(item, "stats_test_time",
           Tools::ConvertSecToFormat2(ShopBase::GetTotalShopsPerCustomerStayTime()));
}

void DrawStudentCount(AttributeItem& item) {
  DrawItem(item, "stats_std_ing", std::to_string(LiveCampus::StudentsInDormitory()));
}

void LabelClassroomRow(AttributeLessonItem& row, int classroom) {
  row.LessonName->SetText(GameCanvasManager::GetClassroomName(classroom));
  row.LessonIcon->sprite = GameCanvasManager::Instance()->GetClassroomIcon(classroom);
  Translate({{row.TeacherNum, "stats_teachers"},
             {row.Speed, "stats_duration"},
             {row.Magic, "stats_fee"},
             {row.LowProfitText, "stats_less"},
             {row.highProfitText, "stats_best_lesson"}});
}

void DrawClassroomRow(AttributeLessonItem& row, int classroom) {
  // at() throws for an index outside the shop list, so the caller must keep `classroom` below its
  // size.
  const ShopBase& record = *ShopBase::ShopList().at(classroom);
  row.Level->SetText(std::to_string(record.GetCurrentProductLevel()));
  row.TeacherNumValue->SetText(TeachersText(record));
  row.SpeedValue->SetText(LessonTimeText(record));
  row.MagicValue->SetText(FeeText(record));

  // Both badges are set on each draw, so one disappears when another classroom overtakes this one.
  // The best wins a tie: with a single classroom, where both indexes are 0, the row is marked best
  // and not weakest.
  const bool isBest = classroom == ShopBase::GetMaxProductPriceIndex();
  row.HighProfit->SetActive(isBest);
  row.LowProfit->SetActive(!isBest && classroom == ShopBase::GetMinProductPriceIndex());
}

}  // namespace screens
