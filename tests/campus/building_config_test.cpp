/*
 * Checks how a building shows the parts that belong to its level, and how the road network finds
 * its way between junctions. The building tests need the engine's scene and clock, so they use the
 * engine fixture; the road test is plain computation on a network built by hand.
 */
#include "campus/buildings/building_config.h"

#include "campus/paths/road_network.h"
#include "engine/engine_fixture.h"
#include "engine/world/world_renderer.h"

namespace campus {
namespace {

using engine::Node;
using BuildingConfigTest = engine::EngineFixture;

TEST_F(BuildingConfigTest, AnyLevelCanFollowAnyOtherAndOnlyNewPartsFade) {
  Node& building = engine::Scenes::Root().AddChild();
  Node& hut = building.AddChild();
  Node& house = building.AddChild();
  Node& tower = building.AddChild();
  const auto& houseLook = house.Add<engine::SpriteRenderer>();
  const auto& towerLook = tower.Add<engine::SpriteRenderer>();
  auto& config = building.Add<BuildingConfig>();
  // Each entry holds a level, the nodes that appear at it and the nodes that disappear. Level 18
  // passes all three entries: the hut comes and goes again at 5, and the house and tower remain.
  config.levelConfig = {{1, {hut}, {}}, {5, {house}, {hut}}, {12, {tower}, {}}};
  config.Rebuild();

  const auto shownAt = [&](int level) {
    config.Load(level);
    return std::array{hut.ActiveSelf(), house.ActiveSelf(), tower.ActiveSelf()};
  };
  EXPECT_THAT(shownAt(3), testing::ElementsAre(true, false, false));
  EXPECT_THAT(shownAt(18), testing::ElementsAre(false, true, true));
  EXPECT_THAT(shownAt(0), testing::ElementsAre(false, false, false));
  EXPECT_THAT(shownAt(5), testing::ElementsAre(false, true, false));
  // Level 99 leaves the look of level 5 in place; had it been applied like 18, the tower would
  // show.
  EXPECT_THAT(shownAt(99), testing::ElementsAre(false, true, false));

  // Going from 5 to 12 adds just the tower. Halfway through the 1.5 seconds it is half opaque,
  // while the house, already visible, stays at 1.
  config.Load(12, true, false, 1.5f);
  Pass(0.75);
  EXPECT_EQ(houseLook.Alpha(), 1);
  EXPECT_NEAR(towerLook.Alpha(), 0.5, 0.02);
  Pass(1);
  EXPECT_EQ(towerLook.Alpha(), 1);
}

TEST(RoadNetworkTest, TakesTheShortestRoadNotTheFewestJunctions) {
  using engine::Vec3;
  RoadNetwork roads;
  for (const auto& [name, x, y] : {std::tuple{"a", 0, 0},
                                   {"b", 1, 0},
                                   {"c", 2, 0},
                                   {"d", 3, 0},
                                   {"detour", 1, 9},
                                   {"island", 5, 5}}) {
    roads.AddJunction(name, {static_cast<float>(x), static_cast<float>(y)});
  }
  for (const auto& [a, b] : {std::pair{"a", "b"}, {"b", "c"}, {"c", "d"}}) roads.Link(a, b);
  roads.Link("a", "detour");
  roads.Link("detour", "d");

  // The straight road has three links of length 1, 3 in all. The detour has two links but measures
  // about 9.1 + 9.2.
  EXPECT_THAT(roads.ShortestWay("d", "a"),
              testing::ElementsAre(Vec3{3}, Vec3{2}, Vec3{1}, Vec3{0}));
  // A way from a junction to itself still has a first and a last point, both the same.
  EXPECT_THAT(roads.ShortestWay("b", "b"), testing::ElementsAre(Vec3{1}, Vec3{1}));
  EXPECT_THROW(roads.ShortestWay("a", "island"), std::runtime_error);
}

}  // namespace
}  // namespace campus
