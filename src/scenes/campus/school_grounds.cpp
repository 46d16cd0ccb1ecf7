// What stands about the square: the main school, the president building, the garden of teleport
// gates and the boost ship's landing.
#include "campus/buildings/building_config.h"
#include "campus/buildings/main_school_controller.h"
#include "campus/gates/teleport_manager.h"
#include "campus/gates/teleports_manager.h"
#include "campus/ship/ship_controller.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "foundation/camera/click_area_manager.h"
#include "foundation/guide/new_guide_helper.h"
#include "foundation/widgets/money_show.h"
#include "scenes/campus/districts.h"
#include "scenes/campus/world_effects.h"
#include "scenes/campus/world_signs.h"
#include "screens/president/persident_controller.h"

namespace scenes {
using namespace engine;
using foundation::CameraTarget;

namespace {

// BuildGate takes these modulo their number, so the list need not match the count of gates: the
// ninth gate, index 8, gets the first colour again.
constexpr std::uint32_t kGateColors[] = {0x55c8f5, 0xd078f0, 0x5fdc8a, 0xffb347,
                                         0xff8fb8, 0x7f8cff, 0x3fd8c8, 0xf0596a};
constexpr int kShipLandings = 3;
// Measured from the landing. Coming starts at this offset and Leaving ends at it, so the hull
// vanishes and reappears at the same spot.
constexpr Vec2 kOpenSea{14, -3};
constexpr float kShipComingSeconds = 2.4f;
constexpr float kShipLeavingSeconds = 4;
// Of the time it takes to leave.
constexpr float kShipTurningShare = 0.15f;

void BuildMainSchool(CampusBuild& build) {
  Node& node = build.AddAtPlace("MainSchool", "school");
  // The top level is the number of classrooms, so ten classrooms give levels 0 to 10. `stages`
  // holds a reference to the config, so the pointer handed to the controller does not depend on
  // this local object.
  Stages stages(node.AddChild("Walls"), static_cast<int>(build.layout.classrooms.size()));
  build.decorator.AddGroup(stages, "school");
  auto& school = node.Add<campus::MainSchoolController>();
  school.buildingConfig = &stages.config();
  school.entryPoints = {&build.roads.AddVertex(node, "school.entry")};
  school.endPoints = {&build.roads.AddVertex(node, "school.exit")};
}

void BuildPresident(CampusBuild& build) {
  // Shared by the plate and the guide arrow. The arrow's tip sits 0.45 higher, a little more than
  // half of the plate's height of 0.86.
  constexpr Vec2 kSignAt{-0.35f, 2.75f};
  Node& node = build.AddAtPlace("President", "president");
  node.Add<SpriteRenderer>(WorldSprite("school/president"));
  AddSignIcon(AddPlate(node, "Sign", "button_plum", {0.96f, 0.86f}, kSignAt), "signs/chart",
              {0, 0.05f}, 1.2f);
  node.Add<screens::PersidentController>().clickAreaManager =
      &AddTapArea(node, {{-1.6f, -0.1f}, {1.5f, 3.4f}});

  build.scene.guide->Persidents = {&node};
  build.scene.guide->PersidentsGuideArrow = {
      &AddGuideArrow(node, "PersidentGuideArrow", kSignAt + Vec2{0, 0.45f})};
  build.AddCameraTarget(CameraTarget::president, node.Position() + Vec2{0, 1.5f});
}

// Makes one gate as two parts at the same place whose level ranges meet without overlapping. For
// index 2 the dormant gate has levels 0 to 2 and Gate3 starts at level 3, so level n opens the
// first n gates.
campus::TeleportManager& BuildGate(CampusBuild& build, Stages& stages, int index) {
  const Vec2 at = build.layout.gates[index];
  const std::string number = std::to_string(index + 1);
  Node& dormant = stages.AddPart("DormantGate", {0, index});
  // Uses SetPosition, not SetLocalPosition, because the parent already stands at the garden's
  // place and would shift the gate by it.
  dormant.SetPosition(at);
  dormant.Add<SpriteRenderer>(WorldSprite("school/gate_dormant"));

  Node& node = stages.AddPart("Gate" + number, {index + 1});
  node.SetPosition(at);
  node.Add<SpriteRenderer>(WorldSprite("school/gate_light")).color =
      Color::Hex(kGateColors[index % std::size(kGateColors)]);
  node.Add<SpriteRenderer>(WorldSprite("school/gate"));
  SpriteRenderer& swirl = AddSprite(node, "Swirl", "school/gate_swirl", {0, 0.55f});
  // Standing sprites sort by the height at which they stand. The swirl hangs at 0.55, and the
  // offset brings it to -0.01, just in front of the gate's foot.
  swirl.sortingOffset = -0.56f;
  AddMotion(swirl.node(), Motion::Spin);

  const Rect area{{-0.65f, -0.1f}, {0.65f, 1.35f}};
  auto& gate = node.Add<campus::TeleportManager>();
  // The id counts from 0 while the names of nodes and vertices count from 1: id 0 belongs to Gate1
  // and "gate1.queue".
  gate.TeleportId = index;
  gate.teleportPoint = &build.roads.AddVertex(node, "gate" + number + ".teleport");
  gate.queueEntryPoint = &build.roads.AddVertex(node, "gate" + number + ".queue");
  gate.clickAreaManager = &AddTapArea(node, area);
  gate.moneyShow = &AddMoneyShow(node, {0, 1.3f}, 32);
  gate.psMoney = &AddCoinBurst(node, "psMoney", {0, 1}, 5);
  gate.bufferPS = &AddBoostSparkle(node, area);
  return gate;
}

void BuildGates(CampusBuild& build) {
  Node& node = build.AddAtPlace("Teleports", "gates");
  // Goes through the overload that takes a node, so the garden's props ignore levels; the gates
  // below are staged.
  build.decorator.AddGroup(node, "gateGarden");
  auto& gates = node.Add<campus::TeleportsManager>();
  gates.entryPoints = {&build.roads.AddVertex(node, "gates.entry")};
  gates.endPoints = {&build.roads.AddVertex(node, "gates.end")};

  const int count = static_cast<int>(build.layout.gates.size());
  Stages stages(node.AddChild("Gates"), count);
  gates.buildingConfig = &stages.config();
  for (int index = 0; index < count; ++index) {
    // Added in index order, so a gate's place in this list equals its TeleportId.
    gates.teleportManagers.emplace_back(&BuildGate(build, stages, index));
  }
  build.AddCameraTarget(CameraTarget::portal, node.Position() + Vec2{0, 3});
}

// The ship's cycle is Waiting, Coming, Unloading, Leaving and back to Waiting. The triggers
// ToComing and ToLeaving start the two voyages; the other two changes follow by themselves when a
// voyage ends.
void BuildBoostShip(CampusBuild& build) {
  Node& landing = build.AddAtPlace("BoostShip", "boostShip");
  auto& ship = landing.Add<campus::ShipController>();
  for (int number = 1; number <= kShipLandings; ++number) {
    ship.entryPoints.emplace_back(
        &build.roads.AddVertex(landing, "ship.landing" + std::to_string(number)));
  }

  // The poses move and mirror the vessel while the rocking belongs to the hull below it, so the
  // two don't overwrite each other.
  Node& vessel = landing.AddChild("Vessel");
  SpriteRenderer& hull = AddSprite(vessel, "Hull", "transport/ship");
  AddMotion(hull.node(), Motion::Rock);
  hull.SetEnabled(false);

  auto& animator = landing.Add<Animator>();
  animator.AddState("Waiting").Pose([&hull](float) { hull.SetEnabled(false); });
  // The captured references name scene objects, not locals, so they outlast this function but need
  // the vessel and hull to live as long as the animator.
  animator.AddState("Coming", kShipComingSeconds).Pose([&vessel, &hull](float t) {
    hull.SetEnabled(true);
    // Leaving ends with the vessel mirrored; without this reset the second arrival would come in
    // backwards.
    vessel.SetScale(1);
    // Slows down towards the landing: halfway through, a quarter of the way is left, at (3.5,
    // -0.75).
    vessel.SetLocalPosition(kOpenSea * ((1 - t) * (1 - t)));
  });
  animator.AddState("Unloading");
  animator.AddState("Leaving", kShipLeavingSeconds).Pose([&vessel](float t) {
    // The flip from 1 to -1 takes the first 15% of 4 seconds, which is 0.6 seconds, passing
    // through zero width at 0.3.
    vessel.SetScale({Lerp(1.0f, -1.0f, Clamp01(t / kShipTurningShare)), 1});
    vessel.SetLocalPosition(kOpenSea * (t * t));
  });
  animator.AddTransition("Waiting", "Coming").OnTrigger("ToComing");
  animator.AddTransition("Coming", "Unloading").AtEnd();
  animator.AddTransition("Unloading", "Leaving").OnTrigger("ToLeaving");
  animator.AddTransition("Leaving", "Waiting").AtEnd();
  ship.shipAnimator = &animator;
  // Has to follow the AddState calls, since it looks the state up by name.
  landing.Add<campus::ShipUnloadBehaviour>().AttachTo(animator.GetState("Unloading"));
  build.AddCameraTarget(CameraTarget::ship, landing.Position() + Vec2{-2, 2});
}

}  // namespace

void BuildSchoolGrounds(CampusBuild& build) {
  BuildMainSchool(build);
  BuildPresident(build);
  BuildGates(build);
  BuildBoostShip(build);
}

}  // namespace scenes
