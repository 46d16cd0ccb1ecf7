/*
 * Turns a name into a pointer to the library's own entry, once, and reads everything else through
 * it; without an entry the answers are an empty name and box.
 */
#include "engine/draw/sprite.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/draw/sprite_library.h"

namespace engine {

Sprite::Sprite(std::string_view name) : data_(SpriteLibrary::Current().Find(name)) {
  if (!data_) throw FatalError("The picture \"" + std::string(name) + "\" is missing.");
}

bool Sprite::Exists(std::string_view name) { return SpriteLibrary::Current().Find(name); }

std::string_view Sprite::Name() const { return data_ ? data_->name : std::string_view(); }

Rect Sprite::Box() const { return data_ ? data_->box : Rect{}; }

}  // namespace engine
