// Owns an open file or socket and closes it.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/files/bytes.h"

namespace platform {

class FileDescriptor {
 public:
  FileDescriptor() = default;
  // Takes the result of open or socket as it is, failures included.
  explicit FileDescriptor(int number) : number_(number) {}
  FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~FileDescriptor() {
    if (IsOpen()) close(number_);
  }

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

  // False, with errno set, when not all of `bytes` could be written.
  bool WriteAll(ByteView bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(number_, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
  }

 private:
  int number_ = -1;
};

}  // namespace platform
