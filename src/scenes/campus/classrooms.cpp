// The classrooms, all built to one plan and furnished by their subject, and their build sites.
#include "campus/buildings/build_btn_manager.h"
#include "campus/buildings/building_config.h"
#include "campus/classrooms/lesson_controller.h"
#include "campus/classrooms/lessons_controller.h"
#include "campus/scenery/outside_button.h"
#include "campus/students/teacher_shake.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "foundation/camera/click_area_manager.h"
#include "foundation/guide/new_guide_helper.h"
#include "scenes/campus/districts.h"
#include "scenes/campus/world_effects.h"
#include "scenes/campus/world_signs.h"

namespace scenes {
using namespace engine;
using foundation::EnvironmentSFXType;

namespace {

constexpr int kBonusSteps = 18;
constexpr Rect kRoomArea{{-4, 0}, {4, 7.5f}};
// Like the other areas here, it counts from the classroom's own node. Its centre, (0, 2.7), is
// where the room's sounds stand, and in the first room it is the camera's target.
constexpr Rect kFloorArea{{-3.6f, 0.4f}, {3.6f, 5}};
constexpr Vec2 kSignAt{0, 6.95f};
constexpr Vec2 kSignSize{2.7f, 0.9f};
constexpr Vec2 kSiteButtonAt{0, 2};

std::string Emblem(const RoomSite& site) { return "rooms/" + site.subject + "/icon"; }

// Furnishes the room in stages. Each seat's vertex hangs under the part that shows with the seat's
// step, and a vertex is in use only while its parent is active, so a seat can't be walked to
// before its desk is there.
void BuildFurniture(CampusBuild& build, const RoomSite& site, const std::string& prefix,
                    campus::LessonController& lesson) {
  const RoomPlan& plan = build.layout.classroomPlan;
  Stages steps(lesson.node().AddChild("Building"), kBonusSteps);
  build.decorator.AddGroup(steps, "classroom", &site);
  for (const RoomPlan::Seat& seat : plan.seats) {
    Node& part = steps.AddPart("Seat", {seat.step});
    lesson.seatControllers.emplace_back().seatPoint =
        &build.roads.AddVertex(part, prefix + seat.point);
  }
  // Only the address is kept, so the config has to outlive the local Stages.
  lesson.buildingConfig = &steps.config();
}

// Gives each teacher's post a stage of its own: the first teacher shows from stage 1, the second
// from stage 2, and so on. The vertex hangs under the teacher's part, so it comes into use
// together with the teacher.
void BuildTeachers(CampusBuild& build, const RoomSite& site, const std::string& prefix,
                   campus::LessonController& lesson) {
  const auto& posts = build.layout.classroomPlan.teachers;
  const int count = static_cast<int>(posts.size());
  Stages staff(lesson.node().AddChild("Teachers"), count);
  for (int index = 0; index < count; ++index) {
    Node& part = staff.AddPart("Teacher", {index + 1});
    SpriteRenderer& robe = AddSprite(part, "Figure", "people/teacher_robe", posts[index].at);
    // A quarter of the way from the room's colour to ink, which makes the robe a darker shade of
    // its room.
    robe.color = Lerp(site.color, kInk, 0.25f);
    // Each classroom is headed by another face.
    const int face = (lesson.LessonId + index) % count + 1;
    // With three teachers, the room with LessonId 1 gets the faces 2, 3 and 1: the id shifts the
    // start and the remainder wraps it, so no face comes twice in a room. The face lies on the
    // robe's node as a second sprite and is not tinted.
    robe.node().Add<SpriteRenderer>(WorldSprite("people/teacher" + std::to_string(face)));
    robe.node().Add<campus::TeacherShake>();
    lesson.teacherControllers.emplace_back().seatPoint =
        &build.roads.AddVertex(part, prefix + posts[index].point);
  }
  lesson.teachersBuildingConfig = &staff.config();
}

void BuildSign(const RoomSite& site, campus::LessonController& lesson) {
  Node& sign = AddPoint(lesson.node(), "Sign", kSignAt);
  const SignFaces faces = AddSignFaces(sign, kSignSize);
  AddSignIcon(sign, Emblem(site), {-0.9f, 0.05f});
  AddSignIcon(sign, "signs/up", {1.25f, 0.33f});
  lesson.IconBack = &faces.normal;
  lesson.IconBackPressed = &faces.pressed;
  lesson.levelLabel =
      &AddWorldLabel(sign, "levelLabel", {0.26f, 0.05f}, {1.6f, 0.6f}, OutlinedText(38));
}

// Builds one room and returns its controller. Names count from 1 and ids from 0: index 0 gives
// "Classroom1", junctions such as "classroom1.entry", and LessonId 0.
campus::LessonController& BuildClassroom(CampusBuild& build, Node& parent, int index) {
  const RoomSite& site = build.layout.classrooms[index];
  const RoomPlan& plan = build.layout.classroomPlan;
  const std::string number = std::to_string(index + 1);
  const std::string prefix = "classroom" + number + ".";
  // Has to come before the vertices below, because their junctions are known only once the room's
  // plan is added.
  build.roads.AddRoom(prefix, plan, site);

  Node& node = AddPoint(parent, "Classroom" + number, site.at);
  auto& lesson = node.Add<campus::LessonController>();
  // Set before BuildTeachers runs, which picks the faces by it.
  lesson.LessonId = index;
  lesson.clickAreaManager = &AddTapArea(node, kRoomArea);
  lesson.BufferPS = {&AddBoostSparkle(node, kFloorArea)};
  lesson.entryPoints = {&build.roads.AddVertex(node, prefix + "entry")};
  lesson.endPoints = {&build.roads.AddVertex(node, prefix + "exit")};
  for (const std::string& stroll : plan.strolls) {
    lesson.otherQueuePoints.emplace_back(&build.roads.AddVertex(node, prefix + stroll));
  }
  BuildFurniture(build, site, prefix, lesson);
  BuildTeachers(build, site, prefix, lesson);
  BuildSign(site, lesson);

  Node& middle = AddPoint(node, "Sounds", kFloorArea.Center());
  AddAmbience(middle, "classroom_coin_" + number, EnvironmentSFXType::coin_classroom);
  AudioSource& murmur =
      AddAmbience(middle, "classroom_" + number, EnvironmentSFXType::enviroment_classroom);
  // Only the murmur loops and starts by itself; the coin sound above gets neither setting.
  murmur.loop = true;
  murmur.playOnEnable = true;
  murmur.minDistance = 2;
  murmur.maxDistance = 9;
  return lesson;
}

// Marks the spot of a room that can still be bought, with its emblem, price, lock and title. The
// part shows from stage index + 1 on, and unlockLessonId uses the same count from 0 as LessonId,
// so the button and its room agree.
void BuildSite(CampusBuild& build, Stages& sites, int index) {
  const RoomSite& site = build.layout.classrooms[index];
  Node& node = sites.AddPart("OutsideButton" + std::to_string(index + 1), {index + 1});
  node.SetPosition(site.at);
  build.decorator.AddGroup(node, "classroomSite");
  AddSignIcon(node, Emblem(site), {0, 4.1f}, 1.5f);

  const PriceSign price = AddPriceSign(node, kSiteButtonAt);
  const LockSign lock = AddLockSign(node, kSiteButtonAt);
  auto& button = node.Add<campus::OutsideButton>();
  button.unlockLessonId = index;
  button.clickAreaManager = &AddTapArea(node, {{-3.1f, 0.5f}, {3.1f, 4.9f}});
  SetSigns(button, price, lock);
  button.lessonTitle = &AddWorldLabel(node, "lessonTitle", {0, 3.2f}, {4, 0.8f}, TitleText(46));
  // Both lists get one entry for each theme, in the order of the themes, so one index fits them
  // both. A theme without a "title" colour, its own or a common one, makes ColorOf throw.
  for (const Theme& theme : CampusScenery::Instance().themes) {
    button.textColors.push_back(theme.ColorOf("title"));
    button.ShadowColors.push_back(kInk);
  }
}

void BuildSites(CampusBuild& build) {
  const int count = static_cast<int>(build.layout.classrooms.size());
  Node& node = build.world.AddChild("BuildSites");
  Stages sites(node, count);
  // The first room gets no build site, so the sites begin at index 1.
  for (int index = 1; index < count; ++index) BuildSite(build, sites, index);
  // Rows hold two rooms. Where a city offers only the first, a wood stands in place of the second.
  for (int index = 2; index < count; index += 2) {
    // At stage 2 the site at index 1 shows and a wood stands at index 2; at stage 3 the wood goes
    // and the site at index 2 takes its place.
    Node& wood = sites.AddPart("Wood", {index, index});
    wood.SetPosition(build.layout.classrooms[index].at);
    build.decorator.AddGroup(wood, "wood");
  }
  node.Add<campus::BuildBtnManager>().config = &sites.config();
}

}  // namespace

void BuildClassrooms(CampusBuild& build) {
  Node& node = build.world.AddChild("Classrooms");
  auto& lessons = node.Add<campus::LessonsController>();
  for (int index = 0; index < std::ssize(build.layout.classrooms); ++index) {
    // Rooms are added in the order of their index, so a controller's position in the list equals
    // its LessonId.
    lessons.lessonControllers.emplace_back(&BuildClassroom(build, node, index));
  }
  BuildSites(build);

  const Vec2 first = build.layout.classrooms.at(0).at;
  // The layout needs at least two classrooms, or at() throws.
  const Vec2 secondSite = build.layout.classrooms.at(1).at + kSiteButtonAt;
  build.AddCameraTarget(foundation::CameraTarget::classroom, first + kFloorArea.Center());
  build.AddCameraTarget(foundation::CameraTarget::classroom2, secondSite);
  // The arrow's point is the middle of the sign's upper edge: 6.95 + 0.45 = 7.4 above the room's
  // door.
  build.scene.guide->upgradeClassroomGuideArrow = &AddGuideArrow(
      build.world, "upgradeClassroomGuideArrow", first + kSignAt + Vec2{0, kSignSize.y / 2});
  // From the side, because the classroom's name stands over the button.
  Node& arrow = AddGuideArrow(build.world, "newClassroomGuideArrow", secondSite - Vec2{1.3f, 0});
  arrow.SetRotation(90);
  build.scene.guide->newClassroomGuideArrow = &arrow;
}

}  // namespace scenes
