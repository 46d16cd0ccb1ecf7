// The student save's two files, and the record as bytes in them.
#pragma once

#include "campus/students/student_save.h"

namespace campus {

inline constexpr char kStudentSaveFileName[] = "student_save.sav";

// The file, then its copy, each atomically. Throws std::system_error.
void WriteStudentSaveFile(const StudentSave::StudentSaveData& record);
// The file, or its copy when it is missing or damaged. Throws when neither can be read.
StudentSave::StudentSaveData ReadStudentSaveFile();
void RemoveStudentSaveFile();

}  // namespace campus
