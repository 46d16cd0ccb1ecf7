/*
 * Appends lines to a file while counting its bytes, and moves the file aside when the next line
 * would pass the cap.
 */
#include "platform/files/capped_file.h"

#include <fcntl.h>

#include <string>

namespace platform {

CappedFile::CappedFile(std::filesystem::path path, std::size_t capBytes)
    : path_(std::move(path)), capBytes_(capBytes) {
  Open();
}

void CappedFile::AppendLine(std::string_view line) {
  const std::string text = std::string(line) + '\n';
  // With a cap of 100, a file of 90 bytes takes 10 more but not 11. An empty file takes a line of
  // any length.
  if (sizeBytes_ > 0 && sizeBytes_ + text.size() > capBytes_) {
    std::error_code error;
    std::filesystem::rename(path_, path_.string() + ".1", error);
    Open();
    if (sizeBytes_ > 0) return;  // Still the full file.
  }
  if (file_.IsOpen() && file_.WriteAll(AsBytes(text))) sizeBytes_ += text.size();
}

void CappedFile::Open() {
  constexpr mode_t kOwnerOnly = 0600;
  file_ =
      FileDescriptor(open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kOwnerOnly));
  std::error_code error;
  // What an earlier run left in the file counts towards the cap.
  const auto size = std::filesystem::file_size(path_, error);
  sizeBytes_ = error ? 0 : size;
}

}  // namespace platform
