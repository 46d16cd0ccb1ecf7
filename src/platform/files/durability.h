// How far the writers of files and databases go to make a write last.
#pragma once

namespace platform {

// Whether a write waits for the disk. Either way it is atomic and survives the end of the process;
// only PowerLoss also survives the end of the machine, which no test needs to wait for.
enum class Durability { PowerLoss, ProcessExit };

}  // namespace platform
