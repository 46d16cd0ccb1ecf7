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
  explicit Renderer(SDL_Renderer& target) : target_(target) {}

  // Starts a frame by clearing the whole target.
  void Clear(Color color);
  // Draws the list with its upper left corner so many pixels from the target's.
  void Draw(const DrawList& list, int left = 0, int top = 0);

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
  std::vector<Texture> textures_;
  std::int64_t frame_ = 0;
};

}  // namespace engine
