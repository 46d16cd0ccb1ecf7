// The row of shops between the station and the dormitory.
#include "campus/shops/shop_controller.h"
#include "campus/shops/shops_controller.h"
#include "engine/particles/particle_system.h"
#include "foundation/camera/click_area_manager.h"
#include "foundation/widgets/money_show.h"
#include "scenes/campus/districts.h"
#include "scenes/campus/world_effects.h"
#include "scenes/campus/world_signs.h"

namespace scenes {
using namespace engine;

namespace {

// Lit without a countdown, after a long enough absence, this one pays diamonds.
constexpr int kGemShopNumber = 6;

Node& AddAward(Node& shop, std::string name, std::string_view icon) {
  Node& award = AddSprite(shop, std::move(name), "effects/bubble", {0, 1.75f}, kSignLayer).node();
  AddSignIcon(award, icon, {0, 0.52f}, 1.05f);
  AddMotion(award, Motion::Bounce);
  return award;
}

campus::ShopController& BuildShop(Node& street, int number, Vec2 at) {
  const std::string suffix = std::to_string(number);
  Node& node = AddSprite(street, "Shop" + suffix, "town/shop" + suffix, at).node();
  auto& shop = node.Add<campus::ShopController>();
  // Only the window goes dark, so that the street stays cheerful while the shops wait.
  shop.shopSpriteRenderer =
      &node.Add<SpriteRenderer>(WorldSprite("town/shop" + suffix + "_window"));
  shop.clickAreaManager = &AddTapArea(node, {{-1.2f, 0}, {1.2f, 3}});
  shop.coinObject = &AddAward(node, "Coin", "effects/coin");
  shop.diamondObject = &AddAward(node, "Diamond", "effects/gem");
  shop.moneyShow = &AddMoneyShow(node, {0, 2.4f}, 48);
  shop.psMoney = &AddCoinBurst(node, "psMoney", {0, 2}, 14);
  if (number == kGemShopNumber) shop.awardType = campus::ShopController::AwardType::gem;
  return shop;
}

}  // namespace

void BuildShopStreet(CampusBuild& build) {
  Node& street = build.world.AddChild("ShopStreet");
  auto& shops = street.Add<campus::ShopsController>();
  for (int number = 1; const Vec2 at : build.layout.shops) {
    shops.shopControllers.emplace_back(&BuildShop(street, number++, at));
  }
  shops.leavePathVertex = &build.roads.AddVertex(street, "street.leave");
  shops.LeavePS = &AddVanishing(shops.leavePathVertex->node(), "LeavePS", {0, 0.35f});
  build.AddCameraTarget(foundation::CameraTarget::van, build.layout.shops.front());
}

}  // namespace scenes
