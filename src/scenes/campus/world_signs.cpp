/*
 * Puts signs together from plates, icons and labels. Plates and icons share the sign layer, and
 * labels get canvases on the layer above. The price and lock signs come back as structs of
 * references to the parts, which SetSigns then wires into a site's button, so both have to be
 * built before it is called.
 */
#include "scenes/campus/world_signs.h"

#include "campus/buildings/buy_button.h"
#include "engine/scene/node.h"
#include "engine/world/hit_box.h"
#include "engine/world/world_renderer.h"
#include "foundation/camera/click_area_manager.h"
#include "scenes/campus/props.h"

namespace scenes {
using namespace engine;

namespace {

constexpr Vec2 kPriceButtonSize{2.5f, 0.95f};
// The face of a button ends above its lip, so what is written on it sits this much higher.
constexpr float kFaceLift = 0.05f;

}  // namespace

Label& AddWorldLabel(Node& parent, std::string name, Vec2 at, Vec2 size, const TextLook& look) {
  WorldCanvas& canvas = WorldCanvas::AddTo(parent, name + "Canvas", kLabelLayer);
  canvas.node().SetLocalPosition(at);
  canvas.SetReach(size.x / 2);
  const Vec2 box = size * kArtUnitsPerWorldUnit;
  // The name is moved only here, since the canvas above still needed it for its own.
  return AddLabel(canvas.node(), std::move(name), AtCenter(box.x, box.y), look);
}

Node& AddPlate(Node& parent, std::string name, std::string_view sprite, Vec2 size, Vec2 at) {
  SpriteRenderer& plate =
      AddSprite(parent, std::move(name), "signs/" + std::string(sprite), at, kSignLayer);
  // Sets the drawn size, not the node's scale, so icons hung on the plate keep their proportions.
  plate.SetDrawSize(size);
  return plate.node();
}

SpriteRenderer& AddSignIcon(Node& parent, std::string_view sprite, Vec2 at, float scale) {
  SpriteRenderer& icon = AddSprite(parent, "Icon", sprite, at, kSignLayer);
  // Keeps the icon over a plate of the same layer even when the plate is added later, as in
  // AddPriceSign and AddLockSign.
  icon.sortingOrder = 1;
  icon.node().SetScale(scale);
  return icon;
}

foundation::ClickAreaManager& AddTapArea(Node& node, const Rect& box) {
  node.Add<HitBox>(box);
  return node.Add<foundation::ClickAreaManager>();
}

SignFaces AddSignFaces(Node& sign, Vec2 size) {
  // The pressed face is 5% smaller, so the sign seems to give way under the finger.
  const SignFaces faces{AddPlate(sign, "IconBack", "button_plum", size),
                        AddPlate(sign, "IconBackPressed", "button_dark", size * 0.95f)};
  faces.pressed.SetActive(false);
  return faces;
}

PriceSign AddPriceSign(Node& parent, Vec2 at) {
  Node& area = AddPoint(parent, "buttonArea", at);
  AddSignIcon(area, "effects/coin", {-0.8f, kFaceLift}, 0.85f);
  // A braced list is evaluated from left to right, so the parts are created in this order.
  return {area, AddPlate(area, "buttonImage", "button_green", kPriceButtonSize),
          AddPlate(area, "buttonImagePressed", "button_grey", kPriceButtonSize),
          AddWorldLabel(area, "Price", {0.27f, kFaceLift}, {1.6f, 0.6f}, OutlinedText(38))};
}

LockSign AddLockSign(Node& parent, Vec2 at) {
  Node& lock = AddPoint(parent, "lockImage", at);
  AddSignIcon(lock, "signs/lock", {0, 0.3f}, 1.1f);
  AddPlate(lock, "Plate", "plate", {3.1f, 0.84f}, {0, -0.5f});
  return {lock, AddWorldLabel(lock, "unlockText", {0, -0.5f}, {2.9f, 0.8f},
                              InkText(26).Colored(kCream).Wrapped())};
}

void SetSigns(campus::SiteButton& button, const PriceSign& price, const LockSign& lock) {
  // Takes the addresses of the scene's parts, so the two structs may be temporaries.
  button.buttonArea = &price.area;
  button.buttonImage = &price.ready;
  button.buttonImagePressed = &price.grey;
  button.worldLabel = &price.price;
  button.lockImage = &lock.lock;
  button.unlockText = &lock.caption;
}

Node& AddGuideArrow(Node& parent, std::string name, Vec2 at) {
  Node& arrow = AddPoint(parent, std::move(name), at);
  // The bounce moves a child, so the returned node stays at its place and can be moved freely.
  AddMotion(AddSprite(arrow, "Arrow", "effects/arrow", {}, kArrowLayer).node(), Motion::Bounce);
  return arrow;
}

}  // namespace scenes
