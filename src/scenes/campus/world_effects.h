// The particles and rising amounts of the campus. Each stands at a place in its parent, in world
// units, and waits to be played.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/fwd.h"

namespace foundation {
class MoneyShow;
}

namespace scenes {

// The dust of building work. Its pool sets the number of puffs and their growth.
engine::ParticleSystem& AddBuildingDust(engine::Node& parent);
engine::ParticleSystem& AddChimneySmoke(engine::Node& parent, engine::Vec2 at);
// The flash in which a student goes home.
engine::ParticleSystem& AddVanishing(engine::Node& parent, std::string_view name, engine::Vec2 at);
engine::ParticleSystem& AddCoinBurst(engine::Node& parent, std::string_view name, engine::Vec2 at,
                                     int coins);
// Rises from all over the area until it is stopped.
engine::ParticleSystem& AddBoostSparkle(engine::Node& parent, const engine::Rect& area);
// What the wind carries past the node, such as petals or leaves. It plays by itself.
void AddDrift(engine::Node& parent, std::string_view sprite, engine::Color color);

foundation::MoneyShow& AddMoneyShow(engine::Node& parent, engine::Vec2 at, float textSize);
// The curves that all rising amounts follow; a scene needs them once.
void AddMoneyShowHelper(engine::Node& node);

}  // namespace scenes
