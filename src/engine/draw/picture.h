#pragma once

#include <filesystem>

namespace engine {

// Draws the running App's present frame into a PNG file. It needs no window and no display.
// False when the file could not be written.
bool SavePicture(const std::filesystem::path& file);

}  // namespace engine
