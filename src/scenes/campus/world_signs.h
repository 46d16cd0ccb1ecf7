// Words, buttons and tap areas that stand in the campus. Places and sizes are in world units, the
// size of letters in art units.
#pragma once

#include <string>
#include <string_view>

#include "engine/fwd.h"
#include "scenes/kit/labels.h"

namespace campus {
class SiteButton;
}
namespace foundation {
class ClickAreaManager;
}

namespace scenes {

engine::Label& AddWorldLabel(engine::Node& parent, std::string name, engine::Vec2 at,
                             engine::Vec2 size, const TextLook& look);
// One of the nine-sliced sprites of the sheet of signs.
engine::Node& AddPlate(engine::Node& parent, std::string name, std::string_view sprite,
                       engine::Vec2 size, engine::Vec2 at = {});
engine::SpriteRenderer& AddSignIcon(engine::Node& parent, std::string_view sprite, engine::Vec2 at,
                                    float scale = 1);
// The node's box is in its own units.
foundation::ClickAreaManager& AddTapArea(engine::Node& node, const engine::Rect& box);

// The two looks of a sign that opens a panel; only the first is shown.
struct SignFaces {
  engine::Node& normal;
  engine::Node& pressed;
};
SignFaces AddSignFaces(engine::Node& sign, engine::Vec2 size);

// A green button with a coin and a price, and its grey look.
struct PriceSign {
  engine::Node& area;
  engine::Node& ready;
  engine::Node& grey;
  engine::Label& price;
};
PriceSign AddPriceSign(engine::Node& parent, engine::Vec2 at);

// A padlock over a caption.
struct LockSign {
  engine::Node& lock;
  engine::Label& caption;
};
LockSign AddLockSign(engine::Node& parent, engine::Vec2 at);

// Hands both signs to the button of a building site, which shows one of them at a time.
void SetSigns(campus::SiteButton& button, const PriceSign& price, const LockSign& lock);

// A hopping arrow whose tip points at the place.
engine::Node& AddGuideArrow(engine::Node& parent, std::string name, engine::Vec2 at);

}  // namespace scenes
