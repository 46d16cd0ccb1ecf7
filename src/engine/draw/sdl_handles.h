// Owners for what SDL hands out. For the engine's own source files only.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/draw/bitmap.h"

namespace engine {

template <auto Free>
struct FreeWith {
  void operator()(auto* resource) const { Free(resource); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using SurfacePtr = Owned<SDL_Surface, SDL_FreeSurface>;

// A surface that reads the bitmap's own memory.
SurfacePtr ViewAsSurface(const Bitmap& bitmap);

class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    if (started_) SDL_QuitSubSystem(flag_);
  }

  bool Started() const { return started_; }

 private:
  Uint32 flag_;
  bool started_;
};

}  // namespace engine
