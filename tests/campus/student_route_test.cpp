/*
 * Follows students through the running campus: their states from train to departure, the lines and
 * limits on the way, and the walks between places. Most tests start an empty scene, put students
 * in by hand and advance the game until a state is reached. Two long runs then check the totals:
 * one grows the campus for eight hours and compares each coin, the other plays the same campus
 * with and without drawing and compares the outcome exactly. Students out of view keep their own
 * position while their scene node lags behind, which the last two tests examine.
 */
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "app/headless_game.h"
#include "campus/areas/portal.h"
#include "campus/cities/city_chain.h"
#include "campus/gates/teleports_manager.h"
#include "campus/live_campus_fixture.h"
#include "campus/paths/path_manager.h"
#include "campus/paths/route_edges.h"
#include "devtools/scratch_folder.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/scenes.h"
#include "engine/world/world_renderer.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/startup/game_loader.h"

namespace campus {
namespace {

using testing::ElementsAre;
using StudentRouteTest = LiveCampusTest;

TEST_F(StudentRouteTest, AVisitLeadsThroughBedAndEveryClassroomToTheFireplace) {
  using enum Student::StudentState;
  StartEmpty();
  BuildClassroom(1);
  const double before = Wallet::Money();
  Student& student = Arrive();
  // The first to arrive in an empty dormitory gets the first bed, so this is the bed to watch.
  const BedController& bed = *DomitoryController::Instance()->beds.front();

  std::vector<Step> steps;
  ASSERT_TRUE(game.Until(
      [&] {
        // The condition runs after each frame; noting a state just when it differs from the last
        // one turns many frames into a list of steps.
        if (steps.empty() || steps.back() != student.currentState()) {
          steps.push_back(student.currentState());
        }
        // The bed has to stay unmade while its owner is in class, since the student comes back to
        // it before leaving.
        if (steps.back() == ClassTeacherCheck) {
          EXPECT_TRUE(bed.bedUnmade->ActiveSelf());
        }
        return steps.back() == LeftSchool;
      },
      300));

  const std::vector<Step> lesson{ClassEntraceToClassEntraceOrExamination,
                                 ClassEntraceToQueueOrWandering, ClassSeatQueue, ClassTeacherCheck,
                                 ClassTeacherCheckComplete};
  std::vector<Step> expected{TrainToDomitoryQueue,  DomitoryQueueEntraceToDomitoryEntrace,
                             DomitoryEntranceToBed, DomitoryBedWait,
                             DomitoryBedToExit,     DomitoryExitToMainSchoolEntrance};
  // The same five steps occur once for each of the two open classrooms.
  for (int i = 0; i < 2; ++i) expected.insert(expected.end(), lesson.begin(), lesson.end());
  expected.insert(expected.end(),
                  {ClassEntraceToClassEntraceOrExamination, MainSchoolToExit, MainSchoolExit,
                   DomitoryExitToBed, DomitoryBedToFireplace, LeftSchool});
  EXPECT_EQ(steps, expected);
  EXPECT_THAT(exams, ElementsAre(0, 1));
  // The log adds each fee as its exam ends, so the wallet must have grown by exactly that sum.
  EXPECT_DOUBLE_EQ(Wallet::Money(), before + earned);
  EXPECT_TRUE(bed.bedDefault->ActiveSelf());
  EXPECT_EQ(&Arrive(), &student) << "the pool hands the same figure out again";
}

TEST_F(StudentRouteTest, AnExamTakesTheTimeThatThePanelShows) {
  StartEmpty();
  const Student& student = Knock(0);
  ASSERT_TRUE(Reaches(student, Step::ClassTeacherCheck));
  const double seconds = Lesson(0).Area().GetSingleEmployeePerCustomerWorkTimeSecWithBoost();
  // Stops a tenth of a second before the exam is due; the wait of 0.2 further down carries it past
  // the end.
  game.Wait(seconds - 0.1);
  EXPECT_TRUE(exams.empty());
  // Seated, the figure bobs as one standing, with the mark over its head, and leaves its node's
  // place alone.
  const StudentManager& manager = *StudentManager::Instance();
  ASSERT_TRUE(student.spriteRenderer->bob());
  EXPECT_EQ(student.spriteRenderer->bob()->curve, &manager.studentShakeCurve);
  const auto* mark = student.angryObject->Get<engine::SpriteRenderer>();
  ASSERT_TRUE(mark->bob());
  EXPECT_EQ(mark->bob()->curve, &manager.studentShakeCurve);
  EXPECT_EQ(mark->bob()->lift, 1);
  EXPECT_EQ(student.studentTransform->Scale(), engine::Vec2(1, 1));
  game.Wait(0.2);
  EXPECT_THAT(exams, ElementsAre(0));
  Student& next = Arrive();
  ASSERT_TRUE(game.Until([&] { return next.currentState() == Step::TrainToDomitoryQueue; }, 30));
  // One second after setting out the student is still walking, so it must bob by the moving curve
  // and not the standing one.
  game.Wait(1);
  EXPECT_EQ(next.spriteRenderer->bob()->curve, &manager.studentMoveShakeCurve) << "on its way";
}

TEST_F(StudentRouteTest, TheDormitoryLineHasALimitAndMovesWhenBedsAreBought) {
  // Has to be set before StartEmpty, which starts the game with these options.
  game.options.miscSettings["DormitoryMaxQueue"] = 8;
  StartEmpty();
  // Nobody finishes, so nobody leaves.
  Lesson(0).teachersBuildingConfig->Load(0);
  const DomitoryQueue& queue = *DomitoryQueue::Instance();
  std::vector<Student*> arrivals;
  // The beds of level 1 fill first, and the next eight students fill the line to its limit. The
  // pause lets each find a place before the following one comes.
  for (int i = 0; i < Parking::kBedsPerLevel + 8; ++i) {
    arrivals.push_back(&Arrive());
    game.Wait(1.5);
  }
  Student& refused = Arrive();
  ASSERT_TRUE(Reaches(refused, Step::DomitoryQueueAngryAfter));
  EXPECT_TRUE(refused.angryObject->ActiveSelf());
  ASSERT_TRUE(Reaches(refused, Step::LeftSchool));
  EXPECT_EQ(queue.QueueLength(), 8);
  const engine::Vec2 head = queue.finalPoint->Position();
  // The eighth in line stands seven intervals behind the head: two sideways and five down, because
  // the line bends.
  const engine::Vec2 last =
      head - engine::Vec2{2 * queue.QueueIntervalDisX, 5 * queue.QueueIntervalDisY};
  EXPECT_LT(Distance(arrivals.back()->node().Position(), last), 1e-3);

  SetBedLevel(2);
  // Places are handed out inside the call, before any frame passes. Twelve are now taken, so six
  // of the eight in line have a bed.
  EXPECT_EQ(Students().domitoryStudentsCount(), 12);
  game.Wait(10);
  EXPECT_EQ(queue.QueueLength(), 2);
  // Indexes 0 to 11 have beds, so the thirteenth student, at index 12, moves up to the head of the
  // line.
  EXPECT_LT(Distance(arrivals[12]->node().Position(), head), 1e-3);
  EXPECT_TRUE(arrivals[11]->assignBed);
}

TEST_F(StudentRouteTest, ACrowdedClassroomSeatsStrollsAndTurnsAwayInThatOrder) {
  StartEmpty();
  LessonController& lesson = Lesson(0);
  // With no teacher at work nobody leaves a seat, so the room fills up and stays full.
  lesson.teachersBuildingConfig->Load(0);
  const int limit = lesson.Area().GetMaxQueue();
  std::vector<Student*> waiting;
  for (int i = 0; i < limit; ++i) {
    waiting.push_back(&Knock(0));
    game.Wait(0.2);
  }
  game.Wait(10);
  const int seats = CountIn(Step::ClassSeatQueue);
  EXPECT_GT(seats, 0);
  // Those who found no seat stroll nearby; together with the seated they make up the whole limit.
  EXPECT_EQ(CountIn(Step::ClassOtherQueue), limit - seats);

  BuildClassroom(1);
  // The first classroom is full, so a new student must be sent to the second.
  EXPECT_EQ(LessonsController::Instance()->getNextLesson(Students().NewStudent(true)), &Lesson(1));
  // With the second room switched off as well, there is nowhere left to go and the next student
  // heads for the gates.
  Lesson(1).SetActive(false);
  Student& late = Knock(0);
  ASSERT_TRUE(Reaches(late, Step::TeleportsEntrace));
  EXPECT_TRUE(late.angryObject->ActiveSelf());

  // Puts the teachers back after the level 0 loaded above, so exams begin again.
  lesson.UpdateTeacherCount(false, false);
  for (int i = 0; i < seats; ++i) {
    // The seats went to those who knocked first, so the first entries of the list are the ones to
    // be examined.
    EXPECT_TRUE(Reaches(*waiting[i], Step::ClassTeacherCheck, 30)) << i;
  }
}

TEST_F(StudentRouteTest, AGateServesTheStudentsSentToItOneAfterAnother) {
  StartEmpty();
  TeleportManager& gate = *TeleportsManager::Instance()->GetMinQueueTeleport();
  std::vector<Student*> travellers;
  for (int i = 0; i < 2; ++i) {
    Student& student = *travellers.emplace_back(&Students().NewStudent(true));
    student.node().SetPosition(gate.queueEntryPoint->Position());
    // The student must know its gate before the queue step runs, because that step is handled for
    // the gate assigned here.
    student.assignTeleportManager = gate;
    gate.StudentEnter(student);
    student.ProcessState(Step::TeleportQueueEntry);
  }
  EXPECT_EQ(TeleportsManager::Instance()->GetQueueLength(0), 2);
  ASSERT_TRUE(Reaches(*travellers[0], Step::TeleportWaiting));
  // Once the first student is being served it no longer counts in the line, where just the second
  // remains.
  EXPECT_EQ(gate.QueueLength(), 1);
  EXPECT_TRUE(Reaches(*travellers[1], Step::TeleportWaiting));
  EXPECT_TRUE(Empties());
  // The gate's own count must return to zero too, or it would look busier than it is when the
  // shortest line is chosen.
  EXPECT_EQ(gate.assignedStudentsCount(), 0);
}

TEST_F(StudentRouteTest, EveryWalkHasAnEdgeAndEveryLevelHasSomewhereToWalkTo) {
  StartEmpty();
  const PathManager& paths = *PathManager::Instance();
  // The walks are collected from the scene itself, so a place added there is checked without
  // changing this test. Each stored path must start and end where its two vertices stand.
  for (const PathEdge& wanted : ListRouteEdges(engine::Scenes::Root())) {
    const PathEdge& edge = paths.GetPath(wanted.begin, wanted.end);
    EXPECT_LT(Distance(edge.path.front().xy(), wanted.begin->Position()), 1e-3)
        << NameOf(wanted.begin);
    EXPECT_LT(Distance(edge.path.back().xy(), wanted.end->Position()), 1e-3) << NameOf(wanted.end);
  }

  for (const auto& lesson : LessonsController::Instance()->lessonControllers) {
    BuildClassroom(lesson->LessonId);
    // Each step of the building may switch points on or off, so all of them are loaded in turn,
    // not just the levels at which something new appears.
    for (int step = 1; step <= BuildingConfig::kTopLevel; ++step) {
      SCOPED_TRACE(testing::Message() << "classroom " << lesson->LessonId << ", step " << step);
      lesson->buildingConfig->Load(step);
      EXPECT_TRUE(lesson->getRandomEntryPoint() && lesson->getRandomEndPoint());
      EXPECT_FALSE(lesson->isSeatFull());
      // Strolling students need at least two active points to walk between.
      EXPECT_GE(std::ranges::count_if(lesson->otherQueuePoints, IsActive), 2);
    }
    for (int teachers = 1; teachers <= lesson->Area().GetMaxEmployeeNum(); ++teachers) {
      lesson->teachersBuildingConfig->Load(teachers);
      // Nobody is in class, so each teacher present means one free place, and the counts must be
      // equal.
      EXPECT_EQ(std::ranges::count_if(lesson->teacherControllers, &Seat::IsFree), teachers);
    }
  }
  const DomitoryController& dormitory = *DomitoryController::Instance();
  for (int level = 1; level <= 6; ++level) {
    SetBedLevel(level);
    EXPECT_TRUE(dormitory.getRandomEntryPoint() && dormitory.getRandomEndPoint());
    // Beds grow with each level up to the fifth; level 6 adds none that can be seen, and the
    // minimum keeps the expected number at that of level 5.
    EXPECT_EQ(std::ranges::count_if(dormitory.beds, IsActive, &BedController::point),
              Parking::kBedsPerLevel * std::min(level, 5));
  }
  // The loop ends at level 6, where the underground entrance has to be open.
  EXPECT_TRUE(IsActive(dormitory.undergroundPoint));

  // Asking for a path that does not exist throws and also logs one error; the long run below
  // relies on that message to find missing paths.
  EXPECT_THROW(paths.GetPath(dormitory.undergroundPoint, nullptr), std::out_of_range);
  EXPECT_EQ(Logged("error! begin=").size(), 1u);
}

TEST_F(StudentRouteTest, EightHoursOfGrowthLeakNothingAndLoseNoFee) {
  constexpr int kMinutes = 8 * 60;
  // Longer frames keep the run affordable: 28,800 seconds make 115,200 frames.
  game.options.frameSeconds = 0.25;
  StartEmpty();
  Train& train = Train::Instance();
  train.EnableComingTrain();

  // Bookkeeping in the wallet's own order, so that the two agree to the last bit.
  earned = Wallet::Money();
  const auto buy = [this](double price, const std::function<bool()>& purchase) {
    // An infinite price means that there is nothing further to buy, so the purchase is skipped.
    if (!std::isfinite(price)) return;
    if (Wallet::Money() < price) {
      // Tops up by the whole price, not the difference, and adds the same number to the expected
      // sum. Both sides must make the same additions in the same order, since rounding depends on
      // it.
      Wallet::AddMoney(price, true);
      earned += price;
    }
    // The price was taken before the purchase, because afterwards the same call would return that
    // of the next level.
    if (purchase()) earned -= price;
  };

  for (int minute = 0; minute < kMinutes; ++minute) {
    game.Wait(60);
    // Takes the open classrooms in turn, so that all of them grow as their number rises.
    ShopBase& room = *ShopBase::ShopList()[minute % ShopBase::HasUnlockNum()];
    buy(room.GetUpgradeProductLevelCost(), [&] { return room.UpgradeProductLevel(false); });
    if (minute % 7 == 0) {
      buy(room.GetUpgradeEmployeeNumCost(), [&] { return room.UpgradeEmployeeNum(false); });
    }
    if (minute % 15 == 0) {
      Parking& beds = Parking::Instance();
      buy(beds.GetUpgradeParkingCost(), [&] { return beds.UpgradeParkingLevel(); });
      buy(train.GetUpgradeCabinNumCost(), [&] { return train.UpgradeCabinNum(); });
      buy(train.GetUpgradeSpeedLevelCost(), [&] { return train.UpgradeSpeedLevel(); });
      // The bed level was raised in the data alone; the rooms have to be refreshed before the new
      // beds can be given out.
      DomitoryController::Instance()->UpdateRooms();
    }
    // One room opens every 40 minutes, at minutes 39, 79 and so on to 399. Ten openings on top of
    // the first room make eleven, and the last one has 80 minutes to hold its exams.
    if (const int next = ShopBase::HasUnlockNum(); minute % 40 == 39 && next < 11) {
      ShopBase& site = *ShopBase::ShopList()[next];
      buy(site.GetUnlockCost(), [&] { return site.Unlock(false); });
      Lesson(next).UpdateUnlockStatus();
    }
    LessonsController::Instance()->UpdataAllLessonAllStatus(true, true);

    // Compares for exact equality each minute, so a lost or doubled fee is caught near the time it
    // happens.
    ASSERT_EQ(Wallet::Money(), earned) << "minute " << minute;
    ASSERT_LE(Students().domitoryStudentsCount(), Parking::Instance().GetParkingSpotNum());
  }
  EXPECT_EQ(ShopBase::HasUnlockNum(), 11);
  EXPECT_GT(std::ranges::count(exams, 10), 100);

  // With no new arrivals the campus must drain completely. Anything still held afterwards, be it a
  // bed, a queue place, a teacher or a saved progress bar, was not released.
  train.StopComingTrain();
  EXPECT_TRUE(Empties(3600)) << "somebody is stuck";
  EXPECT_EQ(Students().domitoryStudentsCount(), 0);
  EXPECT_EQ(DomitoryQueue::Instance()->QueueLength(), 0);
  EXPECT_TRUE(StudentSave::studentSaveData().progressBarInfos.empty());
  EXPECT_TRUE(std::ranges::none_of(DomitoryController::Instance()->beds,
                                   &BedController::isAssignedStudent));
  for (const auto& lesson : LessonsController::Instance()->lessonControllers) {
    EXPECT_EQ(lesson->AssignQueueStudentsCount(), 0);
    EXPECT_EQ(std::ranges::count_if(lesson->teacherControllers, &Seat::IsFree),
              lesson->Area().GetCurrentEmployeeNum());
  }
  EXPECT_THAT(Logged("error! begin="), testing::IsEmpty());
}

TEST_F(StudentRouteTest, OutOfSightAWalkLeavesTheNodeBehindUntilTheStudentMayBeSeen) {
  StartEmpty();
  engine::DrawList list;
  int sawBehind = 0;
  // Every frame is drawn, as in the window; after each, whoever is behind is out of sight.
  game.afterFrame = [&] {
    // Drawing settles what is in view, so the checks that follow use the view of this very frame.
    game.app().Draw(list);
    const engine::Rect sight = Student::Sight(engine::WorldRenderer::LastView());
    for (const Student* student : Students().GetAllStudents()) {
      // What a view may show of a student lies within its sight of the student's feet.
      const engine::Vec2 feet = student->Position();
      // The same sight rule applied to a single point gives the area in which a student's figure,
      // bar and mark must fit. If one stuck out, the student could be skipped while part of it
      // should be visible.
      const engine::Rect reach = Student::Sight({feet, feet});
      for (const auto* renderer :
           {student->spriteRenderer.Get(), student->progressBarRenderer.Get(),
            student->angryObject->Get<engine::SpriteRenderer>()}) {
        // Hidden renderers have nothing to show, and those of a student left behind still stand at
        // the old node position.
        if (!renderer->node().ActiveInHierarchy() || student->IsBehind()) continue;
        const engine::Rect bounds = renderer->WorldBounds();
        EXPECT_TRUE(reach.Contains(bounds.min) && reach.Contains(bounds.max));
      }
      if (!student->IsBehind()) continue;
      ++sawBehind;
      // A student may lag only while its feet are outside the sight around the view.
      EXPECT_FALSE(sight.Contains(feet));
    }
  };
  // The view rests far from the station, so that the new students walk out of it.
  auto& camera = foundation::CameraController::Instance()->node();
  camera.SetPosition(Lesson(0).node().Position());
  std::vector<Student*> arrivals;
  for (int i = 0; i < 6; ++i) {
    arrivals.push_back(&Arrive());
    game.Wait(0.5);
  }
  ASSERT_TRUE(game.Until([&] {
    return std::ranges::any_of(arrivals, [](const Student* s) { return s->IsBehind(); });
  }));
  EXPECT_GT(Students().BehindCount(), 0);

  // Looked at, a student stands where it walked to, before anything is drawn.
  Student& walker = **std::ranges::find_if(arrivals, &Student::IsBehind);
  // Position gives the place the student has walked to, even while its node still stands where it
  // was left.
  const engine::Vec2 there = walker.Position();
  EXPECT_NE(walker.node().Position(), there);
  camera.SetPosition(there);
  // Drawing with the camera on the student must first bring its node up to date, so the figure
  // appears at the right place in the first frame.
  game.app().Draw(list);
  EXPECT_FALSE(walker.IsBehind());
  EXPECT_EQ(walker.node().Position(), there);
  EXPECT_TRUE(walker.spriteRenderer->InView());

  // And a walk that ends out of sight ends with the node where it would have been.
  camera.SetPosition(Lesson(0).node().Position() + engine::Vec2{200, 200});
  // Time for the walks to end out of view. Whoever is no longer behind by then must have its node
  // exactly at its own position.
  game.Wait(20);
  EXPECT_GT(sawBehind, 0);
  for (const Student* student : Students().GetAllStudents()) {
    if (!student->IsBehind()) {
      EXPECT_EQ(student->Position(), student->node().Position());
    }
  }
  // The callback refers to locals of this test, while the game belongs to the fixture and outlives
  // them.
  game.afterFrame = nullptr;
}

// Whether the students walk out of the view or no frame is drawn at all, the campus plays the same,
// to the bit: their nodes catch up before anything else looks at them.
TEST(StudentsOutOfSightTest, LeaveTheCampusAsIfTheyHadBeenSeen) {
  using Fingerprint = std::tuple<double, std::vector<std::tuple<int, float, float>>>;
  const auto play = [](bool drawn) -> Fingerprint {
    // Each run gets a folder of its own, so the second does not start from what the first one
    // saved.
    const devtools::ScratchFolder scratch;
    app::HeadlessGame game({.folder = scratch.Path() / "pellmoor",
                            .screenSize = {564, 960},
                            .miscSettings = {{"user_guide_close", true}}});
    game.Start();
    // Every room, gate and bed built out and the trains at their longest: a busy campus, whose
    // dormitory line fills.
    CityChain::SetHasUnlockCityNum(CityChain::MaxCityNum());
    for (ShopBase* room : ShopBase::ShopList()) {
      room->status = {room->GetMaxProductLevel(), room->GetMaxEmployeeNum(),
                      room->GetMaxEfficiencyLevel(), true};
    }
    for (Portal* gate : Portal::PortalList()) gate->Unlock(true);
    Parking::Instance().status.item_1_level = Parking::Instance().GetMaxParkingLevel();
    Train& train = Train::Instance();
    train.status = {train.GetMaxCabinNum(), train.GetMaxSpeedLevel(), 0, true};
    // The levels were written straight into the data; loading the scene again builds rooms, beds
    // and trains from them.
    engine::Scenes::Load(foundation::kGameSceneName);
    game.Step();
    // One frame drawn is enough: from then on, whoever walks out of its view falls behind.
    engine::DrawList list;
    if (drawn) game.app().Draw(list);
    int behind = 0;
    // Keeps the highest number seen, because at the end of the run everyone may have caught up.
    game.afterFrame = [&] { behind = std::max(behind, StudentManager::Instance()->BehindCount()); };
    game.Wait(300);
    // Then the view moves across the campus, as a player drags it.
    auto& camera = *foundation::CameraController::Instance();
    for (int frame = 0; frame < 3000; ++frame) {
      // The view moves every tenth frame, in rows of 40 stops four units apart. Frame 1230 is stop
      // 123: column 3 of row 3, so 12 units right of the left limit and 12 up, before the limits
      // are applied.
      if (frame % 10 == 0) {
        const auto step = static_cast<float>(frame / 10);
        camera.node().SetPosition(camera.GetMoveLimitPositon(
            {camera.moveMinX + 4 * std::fmod(step, 40.0f), 4 * std::floor(step / 40)}));
      }
      game.Step();
      if (drawn) game.app().Draw(list);
    }
    // Students must fall behind in the drawn run and in that one alone; otherwise the two runs
    // would not differ and the comparison would prove nothing.
    EXPECT_EQ(behind > 0, drawn);
    std::vector<std::tuple<int, float, float>> students;
    for (const Student* student : StudentManager::Instance()->GetAllStudents()) {
      // Uses the student's own position, as the node of one out of view may lag.
      const engine::Vec2 at = student->Position();
      students.emplace_back(static_cast<int>(student->currentState()), at.x, at.y);
    }
    // Sorting makes the result independent of the order in which the manager lists its students.
    std::ranges::sort(students);
    game.afterFrame = nullptr;
    return {Wallet::Money(), students};
  };
  const Fingerprint unseen = play(false);
  // Two empty campuses would also be equal, so there must be students to compare.
  EXPECT_FALSE(std::get<1>(unseen).empty());
  EXPECT_EQ(play(true), unseen);
}

}  // namespace
}  // namespace campus
