// A file of lines that cannot grow without end. When it is full it takes the place of its
// predecessor, "NAME.1", and a new one begins. Lines that cannot be written are dropped: logs and
// reports are never worth stopping the game for.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "platform/files/file_descriptor.h"

namespace platform {

class CappedFile {
 public:
  static constexpr std::size_t kDefaultCapBytes = 2 << 20;

  explicit CappedFile(std::filesystem::path path, std::size_t capBytes = kDefaultCapBytes);

  // The line is in the file when this returns, so the last words before a crash are kept.
  void AppendLine(std::string_view line);

 private:
  void Open();

  std::filesystem::path path_;
  std::size_t capBytes_;
  FileDescriptor file_;
  std::size_t sizeBytes_ = 0;
};

}  // namespace platform
