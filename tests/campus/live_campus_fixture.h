// The real campus scene, with ways to set its levels and to send students by hand.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "campus/areas/parking.h"
#include "campus/areas/shop_base.h"
#include "campus/areas/train.h"
#include "campus/classrooms/lessons_controller.h"
#include "campus/dormitory/domitory_controller.h"
#include "campus/dormitory/domitory_queue.h"
#include "campus/ports.h"
#include "campus/station/train_controller.h"
#include "campus/students/student_manager.h"
#include "campus/wallet/wallet.h"
#include "support/game_test.h"

namespace campus {

class LiveCampusTest : public support::GameTest {
 protected:
  using Step = Student::StudentState;

  // Stands in for the quests, which hear of every exam right after its fee.
  class ExamLog : public QuestPort {
   public:
    explicit ExamLog(LiveCampusTest& test) : test_(test) {}
    void OnLessonFinishTeachStudent(int lessonIndex) override {
      test_.exams.push_back(lessonIndex);
      test_.earned += ShopBase::ShopList()[lessonIndex]->GetProductSellValue();
    }

   private:
    LiveCampusTest& test_;
  };

  // Starts with the trains stopped, so that a test decides who comes.
  void StartEmpty() {
    BeforeStart([this] {
      engine::Provide<QuestPort>(std::make_unique<ExamLog>(*this));
      Train::Instance().StopComingTrain();
    });
    game.Start();
  }

  static StudentManager& Students() { return *StudentManager::Instance(); }
  static LessonController& Lesson(int index) {
    return *LessonsController::Instance()->getLessonById(index);
  }
  static int CountIn(Step step) {
    return static_cast<int>(
        std::ranges::count(Students().GetAllStudents(), step, &Student::currentState));
  }

  static void BuildClassroom(int index) {
    ShopBase::ShopList()[index]->Unlock(true);
    Lesson(index).UpdateUnlockStatus();
  }
  static void SetBedLevel(int level) {
    Parking::Instance().status.item_1_level = level;
    DomitoryController::Instance()->UpdateRooms();
  }
  static Student& Arrive() {
    TrainController::Instance()->AddStudent();
    return *TrainController::Instance()->GetLastStudent();
  }
  // A student without a place, at a classroom's door.
  static Student& Knock(int lessonId) {
    Student& student = Students().NewStudent(true);
    PathVertex* door = Lesson(lessonId).getRandomEntryPoint();
    student.node().SetPosition(door->Position());
    student.SetLastEndPoint(door);
    student.SetVisitingLessonId(lessonId);
    student.ProcessState(Step::ClassEntraceToQueueOrWandering);
    return student;
  }

  bool Reaches(const Student& student, Step step, double maxSeconds = 120) {
    return game.Until([&] { return student.currentState() == step; }, maxSeconds);
  }
  bool Empties(double maxSeconds = 600) {
    return game.Until([] { return Students().GetAllStudents().empty(); }, maxSeconds);
  }

  std::vector<int> exams;
  double earned = 0;
};

}  // namespace campus
