/*
 * Connects each table to the node or renderer it drives. Apply writes a value and Present reads
 * the current one, so a recorded entry can be loaded again. The handles must be set before either
 * runs.
 */
#include "campus/buildings/level_configs.h"

#include "engine/scene/node.h"
#include "engine/world/world_renderer.h"

namespace campus {

using namespace engine;

void TransformPositionConfig::Apply(const Vec2& pos) { trans->SetLocalPosition(pos); }
Vec2 TransformPositionConfig::Present() const { return trans->LocalPosition(); }

void SpriteChangeConfig::Apply(const Sprite& sprite) { spriteRenderer->SetSprite(sprite); }
Sprite SpriteChangeConfig::Present() const { return spriteRenderer->sprite(); }

void SpriteSizeConfig::Apply(const Vec2& size) { spriteRenderer->SetDrawSize(size); }
Vec2 SpriteSizeConfig::Present() const { return spriteRenderer->Size(); }

}  // namespace campus
