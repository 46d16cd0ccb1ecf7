// What the crowd costs: whole frames of the game, without drawing, on a campus of eleven
// classrooms.
#include "app/headless_game.h"
#include "bench/allocation_counter.h"
#include "campus/areas/shop_base.h"
#include "campus/areas/train.h"
#include "campus/buildings/main_school_controller.h"
#include "campus/classrooms/lessons_controller.h"
#include "campus/paths/path_manager.h"
#include "campus/students/student_manager.h"
#include "devtools/scratch_folder.h"

namespace bench {
namespace {

using namespace campus;
using Step = Student::StudentState;

// A game with its classrooms opened, kept at a given number of visitors. The game must have
// started before the lessons are touched, since the controllers come from its instances.
class Crowd {
 public:
  explicit Crowd(const benchmark::State& state) : size_(state.range(0)) {
    game.Start();
    Train::Instance().StopComingTrain();
    for (const auto& lesson : LessonsController::Instance()->lessonControllers) {
      lesson->Area().Unlock(true);
      while (lesson->Area().UpgradeEmployeeNum(true)) continue;
      lesson->UpdateUnlockStatus();
      lesson->UpdateAllStatus(false, false);
    }
  }

  // Replaces those who have left, a few in each frame, with visitors who need no bed.
  void TopUp() const {
    constexpr int kMostPerFrame = 4;
    StudentManager& manager = *StudentManager::Instance();
    // The size is compared as a signed number, so a size of 0 never adds anyone. From an empty
    // campus, 500 visitors take at least 125 frames to arrive, at four a frame.
    for (int i = 0; i < kMostPerFrame && std::ssize(manager.GetAllStudents()) < size_; ++i) {
      Student& student = manager.NewStudent(true);
      student.SetLastEndPoint(MainSchoolController::Instance()->getRandomEntryPoint());
      student.SetRandomPathPoint();
      student.ProcessState(Step::ClassEntraceToClassEntraceOrExamination);
    }
  }

 private:
  // Has to stand before `game`, whose initialiser asks it for the path. Members go in reverse
  // order, so the game is also gone before its folder is.
  devtools::ScratchFolder scratch_;
  std::int64_t size_;

 public:
  app::HeadlessGame game{
      {.folder = scratch_.Path() / "pellmoor", .miscSettings = {{"user_guide_close", true}}}};
};

void SimulationStep(benchmark::State& state) {
  constexpr int kWarmUpFrames = 60 * 120;
  Crowd crowd(state);
  const auto step = [&crowd] {
    crowd.TopUp();
    crowd.game.Step();
  };
  // These 7200 frames stay out of the measurement. The largest crowd needs at least 1250 of them
  // just to arrive, at four a frame; the rest let it spread over the campus.
  for (int i = 0; i < kWarmUpFrames; ++i) step();
  MeasureWithAllocations(state, step);
}
BENCHMARK(SimulationStep)
    ->Arg(0)
    ->Arg(500)
    ->Arg(5000)
    ->Iterations(6000)
    ->Unit(benchmark::kMillisecond);

// Only the students' own updates, each walking whatever edge comes next.
void Walking(benchmark::State& state) {
  Crowd crowd(state);
  std::vector<Student*> students;
  students.reserve(state.range(0));
  for (int i = 0; i < state.range(0); ++i) {
    students.push_back(&StudentManager::Instance()->NewStudent(true));
  }
  const auto walkOn = [](Student& student) {
    student.ProcessState(Step::ClassWandering);
    student.MoveAlongPath(&PathManager::Instance()->GetRandomEdge(), true, Step::Idle, true);
  };
  for (Student* student : students) walkOn(*student);
  MeasureWithAllocations(state, [&] {
    for (Student* student : students) {
      student->Update();
      // Idle is the state handed over with the edge, and here it is the cue for the next one.
      // Without it the students would stop one by one and the later iterations would measure less
      // walking.
      if (student->currentState() == Step::Idle) walkOn(*student);
    }
  });
}
BENCHMARK(Walking)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
