// The figures that the statistics panel and the president panel both show.
#pragma once

#include "foundation/widgets/attribute_item.h"

namespace screens {

// A summary item shows its caption in `Value` and its number in `Name`.
void DrawTotalFee(foundation::AttributeItem& item);
void DrawTotalTime(foundation::AttributeItem& item);
void DrawStudentCount(foundation::AttributeItem& item);

// What never changes in a classroom's row: its name, its picture and the captions.
void LabelClassroomRow(foundation::AttributeLessonItem& row, int classroom);
// Its numbers, and the badge for the best or the weakest fee.
void DrawClassroomRow(foundation::AttributeLessonItem& row, int classroom);

}  // namespace screens
