/*
 * Draws the batches of a DrawList through SDL and keeps a texture for each TexturePage they use.
 * Clear starts a frame by raising its number; Upload stamps the list's pages with that number,
 * makes room and loads what is new or changed; Draw runs Upload before its own calls. Entries hold
 * the page's address and read through it later, so a page must outlive its entry.
 */
#include "engine/draw/renderer.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/mesh.h"
#include "engine/draw/texture_page.h"

namespace engine {
namespace {

// What one frame needs is kept even beyond this.
constexpr std::size_t kTextureBudgetBytes = 112 << 20;

// At four bytes a pixel, a page of 2048 by 2048 counts 16 MiB, and seven of them just fill the
// budget.
std::size_t BytesOf(const TexturePage& page) {
  return sizeof(Pixel) * page.Width() * page.Height();
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target) : target_(target) {
  SDL_RendererInfo info{};
  // Asked of SDL at run time, and only under its OpenGL renderers; elsewhere the pointer stays
  // null and Flush skips the call.
  if (SDL_GetRendererInfo(&target_, &info) == 0 &&
      std::string_view(info.name).starts_with("opengl")) {
    glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
  }
}

void Renderer::Clear(Color color) {
  ++frame_;
  const Pixel pixel = Pixel::From(color);
  SDL_SetRenderDrawColor(&target_, pixel.r, pixel.g, pixel.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&target_);
}

void Renderer::Upload(const DrawList& list) {
  // Marked first, so that loading one of the frame's pages drops none of its others.
  for (const Batch& batch : list.mesh().Batches()) {
    // This also adds an entry without a texture for a new page, which is how MakeRoom learns that
    // a load is coming.
    if (batch.brush.page) EntryOf(*batch.brush.page).lastFrame = frame_;
  }
  MakeRoom();
  for (const Batch& batch : list.mesh().Batches()) {
    if (batch.brush.page && !batch.indices.empty()) TextureOf(*batch.brush.page);
  }
}

void Renderer::Draw(const DrawList& list, int left, int top) {
  Upload(list);
  const Vec2 size = list.mesh().ScreenSize();
  const SDL_Rect viewport{left, top, static_cast<int>(size.x), static_cast<int>(size.y)};
  // Shifts the list's origin to the given corner; the vertices already count y downwards.
  SDL_RenderSetViewport(&target_, &viewport);

  for (const Batch& batch : list.mesh().Batches()) {
    if (batch.indices.empty()) continue;
    const SDL_BlendMode blend = batch.brush.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = batch.brush.page ? TextureOf(*batch.brush.page) : nullptr;
    // SDL takes the blend mode from the texture if there is one, otherwise from the renderer.
    if (texture) {
      SDL_SetTextureBlendMode(texture, blend);
    } else {
      SDL_SetRenderDrawBlendMode(&target_, blend);
    }
    // Position, colour and uv lie interleaved, so each pointer starts in the first vertex and
    // steps by a whole Vertex. A batch with indices has vertices, so there is a first one.
    const Vertex& first = batch.vertices.front();
    constexpr int kStride = sizeof(Vertex);
    SDL_RenderGeometryRaw(&target_, texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                          kStride, static_cast<int>(batch.vertices.size()), batch.indices.data(),
                          static_cast<int>(batch.indices.size()), sizeof(int));
  }
}

void Renderer::Flush() {
  // SDL queues its commands, so they must reach OpenGL before glFlush can send them on.
  SDL_RenderFlush(&target_);
  if (glFlush_) glFlush_();
}

// The reference holds only until textures_ next grows, shrinks or is sorted.
Renderer::Texture& Renderer::EntryOf(const TexturePage& page) {
  const auto entry = std::ranges::find(textures_, &page, &Texture::page);
  return entry != textures_.end() ? *entry : textures_.emplace_back(Texture{.page = &page});
}

SDL_Texture* Renderer::TextureOf(const TexturePage& page) {
  Texture& entry = EntryOf(page);
  if (entry.texture && entry.version == page.Version()) return entry.texture.get();

  // A new texture has no defined pixels yet and needs every row; an existing one needs only those
  // changed since its version.
  TexturePage::Rows rows =
      entry.texture ? page.ChangedSince(entry.version) : TexturePage::Rows{0, page.Height()};
  if (!entry.texture) {
    entry.texture.reset(SDL_CreateTexture(&target_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, page.Width(), page.Height()));
    if (!entry.texture) throw FatalError(std::string("A texture failed: ") + SDL_GetError());
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  }
  rows.bottom = std::min(rows.bottom, page.Height());
  if (rows.top < rows.bottom) ++uploads_.pages;
  for (int top = rows.top; top < rows.bottom;) {
    const Bitmap strip = page.Strip(top);
    // Only the last strip is cut short. With strips of 128 rows, rows 100 to 300 go up as 128 and
    // then 72. Each strip must have at least one row, or the loop would not advance.
    const SDL_Rect changed{0, top, strip.width, std::min(strip.height, rows.bottom - top)};
    SDL_UpdateTexture(entry.texture.get(), &changed, strip.pixels.data(), strip.Pitch());
    uploads_.bytes += static_cast<std::int64_t>(changed.h) * strip.Pitch();
    top += strip.height;
  }
  entry.version = page.Version();
  return entry.texture.get();
}

// Only when a page is about to be loaded: one that comes and goes is not loaded over and over.
void Renderer::MakeRoom() {
  if (std::ranges::all_of(textures_, [](const Texture& entry) { return !!entry.texture; })) return;
  std::size_t bytes = 0;
  // Pages still waiting for their texture count too, so the room is made before they load.
  for (const Texture& entry : textures_) bytes += BytesOf(*entry.page);
  std::ranges::sort(textures_, std::greater(), &Texture::lastFrame);
  // The longest unused are at the back. With nine pages of 16 MiB, two go if neither belongs to
  // this frame, leaving 112 MiB. Without entries the sum is zero, so back() is not reached on an
  // empty list.
  while (bytes > kTextureBudgetBytes && textures_.back().lastFrame < frame_) {
    bytes -= BytesOf(*textures_.back().page);
    textures_.pop_back();
  }
}

}  // namespace engine
