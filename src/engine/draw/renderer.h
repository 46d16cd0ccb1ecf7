// Hands DrawLists to SDL, one call to a batch. A page becomes a texture when it is first drawn, and
// those that have gone unused the longest are dropped when they outgrow a budget.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/sdl_handles.h"

namespace engine {

class DrawList;
class TexturePage;

class Renderer {
 public:
  // The SDL renderer and the App whose frames are drawn must outlive this.
  explicit Renderer(SDL_Renderer& target);

  // What has been handed to SDL as texture pixels since this renderer was made.
  struct Uploads {
    int pages = 0;
    std::int64_t bytes = 0;
  };

  // Starts a frame by clearing the whole target.
  void Clear(Color color);
  // Makes textures of the pages that the list needs, or brings them up to date. Draw does it too;
  // called first, it shows apart what uploading costs and what drawing does.
  void Upload(const DrawList& list);
  // Draws the list with its upper left corner so many pixels from the target's.
  void Draw(const DrawList& list, int left = 0, int top = 0);
  // Hands what has been drawn to the driver and lets it start, so that the caller can go on with
  // other work before presenting. Software OpenGL otherwise begins to draw only at the present.
  void Flush();

  const Uploads& uploads() const { return uploads_; }

 private:
  struct Texture {
    const TexturePage* page;
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    int version;
    std::int64_t lastFrame;
  };

  Texture& EntryOf(const TexturePage& page);
  SDL_Texture* TextureOf(const TexturePage& page);
  void MakeRoom();

  SDL_Renderer& target_;
  // OpenGL's glFlush, where SDL draws with OpenGL.
  void (*glFlush_)() = nullptr;
  std::vector<Texture> textures_;
  std::int64_t frame_ = 0;
  Uploads uploads_;
};

}  // namespace engine
