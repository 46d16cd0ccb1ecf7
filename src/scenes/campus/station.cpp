// The train and the station's sign. The train runs from west to east.
#include "campus/buildings/building_config.h"
#include "campus/station/train_behaviours.h"
#include "campus/station/train_click_area.h"
#include "campus/station/train_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "foundation/camera/click_area_manager.h"
#include "foundation/guide/new_guide_helper.h"
#include "scenes/campus/districts.h"
#include "scenes/campus/world_effects.h"
#include "scenes/campus/world_signs.h"

namespace scenes {
using namespace engine;

namespace {

// Also the top level of the cabins' stages; a longer train needs kRunDistance checked again.
constexpr int kMostCabins = 5;
constexpr int kTrainDoors = 4;
constexpr float kCabinLength = 2.2f;
constexpr float kWheelRadius = 0.17f;
// Far enough from the stop for the longest train to be out of sight.
constexpr float kRunDistance = 28;
constexpr float kComingSeconds = 2.6f;
constexpr float kLeavingSeconds = 2.2f;

using Wheels = std::vector<Node*>;

// Adds to the caller's list, so the wheels of all vehicles end up together and can be turned in
// one loop. The list holds plain pointers and owns nothing.
void AddWheels(Node& vehicle, std::initializer_list<float> places, Wheels& wheels) {
  for (const float x : places) {
    // Raised by its radius, so that the wheel touches the vehicle's base line.
    SpriteRenderer& wheel = AddSprite(vehicle, "Wheel", "transport/wheel", {x, kWheelRadius});
    // Brings the sorting place from 0.17 down to -0.17, in front of the vehicle, which sorts at
    // its base line.
    wheel.sortingOffset = -2 * kWheelRadius;
    wheels.push_back(&wheel.node());
  }
}

// The cabins hang on the locomotive, so the train is in one piece wherever that stands.
Wheels BuildRollingStock(Node& train, campus::TrainController& controller) {
  Wheels wheels;
  Node& locomotive = AddSprite(train, "Locomotive", "transport/locomotive").node();
  AddWheels(locomotive, {0.45f, 1.15f, 1.55f, 1.95f}, wheels);
  controller.locomotiveTransform = &locomotive;
  controller.smokePS = &AddChimneySmoke(locomotive, {2.1f, 1.6f});

  Stages cabins(locomotive.AddChild("Cabins"), kMostCabins);
  for (int number = 1; number <= kMostCabins; ++number) {
    // The range of cabin n starts at level n, so the train grows from the locomotive backwards.
    Node& cabin = cabins.AddPart("Cabin", {number});
    // The train heads east, so cabins follow to the west: the third stands at -6.6.
    cabin.SetLocalPosition({-kCabinLength * static_cast<float>(number), 0});
    cabin.Add<SpriteRenderer>(WorldSprite(number % 2 ? "transport/cabin1" : "transport/cabin2"));
    // Wheels of cabins that are still hidden go into the list too, so a cabin shown later needs no
    // further wiring.
    AddWheels(cabin, {0.5f, 1.7f}, wheels);
  }
  controller.buildingConfig = &cabins.config();
  return wheels;
}

// Drives the train through Waiting, Coming, Unloading and Leaving. Waiting and Unloading last
// until their triggers, ToComing and ToLeaving; the two runs end by themselves. Every place is a
// distance from the stop, negative to the west.
void BuildTimetable(Node& train, const Wheels& wheels, campus::TrainController& controller) {
  // The wheels are captured by value because BuildStation passes a temporary list, which is gone
  // before the first pose runs. The stop is read here, before the train is first moved.
  const auto rollTo = [&train, wheels, stop = train.LocalPosition()](float distance) {
    train.SetLocalPosition(stop + Vec2{distance, 0});
    // Rolls without slipping: distance over radius is the angle in radians, then turned into
    // degrees. The minus makes eastward travel turn clockwise. One cabin length, 2.2, gives about
    // -741 degrees.
    for (Node* wheel : wheels) wheel->SetRotation(-distance / kWheelRadius / kRadiansPerDegree);
  };
  // Takes the train out of sight at once, without waiting for the first pose.
  rollTo(-kRunDistance);

  auto& animator = train.Add<Animator>();
  animator.AddState("Waiting").Pose([rollTo](float) { rollTo(-kRunDistance); });
  animator.AddState("Coming", kComingSeconds).Pose([rollTo](float t) {
    // Brakes towards the stop: halfway through the time the train is 7 units short of it, and at
    // the end exactly there.
    rollTo(-kRunDistance * (1 - t) * (1 - t));
  });
  animator.AddState("Unloading");
  animator.AddState("Leaving", kLeavingSeconds).Pose([rollTo](float t) {
    // Gathers speed from the stop and ends 28 units east. Waiting then puts the train 28 units
    // west, a jump hidden by both ends being out of sight.
    rollTo(kRunDistance * t * t);
  });
  animator.AddTransition("Waiting", "Coming").OnTrigger("ToComing");
  animator.AddTransition("Coming", "Unloading").AtEnd();
  animator.AddTransition("Unloading", "Leaving").OnTrigger("ToLeaving");
  animator.AddTransition("Leaving", "Waiting").AtEnd();
  controller.trainAnimator = &animator;
  train.Add<campus::TrainIdleBehaviour>().AttachTo(animator.GetState("Waiting"));
  train.Add<campus::TrainUnloadingBehaviour>().AttachTo(animator.GetState("Unloading"));
}

void BuildSign(CampusBuild& build) {
  constexpr Vec2 kSize{2.8f, 0.9f};
  Node& sign = build.AddAtPlace("TrainClickArea", "stationSign");
  AddSprite(sign, "Posts", "signs/posts", {0, -0.85f});
  const SignFaces faces = AddSignFaces(sign, kSize);
  AddSignIcon(sign, "signs/train", {-0.95f, 0.05f}, 1.1f);

  auto& area = sign.Add<campus::TrainClickArea>();
  area.IconBack = &faces.normal;
  // `faces` holds references, so these are the addresses of the scene's nodes and stay good after
  // the local struct is gone.
  area.IconBackPressed = &faces.pressed;
  area.trainLevelLabel =
      &AddWorldLabel(sign, "trainLevelLabel", {0.3f, 0.05f}, {1.85f, 0.6f}, OutlinedText(34));
  // The whole station answers, from the far end of its house to the sign.
  area.clickAreaManager = &AddTapArea(sign, {{-9.5f, -3.4f}, {2, 1.1f}});
  // The arrow hangs on the world, not on the sign, so its place is the sign's position plus half
  // its height, 0.45.
  build.scene.guide->trainGuideArrow =
      &AddGuideArrow(build.world, "trainGuideArrow", sign.Position() + Vec2{0, kSize.y / 2});
}

}  // namespace

void BuildStation(CampusBuild& build) {
  Node& station = build.AddAtPlace("Station", "station");
  auto& controller = station.Add<campus::TrainController>();
  for (int door = 1; door <= kTrainDoors; ++door) {
    controller.entryPoints.emplace_back(
        &build.roads.AddVertex(station, "train.door" + std::to_string(door)));
  }
  controller.endPoints = {&build.roads.AddVertex(station, "dormitory.approach")};
  controller.firstStudentPathVertex = &build.roads.AddVertex(station, "station.firstStop");
  AddAmbience(station, "train", foundation::EnvironmentSFXType::enviroment_train).maxDistance = 20;

  Node& train = build.AddAtPlace("Train", "trainStop");
  // The rolling stock is an argument, so it is complete before the timetable is built and its
  // wheels can be captured.
  BuildTimetable(train, BuildRollingStock(train, controller), controller);
  BuildSign(build);
  // Aims halfway between the station and its sign.
  build.AddCameraTarget(foundation::CameraTarget::train,
                        (station.Position() + CampusLayout::Place("stationSign")) / 2);
}

}  // namespace scenes
