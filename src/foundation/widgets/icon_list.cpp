/*
 * Both getters turn their indices into a place in one flat list, made of blocks of 19 sprites, one
 * block for each classroom.
 */
#include "foundation/widgets/icon_list.h"

#include <algorithm>

namespace foundation {
namespace {

// A scene without the pictures shows none.
engine::Sprite IconAt(const IconList& icons, int classroomIndex, int offset) {
  const int classroom = std::clamp(classroomIndex, 0, IconList::kClassroomCount - 1);
  // Lesson 2 of classroom 3 comes with offset 3, which gives 3 * 19 + 3 = 60.
  const int index = classroom * (IconList::kLessonCount + 1) + offset;
  return index < std::ssize(icons.list) ? icons.list[index] : engine::Sprite();
}

}  // namespace

engine::Sprite IconList::GetClassroomIcon(int classroomIndex) const {
  return IconAt(*this, classroomIndex, 0);
}

engine::Sprite IconList::GetLessonIcon(int classroomIndex, int lessonIndex) const {
  return IconAt(*this, classroomIndex, std::clamp(lessonIndex, 0, kLessonCount - 1) + 1);
}

}  // namespace foundation
