/*
 * Appends the picture paths of all classrooms and lessons to one flat list, in which only the
 * order tells them apart.
 */
#include "scenes/common/lesson_icons.h"

#include <fmt/format.h>

#include "foundation/hub/game_canvas_manager.h"
#include "scenes/game_scene.h"

namespace scenes {

using foundation::IconList;

void BuildLessonIcons(GameScene& scene) {
  auto& icons = scene.hub->IconListConfig.list;
  for (int room = 1; room <= IconList::kClassroomCount; ++room) {
    // Each room is followed by its own lessons. With 3 lessons a room would take 4 places, and
    // room 2 would start at index 4.
    icons.emplace_back(fmt::format("lessons/classrooms/room_{}", room));
    for (int lesson = 1; lesson <= IconList::kLessonCount; ++lesson) {
      icons.emplace_back(fmt::format("lessons/room_{}/lesson_{}", room, lesson));
    }
  }
}

}  // namespace scenes
