// A student's steps from the choice of a classroom to its fee.
#include <algorithm>
#include <stdexcept>

#include "campus/areas/shop_base.h"
#include "campus/classrooms/lessons_controller.h"
#include "campus/dormitory/domitory_controller.h"
#include "campus/effects/got_coin_pool.h"
#include "campus/gates/teleports_manager.h"
#include "campus/ports.h"
#include "campus/students/student.h"
#include "campus/wallet/wallet.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "foundation/guide/new_guide_helper.h"
#include "foundation/sound/sound_controller.h"

namespace campus {

using namespace engine;
using foundation::NewGuideHelper;

int Student::VisitingLessonId() const { return visitingLesson_->LessonId; }

// Marks the lesson as visited too, just as choosing one in ChooseClassroom does, so a restored
// student remembers the room of its exam.
void Student::SetVisitingLessonId(int lessonId) {
  visitingLesson_ = LessonsController::Instance()->getLessonById(lessonId);
  VisitLesson(*visitingLesson_);
}

bool Student::isLessonVisited(const LessonController& lesson) const {
  return std::ranges::count(vistedLessons_, lesson.LessonId) > 0;
}

void Student::VisitLesson(const LessonController& lesson) {
  if (!isLessonVisited(lesson)) vistedLessons_.push_back(lesson.LessonId);
}

// Without a lesson to go to, the student heads for the gates. Otherwise the lesson counts as
// visited from the choice on, before the student has walked there.
void Student::ChooseClassroom() {
  visitingLesson_ = LessonsController::Instance()->getNextLesson(*this);
  if (!visitingLesson_) {
    WalkTo(TeleportsManager::Instance()->getRandomEntryPoint(), StudentState::TeleportsEntrace);
    return;
  }

  VisitLesson(*visitingLesson_);
  // Read once and kept, since a vertex set by SetLastEndPoint is handed out a single time; the log
  // below can then name the same start the walk was given.
  PathVertex* start = LastEndPoint();
  try {
    WalkFrom(start, visitingLesson_->getRandomEntryPoint(),
             IsFirstStudent() ? StudentState::NewGuideClassroomEntraceWait
                              : StudentState::ClassEntraceToQueueOrWandering,
             Ending::Scattered);
  } catch (const std::out_of_range&) {
    Log::Error("找不到路径，begin={0}, endLesson={1}", NameOf(start),
               visitingLesson_->node().Name());
  }
}

// A full queue turns the student away: with a maximum of 5, a count of 4 still lets it look for a
// seat, while at 5 it strolls and then goes on to ClassToExit.
void Student::EnterClassroom() {
  if (visitingLesson_->AssignQueueStudentsCount() < visitingLesson_->Area().GetMaxQueue()) {
    LookForSeat();
  } else {
    Stroll(StudentState::ClassToExit);
  }
}

// Serves both a newcomer and a student from the other queue. While the seats are full it joins
// that queue and strolls; otherwise it leaves the queue, which a newcomer may never have joined,
// and takes a seat.
void Student::LookForSeat() {
  if (visitingLesson_->isSeatFull()) {
    visitingLesson_->addOtherQueueStudent(*this);
    Stroll(StudentState::ClassOtherQueue);
    return;
  }
  visitingLesson_->removeOtherQueueStudent(*this);
  seatController_ = visitingLesson_->GetNextSeat();
  if (!seatController_) throw std::logic_error("上面已经判断是座椅没满，不可能走到这里");
  // The seat names its student before the walk begins, so it is held while the student is still on
  // its way. The time below is therefore when the seat was taken, not when it was reached.
  seatController_->assignStudent = this;
  seatQueueTime_ = Time::Now();
  WalkTo(seatController_->seatPoint, StudentState::ClassSeatQueue, Ending::Exact);
}

void Student::Stroll(StudentState next) {
  // One reading serves both uses, so the point is chosen for the same vertex the walk starts from.
  PathVertex* start = LastEndPoint();
  WalkFrom(start, visitingLesson_->GetRandomOtherQueuePoint(start), next, Ending::Scattered);
}

// With no teacher free, nothing changes: the student keeps its seat and starts no activity, so
// this can be tried again later. The seat is given up only once a teacher is found, and must be
// held by then.
void Student::LookForTeacher() {
  teacherController_ = visitingLesson_->GetNextTeacherSeat();
  if (!teacherController_) return;
  std::exchange(seatController_, nullptr)->assignStudent = nullptr;
  teacherController_->assignStudent = this;
  WalkTo(teacherController_->seatPoint, StudentState::ClassTeacherCheck, Ending::Exact);
}

void Student::BeginExam() {
  if (IsGuided()) NewGuideHelper::SendCommand(NewGuideHelper::Command::BeginExam);
  progressBar->SetActive(true);
  StartTimer(StudentState::ClassTeacherCheckComplete);
  // Must follow StartTimer, which sets the start time that progressBarInfo reports.
  StudentSave::StudentWait(*this);
}

// Empties the teacher's place, settles the fee and sends the student on. When StudentWaitComplete
// returns false, the fee and the quest are skipped, but the student still leaves the classroom.
void Student::FinishExam() {
  if (IsGuided()) NewGuideHelper::SendCommand(NewGuideHelper::Command::ExamComplete);
  LessonController& lesson = *visitingLesson_;
  foundation::SoundController::Instance()->PlayClassroomCoin(lesson.LessonId);
  std::exchange(teacherController_, nullptr)->assignStudent = nullptr;
  // Before the fee, since whoever hears of the money may save the game.
  if (StudentSave::StudentWaitComplete(*this)) {
    AddMoney(lesson.Area().GetProductSellValue());
    Use<QuestPort>().OnLessonFinishTeachStudent(lesson.LessonId);
  }
  // The teacher's place has been emptied by now, so the lesson finds it without a student.
  lesson.SeatStudentCheck();
  LeaveClassroom();
}

void Student::AddMoney(double fee) {
  // PassGates reads this to decide whether the student leaves at once or shows its anger first.
  isReceivedMoney_ = true;
  Wallet::AddMoney(fee, true);
  GotCoinPool::Instance()->Play(fee, node().Position());
}

void Student::LeaveClassroom() {
  WalkTo(visitingLesson_->getRandomEndPoint(),
         StudentState::ClassEntraceToClassEntraceOrExamination);
}

// The saved id is one higher than the lesson's, and SetProcessState takes the one off again:
// lesson 0 is saved as 1.
StudentSave::StudentSaveData::ProgressBarInfo Student::progressBarInfo() const {
  return {VisitingLessonId() + 1, progressBarStartTime_};
}

bool Student::SetProcessState(const StudentSave::StudentSaveData::ProgressBarInfo& exam) {
  // Set directly, without entering the step, because the exam is resumed rather than begun. It has
  // to come before StartTimer and TimerSeconds, whose length follows from the current step.
  currentState_ = StudentState::ClassTeacherCheck;
  SetVisitingLessonId(exam.lessonId - 1);
  DomitoryController::Instance()->getBedPoint(*this);
  if (assignBed) assignBed->unmadeBed();

  teacherController_ = visitingLesson_->GetNextTeacherSeat();
  // The node is placed on this vertex, and the next walk starts from it too, so the two agree
  // whether or not a teacher was free.
  lastEndPoint_ = teacherController_ ? teacherController_->seatPoint.Get()
                                     : visitingLesson_->getRandomEndPoint();
  node().SetPosition(lastEndPoint_->Position());
  if (!teacherController_) {
    ProcessState(StudentState::ClassEntraceToClassEntraceOrExamination);
    return false;
  }

  teacherController_->assignStudent = this;
  progressBar->SetActive(true);
  StartTimer(StudentState::ClassTeacherCheckComplete);
  // A start that lies ahead, because the clock has gone back, counts as now.
  const DateTime now = progressBarStartTime_;
  progressBarStartTime_ = std::min(now, exam.progressStartTime);
  // An exam of 120 seconds that began 30 seconds ago shows a quarter of the bar.
  SetProgressBar(static_cast<float>(now.SecondsSince(progressBarStartTime_)) / TimerSeconds());
  return true;
}

}  // namespace campus
