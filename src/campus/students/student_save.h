// What is kept of the students while the game is closed: how many held a dormitory place, and when
// each running exam began. The record lives in memory for the whole process and is written to
// "student_save.sav", and to a copy of it, when the player leaves.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/time/date_time.h"

namespace campus {

class Student;

class StudentSave {
 public:
  struct StudentSaveData {
    struct ProgressBarInfo {
      // The classroom's index + 1; 0 is an empty entry.
      int lessonId = 0;
      // Local time on the game clock.
      engine::DateTime progressStartTime;
    };

    int studentActiveCount = 0;
    std::vector<ProgressBarInfo> progressBarInfos;
  };

  static std::filesystem::path StudentSaveFilePath();
  static int saveStudentCount();
  static StudentSaveData studentSaveData();

  // An exam has begun, or has ended. False when the exam is owed nothing: its game was replaced.
  static void StudentWait(Student& student);
  static bool StudentWaitComplete(Student& student);
  // The scene is going with its students. Their exams wait for the next load to seat them again,
  // unless `keepExams` is false.
  static void LetStudentsGo(bool keepExams);

  // Does nothing before the tutorial's opening is over.
  static void Save();
  // Replaces the record and seats a student at each of its exams. Once this run has had students
  // of its own, the record here is newer than the file, so the file is not read again.
  static void Load();
  // Deletes both files and leaves the record in memory.
  static void Clear();
  // A download has replaced the saved game under the campus. Its exams and its dormitory count go,
  // from memory and from the files, and until the scene goes its students neither begin an exam
  // that counts nor are paid for one.
  static void Discard();
};

}  // namespace campus
