// The campus lies on an island, so there is sea however far the view strays. Its north shore moves
// out as the city offers more classroom sites.
#include "campus/buildings/build_btn_manager.h"
#include "campus/buildings/building_config.h"
#include "campus/buildings/level_configs.h"
#include "campus/cities/city_chain.h"
#include "campus/scenery/outside_mananger.h"
#include "campus/scenery/outside_objects_manager.h"
#include "campus/scenery/school_back_sprite_manager.h"
#include "campus/scenery/sea.h"
#include "foundation/camera/camera_controller.h"
#include "scenes/campus/districts.h"
#include "scenes/campus/ground_renderer.h"
#include "scenes/campus/sea_water.h"
#include "scenes/campus/world_effects.h"

namespace scenes {
using namespace engine;

namespace {

constexpr int kTopTreesLevel = 11;
constexpr int kTopSeaLevel = 6;
constexpr int kTopIslandLevel = 11;
// Waves start this far off the level ground and reach beyond anything a zoom can show.
constexpr float kWavesFrom = 3;
constexpr float kWavesTo = 40;

// The name serves three times: as the node's name, as the sprite's name under ground/ and, except
// for the shallows, as the name of the theme's colour.
struct Band {
  const char* name;
  WorldLayer layer;
};
constexpr Band kCoastBands[] = {{"shallows", kShallowsLayer},
                                {"surf", kSurfLayer},
                                {"sand", kSandLayer},
                                {"verge", kGroundLayer}};

// Builds one copy of the scenery around the campus, for one theme.
class OutsideBuilder {
 public:
  // The builder is a temporary, but what it adds belongs to the root and outlives it. The theme
  // manager must exist before the decorator, which keeps a reference to it.
  OutsideBuilder(Node& root, const Theme& theme, MaterialPtr seaMaterial)
      : root_(root),
        theme_(theme),
        decorator_(root.Add<campus::SchoolBackSpriteManager>()),
        objects_(root.Add<campus::OutsideObjectsManager>()),
        water_(root.Add<SeaWater>()),
        northShore_(root.AddChild("NorthShore")) {
    water_.material = std::move(seaMaterial);
  }

  // Moves the whole north shore with one node: its height is set for a level, and whatever hangs
  // from it has y = 0 at the waterline. Levels count from 1 and coast_.north from 0, hence the
  // `level - 1`.
  void Build() {
    auto& shore = northShore_.Add<campus::TransformPositionConfig>();
    shore.trans = &northShore_;
    for (int level = 1; level <= LevelCount(); ++level) {
      shore.levelConfigs.push_back({level, {0, coast_.north[level - 1]}});
    }
    objects_.beachTopConfig = &shore;
    decorator_.AddGroup(northShore_, "northSea");

    AddGround();
    for (const Band& band : kCoastBands) AddCoast(band);
    AddWaves();
    AddSkyline();
    AddIsland();
  }

 private:
  int LevelCount() const { return static_cast<int>(coast_.north.size()); }
  float Width() const { return coast_.east - coast_.west; }
  Vec2 SouthWest() const { return {coast_.west, coast_.south}; }

  // Only the height differs between levels. With the south coast at -20 and a level's north shore
  // at 15, the strip is 35 high. The renderers passed in stand at the south coast, so the added
  // height goes north.
  campus::SpriteSizeConfig& GrowNorthwards(SpriteRenderer& renderer, float width) const {
    auto& config = renderer.node().Add<campus::SpriteSizeConfig>();
    config.spriteRenderer = &renderer;
    for (int level = 1; level <= LevelCount(); ++level) {
      config.levelConfigs.push_back({level, {width, coast_.north[level - 1] - coast_.south}});
    }
    return config;
  }

  void AddGround() {
    auto& ground =
        AddPoint(root_, "Ground", SouthWest())
            .Add<GroundRenderer>(WorldSprite("themes/" + theme_.name + "/ground"), kGroundLayer);
    ground.tiled = true;
    // The covers are gathered once, as this copy is built. A floor or road added to the world
    // later does not enter the list by itself, and the ground would be painted beneath it.
    for (GroundCover* cover :
         root_.GetInParent<GameScene>()->world->GetAllInChildren<GroundCover>()) {
      ground.covers.emplace_back(cover);
    }
    objects_.schoolPlaneConfigs = {&GrowNorthwards(ground, Width())};
  }

