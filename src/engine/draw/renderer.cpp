#include "engine/draw/renderer.h"

#include <algorithm>
#include <string>

#include "engine/core/errors.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/mesh.h"
#include "engine/draw/texture_page.h"

namespace engine {
namespace {

constexpr std::size_t kTextureBudgetBytes = 64 << 20;
// Spares a page that only a blinking or passing thing uses from being loaded over and over.
constexpr int kGraceFrames = 120;

}  // namespace

void Renderer::Clear(Color color) {
  ++frame_;
  DropUnusedTextures();
  const Pixel pixel = Pixel::From(color);
  SDL_SetRenderDrawColor(&target_, pixel.r, pixel.g, pixel.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&target_);
}

void Renderer::Draw(const DrawList& list, int left, int top) {
  const Vec2 size = list.mesh().ScreenSize();
  const SDL_Rect viewport{left, top, static_cast<int>(size.x), static_cast<int>(size.y)};
  SDL_RenderSetViewport(&target_, &viewport);
  for (const Batch& batch : list.mesh().Batches()) {
    if (batch.indices.empty()) continue;
    const SDL_BlendMode blend = batch.brush.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = batch.brush.page ? TextureOf(*batch.brush.page) : nullptr;
    if (texture) {
      SDL_SetTextureBlendMode(texture, blend);
    } else {
      SDL_SetRenderDrawBlendMode(&target_, blend);
    }
    const Vertex& first = batch.vertices.front();
    constexpr int kStride = sizeof(Vertex);
    SDL_RenderGeometryRaw(&target_, texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                          kStride, static_cast<int>(batch.vertices.size()), batch.indices.data(),
                          static_cast<int>(batch.indices.size()), sizeof(int));
  }
}

SDL_Texture* Renderer::TextureOf(const TexturePage& page) {
  auto entry = std::ranges::find(textures_, &page, &Texture::page);
  if (entry == textures_.end()) entry = textures_.insert(entry, {.page = &page});
  entry->lastFrame = frame_;
  if (entry->texture && entry->version == page.Version()) return entry->texture.get();

  const Bitmap bitmap = page.Pixels();
  if (!entry->texture) {
    entry->texture.reset(SDL_CreateTexture(&target_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    if (!entry->texture) throw FatalError(std::string("A texture failed: ") + SDL_GetError());
    SDL_SetTextureScaleMode(entry->texture.get(), SDL_ScaleModeLinear);
    entry->bytes = bitmap.pixels.size() * sizeof(Pixel);
  }
  SDL_UpdateTexture(entry->texture.get(), nullptr, bitmap.pixels.data(), bitmap.Pitch());
  entry->version = page.Version();
  return entry->texture.get();
}

void Renderer::DropUnusedTextures() {
  std::size_t bytes = 0;
  for (const Texture& texture : textures_) bytes += texture.bytes;
  if (bytes <= kTextureBudgetBytes) return;
  const auto oldest = std::ranges::min_element(textures_, {}, &Texture::lastFrame);
  if (frame_ - oldest->lastFrame > kGraceFrames) textures_.erase(oldest);
}

}  // namespace engine
