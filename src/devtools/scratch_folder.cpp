/*
 * Makes a uniquely named temporary folder on construction and deletes it with its contents on
 * destruction.
 */
#include "devtools/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace devtools {

ScratchFolder::ScratchFolder() {
  std::string name = std::filesystem::temp_directory_path() / "pellmoor-XXXXXX";
  // mkdtemp overwrites the six X's in this buffer, so name holds the real path afterwards.
  if (!mkdtemp(name.data())) {
    throw std::system_error(errno, std::generic_category(), "cannot make " + name);
  }
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace devtools
