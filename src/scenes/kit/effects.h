// Sparkle and motion for panels. None of it stops a pointer.
#pragma once

#include <string>

#include "engine/fwd.h"
#include "scenes/kit/box.h"
#include "scenes/kit/theme.h"

namespace foundation {
class UIEffect;
class UIUpgradeAnim;
}  // namespace foundation

namespace scenes {

// The flip-book burst that UIEffect plays under this id; with an empty id, only when asked
// directly.
foundation::UIEffect& AddBurstEffect(engine::Node& parent, std::string id, const Box& box);
// The circle and light that flash over the middle of the parent after an upgrade.
foundation::UIUpgradeAnim& AddUpgradeFlash(engine::Node& parent, std::string name,
                                           engine::Color color = kGold);

// Slowly turning rays over a glow, to stand behind a prize.
engine::Node& AddRays(engine::Node& parent, std::string name, const Box& box,
                      engine::Color color = kGold);
// Stars that twinkle all over the box for as long as it is active.
engine::ParticleSystem& AddTwinkles(engine::Node& parent, std::string name, const Box& box);
// One shower from the middle of the box at each Play.
engine::ParticleSystem& AddConfetti(engine::Node& parent, std::string name, const Box& box);
// Lets the node swell and shrink by this share of its size, to draw the eye.
void AddPulse(engine::Node& node, float amount = 0.08f);

}  // namespace scenes
