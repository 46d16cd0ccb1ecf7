// The templates of everything that comes from a pool: students, pedestrians, dust and coin pops.
#include "campus/effects/got_coin_pool.h"
#include "campus/effects/smoke_ps_pool.h"
#include "campus/pedestrians/wander_person_manager.h"
#include "campus/students/student.h"
#include "campus/students/student_manager.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "foundation/widgets/money_show.h"
#include "scenes/campus/districts.h"
#include "scenes/campus/world_effects.h"

namespace scenes {
using namespace engine;

namespace {

// The counts are the highest numbers that Looks asks for, as it runs from 1 up to them. Raising
// kWalkingLooks to 13 would ask for people/student13, so the drawing has to exist first.
constexpr int kWalkingLooks = 12;
constexpr int kFlyingLooks = 3;
constexpr int kTownsfolkLooks = 6;
// World units a second.
constexpr float kSlowestStudentSpeed = 2.9f;
// Over 29 world units the slowest student needs 10 seconds and the fastest a little under 8, which
// is the most that two of a trainload drift apart on such a stretch.
constexpr float kFastestStudentSpeed = 3.7f;
constexpr float kPedestrianSpeed = 1.1f;
// Aslant, so that it spreads the students on roads of either direction.
constexpr Vec2 kOutermostLane{0.42f, 0.3f};
// Shares of that, dealt out in turn.
constexpr float kLanes[] = {0, -1, 0.7f, -0.35f, 1, -0.7f, 0.35f};

// Numbers start at 1 and the ending follows them: "flyer", 3 and "_up" give people/flyer1_up to
// people/flyer3_up. A count of zero gives an empty list.
std::vector<Sprite> Looks(std::string_view stem, int count, std::string_view ending = {}) {
  std::vector<Sprite> sprites;
  for (int number = 1; number <= count; ++number) {
    sprites.push_back(
        WorldSprite("people/" + std::string(stem) + std::to_string(number) + std::string(ending)));
  }
  return sprites;
}

void FillStudent(Node& node, std::size_t number) {
  auto& student = node.Add<campus::Student>();
  // An exam takes exactly the time that the panels show.
  student.cheatMultify = 1;
  // Each has a pace of its own, so that a trainload spreads out along the way.
  student._moveSpeed = Random::Range(kSlowestStudentSpeed, kFastestStudentSpeed);
  // The remainder keeps the index inside the table however many students are made. Number 8 gives
  // 8 % 7 = 1, so the share is -1 and the lane {-0.42, -0.3}, the far side of the road.
  student.lane = kOutermostLane * kLanes[number % std::size(kLanes)];
  Node& figure = node.AddChild("Figure");
  student.studentTransform = &figure;
  student.spriteRenderer = &figure.Add<SpriteRenderer>();
  // The anger mark hangs from the figure and so goes along with whatever moves or scales it. The
  // progress bar below hangs from the student's own node and is left out of that.
  student.angryObject = &AddSprite(figure, "Anger", "effects/anger", {0, 0.9f}, kAirLayer).node();

  Node& bar = AddSprite(node, "progressBar", "effects/bar_back", {0, -0.18f}, kAirLayer).node();
  auto& fill = bar.Add<SpriteRenderer>(WorldSprite("effects/bar_fill"), kAirLayer);
  // Made anew for this student, as bars at different stages of progress cannot share one
  // material's values.
  fill.material = Material::Make();
  student.progressBar = &bar;
  student.progressBarRenderer = &fill;
}

void BuildStudents(Node& node) {
  using State = campus::Student::StudentState;
  // The counter lives inside the function, hence `mutable`. It goes up once for a student made,
  // not for one shown, so a student keeps its lane for as long as its node lasts.
  node.Add<campus::StudentPool>().studentPrefab = [made = std::size_t{0}](Node& copy) mutable {
    FillStudent(copy, made++);
  };
  auto& manager = node.Add<campus::StudentManager>();
  manager.studentSprites = Looks("student", kWalkingLooks);
  // The four lists are equally long and in the same order, so one index means the same flyer in
  // any direction.
  manager.flightStudentUp = Looks("flyer", kFlyingLooks, "_up");
  manager.flightStudentDown = Looks("flyer", kFlyingLooks, "_down");
  manager.flightStudentLeft = Looks("flyer", kFlyingLooks, "_left");
  manager.flightStudentRight = Looks("flyer", kFlyingLooks, "_right");
  manager.RandomStudentGenerateProbability = {{State::ClassEntraceToClassEntraceOrExamination, 3},
                                              {State::DomitoryEntranceToBed, 1}};
  manager.studentShakeCurve = {{0, 1}, {0.5f, 0.96f}, {1, 1}};
  manager.studentShakeSpeed = 0.7f;
  manager.studentMoveShakeCurve = {{0, 1.05f}, {0.5f, 0.91f}, {1, 1.05f}};
  manager.studentMoveShakeSpeed = 3.6f;
}

void BuildPedestrians(Node& node) {
  node.Add<campus::WanderPersonPool>().wanderPersonPrefab = [](Node& copy) {
    auto& person = copy.Add<campus::WanderPerson>();
    person.wanderPersonSpriteRenderer = &copy.AddChild("Figure").Add<SpriteRenderer>();
    person.moveSpeed = kPedestrianSpeed;
    person.cheatMultify = 1;
  };
  auto& manager = node.Add<campus::WanderPersonManager>();
  manager.wanderPersonSprites = Looks("townsfolk", kTownsfolkLooks);
  // In the snow, theme 0, the townsfolk stay indoors.
  manager.can_show_city_index = {1, 2, 3, 4};
}

void BuildEffectPools(Node& node) {
  AddMoneyShowHelper(node);
  node.Add<campus::GotCoinPool>().gotCoin = [](Node& copy) {
    auto& pop = copy.Add<campus::GotCoin>();
    pop.gotCoin = &AddCoinBurst(copy, "gotCoin", {0, 0.6f}, 4);
    pop.moneyShow = &AddMoneyShow(copy, {0, 0.7f}, 32);
  };

  auto& smoke = node.Add<campus::SmokePSPool>();
  smoke.smokePSPrefab = [](Node& copy) {
    copy.Add<campus::SmokePS>().smokePS = &AddBuildingDust(copy);
  };
  smoke.smallSizeCurve = {{0, 0.4f}, {0.3f, 1}, {1, 0.5f}};
  smoke.bigSizeCurve = {{0, 0.3f}, {0.25f, 0.8f}, {1, 0.6f}};
  smoke.smallScaleRate = 0.5f;
  smoke.middleScaleRate = 1.6f;
  smoke.bigScaleRate = 2.8f;
}

}  // namespace

// No figure is made here: the pools receive functions that furnish an empty node, and the managers
// beside them receive the looks and rates.
void BuildFigures(CampusBuild& build) {
  BuildStudents(build.world.AddChild("Students"));
  BuildPedestrians(build.world.AddChild("Pedestrians"));
  BuildEffectPools(build.world.AddChild("Effects"));
}

}  // namespace scenes
