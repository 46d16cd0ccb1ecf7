/*
 * Locks one folder for the running game and reads, replaces and removes the files in it. The
 * constructor settles the path and takes the lock, and Write later uses the same descriptor to
 * flush the folder. Write reports failure by throwing, Read by returning nothing, and Remove not
 * at all.
 */
#include "platform/files/player_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/state.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr char kFolderName[] = "pellmoor";
constexpr mode_t kOwnerOnly = 0600;

[[noreturn]] void ThrowErrno(const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), path.string());
}

}  // namespace

PlayerFolder::PlayerFolder(fs::path path, Durability durability)
    : path_(std::move(path)), durability_(durability) {
  std::error_code unwritable;
  fs::create_directories(path_, unwritable);
  path_ = fs::weakly_canonical(path_);
  // There is nothing to lock here, and while the folder is missing Write throws because it cannot
  // open its draft.
  if (unwritable && !fs::exists(path_)) return;
  // The lock is on the folder itself and ends with the process, so none is ever left behind.
  lock_ = FileDescriptor(open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!lock_.IsOpen()) ThrowErrno(path_);
  // LOCK_NB makes a held lock fail at once instead of waiting for the other game to end.
  if (flock(lock_.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw FolderInUse("Pellmoor is already running on " + path_.string());
  }
}

fs::path PlayerFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME counts as unset, or the folder would depend on the working directory.
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / kFolderName;
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set");
  return fs::path(home) / ".local" / "share" / kFolderName;
}

std::optional<Bytes> PlayerFolder::Read(std::string_view name) const {
  constexpr std::uintmax_t kMaxFileBytes = 64 << 20;
  const fs::path path = PathOf(name);
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > kMaxFileBytes) return std::nullopt;
  Bytes contents(size);
  std::ifstream file(path, std::ios::binary);
  file.read(reinterpret_cast<char*>(contents.data()), static_cast<std::streamsize>(size));
  // A read that comes up short fails the stream and yields nothing, while an empty file yields
  // empty contents.
  return file ? std::optional(std::move(contents)) : std::nullopt;
}

void PlayerFolder::Write(std::string_view name, ByteView contents) const {
  if (abandoned_) return;
  const fs::path path = PathOf(name);
  const fs::path draft = path.string() + ".new";
  const bool waitForDisk = durability_ == Durability::PowerLoss;
  const FileDescriptor file(
      open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly));
  if (!file.IsOpen()) ThrowErrno(draft);
  // The contents reach the disk before the rename. The other way round, a power loss could leave
  // the real name on an incomplete file.
  if (!file.WriteAll(contents) || (waitForDisk && fsync(file.Number()) != 0) ||
      std::rename(draft.c_str(), path.c_str()) != 0) {
    // unlink may change errno, which ThrowErrno still has to report.
    const int cause = errno;
    unlink(draft.c_str());
    errno = cause;
    ThrowErrno(path);
  }
  if (waitForDisk) fsync(lock_.Number());  // The rename is an entry of the folder.
}

void PlayerFolder::Remove(std::string_view name) const {
  std::error_code ignored;
  if (!abandoned_) fs::remove(PathOf(name), ignored);
}

PlayerFolder& Folder() { return engine::Use<PlayerFolder>(); }

}  // namespace platform
