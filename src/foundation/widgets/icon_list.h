// The pictures of the classrooms and their lessons, and the record of an icon with its two texts.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/sprite.h"

namespace foundation {

struct IconList {
  static constexpr int kClassroomCount = 11;
  static constexpr int kLessonCount = 18;

  // Indices out of range are clamped.
  engine::Sprite GetClassroomIcon(int classroomIndex) const;
  engine::Sprite GetLessonIcon(int classroomIndex, int lessonIndex) const;

  // For each classroom its own icon, then those of its lessons.
  std::vector<engine::Sprite> list;
};

struct IconNameDescConfig {
  engine::Sprite image;
  std::string name_key = "name_key";
  std::string desc_key = "desc_key";
};

}  // namespace foundation