  SpriteRenderer& AddCoastPiece(Node& parent, const Band& band, std::string_view ending, Vec2 at,
                                Vec2 seaward) {
    const std::string name = band.name + std::string(ending);
    SpriteRenderer& piece = AddSprite(parent, name, "ground/" + name, at, band.layer);
    if (band.layer == kShallowsLayer) {
      water_.shallows.emplace_back(&piece);
    } else {
      piece.color = theme_.ColorOf(band.name);
    }
    // The place is local to the parent, so for a piece of the north shore it is counted from that
    // node and stays right when the shore moves out.
    if (band.layer == kSurfLayer) water_.surf.push_back({&piece.node(), at, seaward});
    return piece;
  }

  // A band's tile is drawn for the east shore; the other shores mirror or turn it.
  void AddCoast(const Band& band) {
    for (const float side : {-1.0f, 1.0f}) {
      const float x = side < 0 ? coast_.west : coast_.east;
      SpriteRenderer& flank = AddCoastPiece(root_, band, "", {x, coast_.south}, {side, 0});
      flank.tiled = true;
      flank.flipX = side < 0;
      // Read before the strip is stretched: it is the band's width from land to sea, which the
      // growing flank keeps and the shore across reuses.
      const float depth = flank.Size().x;
      objects_.beachConfigs.emplace_back(&GrowNorthwards(flank, depth));

      for (const float end : {-1.0f, 1.0f}) {
        Node& shore = end < 0 ? root_ : northShore_;
        // The south corners have a fixed height on the root, while the north ones sit at 0 on the
        // node that carries them outwards.
        const Vec2 at{x, end < 0 ? coast_.south : 0};
        SpriteRenderer& corner = AddCoastPiece(shore, band, "_corner", at, {side, end});
        corner.flipX = side < 0;
        corner.flipY = end < 0;
        // Equal signs occur twice, at the south-west and the north-east corner, so the south and
        // the north shore are laid once each. Turned by -90 degrees the strip runs east from the
        // first, turned by 90 it runs west from the second, and both have their sea edge outwards.
        if (side != end) continue;
        SpriteRenderer& across = AddCoastPiece(shore, band, "", at, {0, end});
        across.node().SetRotation(90 * end);
        across.tiled = true;
        // The size is meant before the turn: x is the depth towards the sea and y the length along
        // the shore.
        across.SetDrawSize(Vec2{depth, Width()});
      }
    }
  }

  // Four sheets about the land, so that none is painted under it.
  void AddWaves() {
    const auto addSheet = [this](Node& parent, const Rect& area) {
      SpriteRenderer& sheet = AddSprite(parent, "Waves", "ground/waves", {}, kWavesLayer);
      sheet.tiled = true;
      Cover(sheet, area);
      water_.waves.emplace_back(&sheet);
    };
    const float south = coast_.south - kWavesTo;
    // Takes the last level's shore, so that the sheets at the sides are long enough from the start
    // and need no config to grow.
    const float north = coast_.north.back() + kWavesTo;
    const float west = coast_.west - kWavesFrom;
    const float east = coast_.east + kWavesFrom;
    // The side sheets take the full height, and the other two fit between them without overlap.
    // This one runs from 40 to 3 units off the west coast, so it is 37 wide. The last hangs from
    // the north shore, hence its heights of 3 to 40 counted from there.
    addSheet(root_, {{coast_.west - kWavesTo, south}, {west, north}});
    addSheet(root_, {{east, south}, {coast_.east + kWavesTo, north}});
    addSheet(root_, {{west, south}, {east, coast_.south - kWavesFrom}});
    addSheet(northShore_, {{west, kWavesFrom}, {east, kWavesTo}});
  }

