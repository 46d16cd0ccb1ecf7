// Frames drawn by the processor alone, with the filtering and blending of the window. They need no
// window and no display.
#pragma once

#include <filesystem>

#include "engine/draw/bitmap.h"

namespace engine {

class DrawList;

Bitmap RenderPicture(const DrawList& list);

// The running App's present frame.
Bitmap TakePicture();
// The same as a PNG file. False when the file could not be written.
bool SavePicture(const std::filesystem::path& file);

}  // namespace engine
