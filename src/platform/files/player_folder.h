// The folder that holds everything saved for one player. Only one running game may hold it, and
// its files are replaced whole, so that a crash leaves either the old file or the new one.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/files/bytes.h"
#include "platform/files/durability.h"
#include "platform/files/file_descriptor.h"

namespace platform {

// Another running copy of the game holds the folder.
class FolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PlayerFolder {
 public:
  // Creates the folder when it is missing and holds it until destroyed. Throws FolderInUse. A
  // folder that cannot be made is one to which every write fails.
  explicit PlayerFolder(std::filesystem::path path, Durability durability = Durability::PowerLoss);

  // $XDG_DATA_HOME/pellmoor, or its usual place under the home folder.
  static std::filesystem::path DefaultPath();

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path PathOf(std::string_view name) const { return path_ / name; }

  // Nothing when the file is missing or unreadable.
  std::optional<Bytes> Read(std::string_view name) const;
  // Replaces the file atomically and durably. Throws std::system_error and leaves the old file.
  void Write(std::string_view name, ByteView contents) const;
  // A file that is not there is no failure.
  void Remove(std::string_view name) const;

  // From now on Write and Remove do nothing, as if the process had been killed at this moment.
  void Abandon() { abandoned_ = true; }

 private:
  std::filesystem::path path_;
  Durability durability_;
  bool abandoned_ = false;
  FileDescriptor lock_;
};

// The running App's folder.
PlayerFolder& Folder();

}  // namespace platform