  void AddSkyline() {
    Stages skyline(root_.AddChild("CitySide"), LevelCount());
    decorator_.AddGroup(skyline, "skyline");
    objects_.citySideConfig = &skyline.config();
    // Several city levels share one stage of the skyline: levels 4 and 5, for example, both go
    // with stage 2.
    objects_.citySideLevelConfigs = {
        {{1, 2, 3}, 1}, {{4, 5}, 2}, {{6, 7}, 3}, {{8, 9}, 4}, {{10, 11}, 5}};
  }

  // The island gives a glimpse of the next city.
  void AddIsland() {
    Node& node = AddPoint(root_, "Island", CampusLayout::Place("island"));
    Stages island(node, kTopIslandLevel);
    decorator_.AddGroup(island, "island");
    auto& look = node.Add<campus::SpriteChangeConfig>();
    // Starts with an empty sprite, as the pictures come from the level entries below, where number
    // 3 has the island of the theme that city 3 uses.
    look.spriteRenderer = &node.Add<SpriteRenderer>(Sprite(), kFloorLayer);
    for (int city = 1; city <= kTopIslandLevel; ++city) {
      const Theme& next = CampusScenery::Instance().themes.at(campus::CityChain::ThemeOf(city));
      look.levelConfigs.push_back({city, WorldSprite("themes/" + next.name + "/island")});
    }
    objects_.type = campus::OutsideObjectsManager::islandType::onBottom;
    objects_.islandConfig = &island.config();
    objects_.islandSpriteConfig = &look;
  }

  const CampusScenery::Coast& coast_ = CampusScenery::Instance().coast;
  Node& root_;
  const Theme& theme_;
  Decorator decorator_;
  campus::OutsideObjectsManager& objects_;
  SeaWater& water_;
  Node& northShore_;
};

// Makes the one material that the clock, the colours and the water of every outside copy share, so
// a change of time or colour reaches all of them at once. The caller has to pass it on.
MaterialPtr BuildSea(CampusBuild& build) {
  Node& sea = build.world.AddChild("Sea");
  const MaterialPtr material = Material::Make();
  sea.Add<campus::ShaderTime>().material = material;

  auto& colors = sea.Add<campus::SeaColorManager>();
  colors.SeaMat = material;
  for (int index = 0; const Theme& theme : CampusScenery::Instance().themes) {
    colors.ColorUnits.push_back({theme.ColorOf("shallows"), theme.ColorOf("deep"), {index++}});
  }
  // Needs at least one theme, since the first one's colours are the fallback.
  colors.DefaultColorUnit = colors.ColorUnits.front();

  Stages life(sea, kTopSeaLevel);
  build.decorator.AddGroup(life, "sea");
  sea.Add<campus::SeaManager>().config = &life.config();
  return material;
}

}  // namespace

// The sea comes first because the outside templates capture its material. They are only stored
// here, under the path for their theme's index, and build nothing until they are called.
void BuildLandscape(CampusBuild& build) {
  const MaterialPtr seaMaterial = BuildSea(build);
  auto& outside = build.world.AddChild("Outside").Add<campus::OutsideMananger>();
  for (int index = 0; const Theme& theme : CampusScenery::Instance().themes) {
    // The reference is to the theme in the scenery's own list, not to the loop's variable, so it
    // holds as long as that list is not refilled or resized.
    outside.templates[campus::OutsideMananger::TemplatePath(index++)] =
        [&theme, seaMaterial](Node& root) { OutsideBuilder(root, theme, seaMaterial).Build(); };
  }

  const Theme& current =
      CampusScenery::Instance().themes.at(campus::OutsideMananger::CurrentTheme());
  // Chosen for the theme that is current at this moment, and hung from the camera so that it goes
  // wherever the view goes.
  AddDrift(build.scene.camera->node(), current.drift, current.ColorOf("drift"));

  // These two groups go to plain nodes, so the level ranges of their props have no effect. The
  // groves below use stages because their trees come and go by level.
  build.decorator.AddGroup(build.world.AddChild("Roads"), "roads");
  build.decorator.AddGroup(build.world.AddChild("Town"), "town");

  Node& groves = build.world.AddChild("Groves");
  Stages trees(groves, kTopTreesLevel);
  build.decorator.AddGroup(trees, "groves");
  groves.Add<campus::BuildBtnTreesManager>().config = &trees.config();
}

}  // namespace scenes
