/*
 * Checks what the campus scene draws: buildings that grow with their level, city themes, the
 * ground and its edge, and the reach of the camera. The tests start the real game, bring the scene
 * into a chosen state and then read its sprite renderers, a rendered picture or the draw list.
 * Objects found in the scene belong to the current build of it, so they are looked up again after
 * a reload.
 */
#include <algorithm>
#include <set>
#include <utility>

#include "campus/buildings/building_config.h"
#include "campus/buildings/main_school_controller.h"
#include "campus/cities/city_chain.h"
#include "campus/classrooms/lesson_controller.h"
#include "campus/classrooms/lessons_controller.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/picture.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/world/camera.h"
#include "engine/world/world_renderer.h"
#include "foundation/camera/camera_controller.h"
#include "scenes/campus/campus_scenery.h"
#include "scenes/campus/ground_renderer.h"
#include "support/game_test.h"

namespace scenes {
namespace {

using namespace engine;
using CampusSceneTest = support::GameTest;

// Collects the renderers that are active, enabled and have a sprite. The set is ordered by
// address, and that common order is what std::ranges::includes needs to compare two of these
// results.
std::set<const SpriteRenderer*> Shown(const Node& root) {
  std::set<const SpriteRenderer*> shown;
  for (const SpriteRenderer* renderer : root.GetAllInChildren<SpriteRenderer>()) {
    if (renderer->IsActiveAndEnabled() && renderer->sprite()) shown.insert(renderer);
  }
  return shown;
}

// Loads the levels in rising order and compares each with the one before. A level passes if at
// least one renderer is visible that was not visible before: {A, C} after {A, B} passes, {A} after
// {A, B} fails. A new sprite on a renderer that was already visible does not count as a gain.
void ExpectGainAtEachLevel(campus::BuildingConfig& building, int topLevel) {
  building.Load(0);
  for (int level = 1; level <= topLevel; ++level) {
    const auto before = Shown(building.node());
    building.Load(level);
    EXPECT_FALSE(std::ranges::includes(before, Shown(building.node())))
        << building.node().Path() << " gains nothing at level " << level;
  }
}

TEST_F(CampusSceneTest, ClassroomsAndTheMainSchoolGainSomethingAtEveryLevel) {
  game.Start();
  for (const auto& lesson : campus::LessonsController::Instance()->lessonControllers) {
    // Shown skips inactive renderers, so a classroom that is not switched on would seem to gain
    // nothing.
    lesson->SetActive(true);
    ExpectGainAtEachLevel(*lesson->buildingConfig, 18);
    ExpectGainAtEachLevel(*lesson->teachersBuildingConfig, 5);
  }
  ExpectGainAtEachLevel(*campus::MainSchoolController::Instance()->buildingConfig, 11);
}

TEST_F(CampusSceneTest, EveryCityHasItsThemeAndLandUnderAllThatItShows) {
  game.Start();
  for (int city = 1; city <= campus::CityChain::MaxCityNum(); ++city) {
    SCOPED_TRACE(city);
    campus::CityChain::SetHasUnlockCityNum(city);
    // The city number is set first so that the scene is built anew for that city.
    ReloadScene();
    game.Step();

    // Cities count from 1 here, while ThemeOf takes an index from 0.
    const std::string theme =
        "themes/" + CampusScenery::Instance().themes.at(campus::CityChain::ThemeOf(city - 1)).name;
    const SpriteRenderer& ground = *Find("Outside/Ground").Get<SpriteRenderer>();
    EXPECT_THAT(std::string(ground.sprite().Name()), testing::HasSubstr(theme));
    const float shore = ground.WorldBounds().max.y;
    // The camera may rise above the upper edge of the ground, so the shore can come into view.
    EXPECT_LT(shore, foundation::CameraController::Instance()->GetMaxY());

    for (const char* district : {"Groves", "BuildSites", "CitySide"}) {
      for (const SpriteRenderer* renderer : Shown(Find(district))) {
        const std::string sprite(renderer->sprite().Name());
        // The beach reaches two units beyond the ground.
        EXPECT_LT(renderer->node().Position().y, shore + 2) << sprite;
        // Sprites outside the themes folder are not tied to a city, so only themed ones have to
        // match.
        if (sprite.find("themes/") != std::string::npos) {
          EXPECT_THAT(sprite, testing::HasSubstr(theme));
        }
      }
    }
  }
}

TEST_F(CampusSceneTest, NoSeaShowsThroughTheGround) {
  game.Start();
  campus::LessonsController::Instance()->lessonControllers[0]->buildingConfig->Load(0);
  const auto camera = Camera::Main();
  // The background is a colour to be found nowhere else in the picture, so one pixel of it means a
  // spot that nothing was painted over.
  camera->background = Color::Hex(0xff00ff);
  camera->orthographicSize = 13;
  for (const Vec2 view : {Vec2{-2.3f, -7.1f}, Vec2{1.7f, -33.4f}}) {
    camera->node().SetPosition(view);
    const Bitmap picture = TakePicture();
    EXPECT_EQ(std::ranges::count(picture.pixels, Pixel::From(camera->background)), 0);
  }
}

// The ground is not painted under the floors and roads in view, which the cull has found by then;
// those out of view are not asked.
TEST_F(CampusSceneTest, TheGroundLeavesOutWhatTheFloorsInViewHide) {
  game.Start();
  Camera::Main()->node().SetPosition({1.7f, -33.4f});
  GroundRenderer& ground = *Scenes::Root().GetAllInChildren<GroundRenderer>().at(0);
  const auto overdraw = [&] {
    DrawList list;
    game.app().Draw(list);
    return list.Overdraw();
  };
  const float withCovers = overdraw();
  // Empties the covers and keeps the old ones for putting back. No frame step runs between the
  // three measurements, so the exact match at the end shows that the covers alone made the
  // difference.
  const auto covers = std::exchange(ground.covers, {});
  const float withoutCovers = overdraw();
  EXPECT_LT(withCovers, withoutCovers - 0.3f);
  ground.covers = covers;
  EXPECT_EQ(overdraw(), withCovers);
}

TEST_F(CampusSceneTest, TheCameraCanReachEveryTarget) {
  game.Start();
  const auto camera = foundation::CameraController::Instance();
  const Rect bounds{{camera->moveMinX, camera->moveMinY}, {camera->moveMaxX, camera->GetMaxY()}};
  for (const auto& target : camera->cameraTargets.objs) {
    // Stops the test at an empty target, which the next line would dereference.
    ASSERT_TRUE(target);
    EXPECT_TRUE(bounds.Contains(target->Position()));
  }
}

}  // namespace
}  // namespace scenes
