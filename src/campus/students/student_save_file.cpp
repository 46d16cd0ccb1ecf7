/*
 * Turns the student record into NRBF bytes and back, and keeps those bytes in two files with the
 * same content. Writing goes through the two schemas below to the main file and then the copy;
 * reading tries the main file and turns to the copy when that fails. Both directions address
 * fields by position, so they depend on the order in the schemas.
 */
#include "campus/students/student_save_file.h"

#include <stdexcept>
#include <string>

#include "platform/deployment.h"
#include "platform/files/player_folder.h"
#include "platform/nrbf/nrbf.h"

namespace campus {

using namespace platform;
using StudentSaveData = StudentSave::StudentSaveData;

namespace {

// ReadRecord takes field 0 as an int and field 1 as a date, so a change of order here must be made
// there and in WriteStudentSaveFile too.
const NrbfSchema kExamSchema{
    "StudentSave+StudentSaveData+ProgressBarInfo",
    {{"lessonId", NrbfType::Int32}, {"progressStartTime", NrbfType::DateTime}}};
const NrbfSchema kRecordSchema{"StudentSave+StudentSaveData",
                               {{"studentActiveCount", NrbfType::Int32},
                                {"progressBarInfos", NrbfType::RecordList, &kExamSchema}}};

std::string CopyName() { return std::string(kStudentSaveFileName) + ".bak"; }

StudentSaveData ReadRecord(std::string_view name) {
  const std::optional<Bytes> bytes = Folder().Read(name);
  if (!bytes) throw std::runtime_error("cannot read " + std::string(name));
  const NrbfRecord root = ReadNrbf(kRecordSchema, *bytes);
  StudentSaveData record{root.Get<int>(0)};
  for (const NrbfRecord& exam : root.Get<std::vector<NrbfRecord>>(1)) {
    // Only the ticks are taken over; the kind stored with them is dropped.
    record.progressBarInfos.push_back({exam.Get<int>(0), {exam.Get<NrbfDateTime>(1).ticks}});
  }
  return record;
}

}  // namespace

void WriteStudentSaveFile(const StudentSaveData& record) {
  std::vector<NrbfRecord> exams;
  for (const auto& exam : record.progressBarInfos) {
    const NrbfDateTime start{exam.progressStartTime.ticks, NrbfDateTime::Kind::Local};
    exams.push_back({{exam.lessonId, start}});
  }
  const Bytes bytes = WriteNrbf(kRecordSchema, {{record.studentActiveCount, std::move(exams)}},
                                Deployment().save_library_name);
  // If this write throws, the copy is not touched and still holds the previous save.
  Folder().Write(kStudentSaveFileName, bytes);
  Folder().Write(CopyName(), bytes);
}

StudentSaveData ReadStudentSaveFile() {
  try {
    return ReadRecord(kStudentSaveFileName);
  } catch (const std::runtime_error&) {
    return ReadRecord(CopyName());
  }
}

void RemoveStudentSaveFile() {
  Folder().Remove(kStudentSaveFileName);
  // A copy left behind would bring the removed record back, since reading falls back on it.
  Folder().Remove(CopyName());
}

}  // namespace campus
