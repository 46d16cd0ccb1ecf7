// Scripts and tests run in the same kind of throwaway folder as the developer tools.
#pragma once

#include "devtools/scratch_folder.h"

namespace playtest {
using devtools::ScratchFolder;
}  // namespace playtest
