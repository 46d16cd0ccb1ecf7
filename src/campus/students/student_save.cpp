#include "campus/students/student_save.h"

#include <algorithm>
#include <system_error>

#include "campus/areas/shop_base.h"
#include "campus/ports.h"
#include "campus/students/student_manager.h"
#include "campus/students/student_save_file.h"
#include "engine/core/log.h"
#include "platform/files/player_folder.h"
#include "platform/prefs/key_value_store.h"

namespace campus {

using namespace engine;
using StudentSaveData = StudentSave::StudentSaveData;

namespace {

// An exam in the file is paid by the next load. So once one of them has been paid in this run, the
// file is written again with only the exams still unpaid, before the fee is stored or the file is
// read again.
struct Record {
  struct Exam {
    StudentSaveData::ProgressBarInfo info;
    // Empty while nobody sits the exam: the last load passed it over, or its scene has gone.
    Handle<Student> student;
    bool isInFile = false;
  };

  Record() {
    platform::Prefs().AddBeforeFlush([] {
      if (Record& record = State<Record>(); record.fileHasPaidExam) {
        record.StrikePaidExamsFromFile();
      }
    });
  }

  void MarkInFile(bool isInFile) {
    for (Exam& exam : exams) exam.isInFile = isInFile;
    fileHasPaidExam = false;
  }

  // False, after a log line, when the folder refuses.
  bool Write(const StudentSaveData& data) {
    try {
      WriteStudentSaveFile(data);
    } catch (const std::system_error& error) {
      Log::Error("The students could not be saved: {}", error.what());
      return false;
    }
    MarkInFile(!data.progressBarInfos.empty());
    return true;
  }

  // The count stays the one of the last save. Every exam not paid yet goes back in with its start,
  // since a kill after the fee's flush would otherwise lose it unpaid.
  void StrikePaidExamsFromFile() { Write(StudentSave::studentSaveData()); }

  // False for an entry that is to leave the record.
  static bool Restore(Exam& exam) {
    const int lessonId = exam.info.lessonId;
    if (lessonId == 0 || !ShopBase::ShopList().at(lessonId - 1L)->IsUnlocked()) return true;
    StudentManager& manager = *StudentManager::Instance();
    exam.student = manager.NewStudent(false);
    manager.addDomitoryStudent(*exam.student);
    return exam.student->SetProcessState(exam.info);
  }

  // In the order the exams began. An entry that throws ends the restore, and it and the entries
  // after it stay as they are.
  void SeatWaitingExams() {
    for (auto exam = exams.begin(); exam != exams.end();) {
      if (exam->student.Get() || Restore(*exam)) {
        ++exam;
      } else {
        exam = exams.erase(exam);
      }
    }
  }

  int studentActiveCount = 0;
  std::vector<Exam> exams;
  bool fileHasPaidExam = false;
  // Set once the file has been read or an exam has begun in this run: from then on the file only
  // ever holds an older copy of this record.
  bool isNewerThanFile = false;
  // From a download until its scene goes: the students there belong to the game it replaced.
  bool isSceneDiscarded = false;
};

}  // namespace

std::filesystem::path StudentSave::StudentSaveFilePath() {
  return platform::Folder().PathOf(kStudentSaveFileName);
}

int StudentSave::saveStudentCount() { return State<Record>().studentActiveCount; }

StudentSaveData StudentSave::studentSaveData() {
  StudentSaveData data{saveStudentCount()};
  for (const Record::Exam& exam : State<Record>().exams) data.progressBarInfos.push_back(exam.info);
  return data;
}

void StudentSave::StudentWait(Student& student) {
  Record& record = State<Record>();
  if (record.isSceneDiscarded) return;
  record.exams.push_back({student.progressBarInfo(), student});
  record.isNewerThanFile = true;
}

bool StudentSave::StudentWaitComplete(Student& student) {
  Record& record = State<Record>();
  const auto exam = std::ranges::find_if(
      record.exams, [&student](const Record::Exam& entry) { return entry.student == &student; });
  if (exam != record.exams.end()) {
    record.fileHasPaidExam |= exam->isInFile;
    record.exams.erase(exam);
  }
  return !record.isSceneDiscarded;
}

void StudentSave::LetStudentsGo(bool keepExams) {
  Record& record = State<Record>();
  record.isSceneDiscarded = false;
  if (!keepExams) {
    std::erase_if(record.exams, [](const Record::Exam& exam) { return exam.student.Get(); });
  }
  // After the exams that leave with the scene, so that the file keeps none of them either.
  if (record.fileHasPaidExam) record.StrikePaidExamsFromFile();
  // None of them has been paid, so the next scene seats them again and the bars go on from the
  // same start.
  for (Record::Exam& exam : record.exams) exam.student = nullptr;
}

void StudentSave::Save() {
  Record& record = State<Record>();
  // The dormitory on the scene is the replaced game's, and the downloaded one has no file yet.
  if (!Use<TutorialPort>().Step1_IsFinish() || record.isSceneDiscarded) return;
  record.studentActiveCount = StudentManager::Instance()->domitoryStudentsCount();
  Log::Info("Save studentActiveCount={0}", record.studentActiveCount);
  if (record.Write(studentSaveData())) Log::Info("Save:{0}", StudentSaveFilePath().string());
}

void StudentSave::Load() {
  Log::Info("Load:{0}", StudentSaveFilePath().string());
  Record& record = State<Record>();
  try {
    // The file may be an older copy, or gone after a cloud download, while the exams that were
    // running when the scene went are still owed.
    if (!record.isNewerThanFile) {
      const StudentSaveData data = ReadStudentSaveFile();
      Log::Error("Load studentSaveData.studentActiveCount={0}", data.studentActiveCount);
      record.studentActiveCount = data.studentActiveCount;
      record.exams.clear();
      record.fileHasPaidExam = false;
      for (const auto& info : data.progressBarInfos) {
        record.exams.push_back({.info = info, .isInFile = true});
      }
      record.isNewerThanFile = true;
    }
    record.SeatWaitingExams();
  } catch (const std::exception& error) {
    Log::Error("Cannot Find Student ProcessBar SaveData,{0},{1}", error.what(),
               "StudentSave::Load");
  }
}

void StudentSave::Clear() {
  RemoveStudentSaveFile();
  State<Record>().MarkInFile(false);
}

void StudentSave::Discard() {
  RemoveStudentSaveFile();
  Record& record = State<Record>();
  record.studentActiveCount = 0;
  record.exams.clear();
  record.fileHasPaidExam = false;
  // Newer than the file, which is gone: the downloaded campus starts with nobody.
  record.isNewerThanFile = true;
  record.isSceneDiscarded = true;
}

}  // namespace campus
