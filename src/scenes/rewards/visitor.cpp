/*
 * Puts a dragon that can be tapped on the campus, and builds the window with its offer.
 * BuildVisitor gives the controller the dragon's node as its ready look; activating that node
 * plays the landing, which runs into a looping wait. The offer window is filled from the shared
 * OfferWindow and then registered with the hub.
 */
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "engine/world/hit_box.h"
#include "engine/world/world_renderer.h"
#include "foundation/camera/click_area_manager.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/sound/sound_controller.h"
#include "rewards/visitor/ad_popup_window.h"
#include "rewards/visitor/vip_controller.h"
#include "scenes/campus/campus_layout.h"
#include "scenes/campus/districts.h"
#include "scenes/campus/motions.h"
#include "scenes/campus/props.h"
#include "scenes/campus/world_signs.h"
#include "scenes/game_scene.h"
#include "scenes/rewards/reward_builders.h"
#include "scenes/rewards/showcase.h"

namespace scenes {
namespace {

using namespace engine;

// In world units from the perch.
constexpr Vec2 kFlightStart{9, 7};
constexpr float kFlightSeconds = 2.6f;
// A whole number, so that the wing ends the flight at angle 0, where the waiting pose begins.
constexpr float kWingBeats = 6;
constexpr float kBreathSeconds = 2.4f;

// It flies in each time it is activated, then sits and breathes.
Node& AddDragon(Node& visitor) {
  Node& look = AddPoint(visitor, "Dragon");
  auto& shadow =
      AddPoint(look, "Shadow").Add<SpriteRenderer>("rewards/visitor/shadow", kHangingLayer);
  Node& body = AddPoint(look, "Body", kFlightStart);
  body.Add<SpriteRenderer>("rewards/visitor/dragon", kAirLayer, 1);
  Node& wing = AddPoint(body, "Wing", {0.3f, 0.84f});
  wing.Add<SpriteRenderer>("rewards/visitor/wing", kAirLayer);
  Node& bubble = AddPoint(look, "Bubble", {-0.75f, 2.25f});
  bubble.Add<SpriteRenderer>("rewards/visitor/bubble", kSignLayer);
  AddMotion(bubble, Motion::Bounce);

  auto& animator = look.Add<Animator>();
  animator.AddState("Landing", kFlightSeconds).Pose([&](float t) {
    // away falls from 1 to 0. Height goes with its square, so the dragon drops early and glides in
    // flat: at t = 0.5 away is about 0.29, which puts it at x 2.6 and y 0.6 from a start of 9 and
    // 7. The wobble of the beat fades with away too, so the body ends on the perch.
    const float away = 1 - Eased(Ease::OutSine, t);
    const float beat = std::sin(2 * kPi * kWingBeats * t);
    body.SetLocalPosition(
        {kFlightStart.x * away, kFlightStart.y * away * away + 0.2f * beat * away});
    body.SetRotation(18 * away);
    wing.SetRotation(-22 * (1 - std::cos(2 * kPi * kWingBeats * t)));
    shadow.node().SetLocalPosition({kFlightStart.x * away, 0});
    shadow.SetAlpha(1 - away);
    // The waiting state does not touch the bubble, so it is the landing's last pose, at t = 1,
    // that shows it.
    bubble.SetActive(t >= 1);
  });
  animator.AddState("Waiting", kBreathSeconds).Loop().Pose([&](float t) {
    const float breath = std::sin(2 * kPi * t);
    body.SetScale({1 - 0.01f * breath, 1 + 0.025f * breath});
    wing.SetRotation(-7 * (1 - std::cos(2 * kPi * t)));
  });
  animator.AddTransition("Landing", "Waiting").AtEnd();
  return look;
}

void BuildRewardWindow(GameScene& scene) {
  auto& view = AddPanel<rewards::ADPopupWindow>(scene.Canvas(Layer::Panels), "ADPopupWindow");
  const OfferWindow window = AddOfferWindow(view.node(), kLightPlum, "rewards/visitor/portrait");
  window.Fill(view);
  // The three kinds of reward share the prize box. The two tags are also handed over by their
  // parent nodes, so that icon and amount can be hidden together.
  view.reward_money_text = AddPriceTag(window.prize, "reward_money_text", Inset());
  view.reward_money_obj = view.reward_money_text->node().Parent();
  view.reward_diamond_text =
      AddPriceTag(window.prize, "reward_diamond_text", Inset(), "ui/icons/gem");
  view.reward_diamond_obj = view.reward_diamond_text->node().Parent();
  view.reward_other = AddLabel(window.prize, "reward_other", Inset(), InkText(40));
  scene.hub->AddView(view);
  scene.hub->aDPopupWindow = view.node();
}

}  // namespace

void BuildVisitor(GameScene& scene) {
  Node& node = AddPoint(*scene.world, "VipController", CampusLayout::Place("vipVisitor"));
  auto& visitor = node.Add<rewards::VipController>();
  visitor.readyLook = AddDragon(node);
  visitor.clickAreaManager = AddTapArea(node, Rect{{-1.4f, -0.2f}, {1.7f, 3}});
  // Looked up after AddTapArea, as the lines before that call add no HitBox themselves.
  visitor.tapCollider = node.Get<HitBox>();
  AddAmbience(node, "dragon", foundation::EnvironmentSFXType::enviroment_dragon);
  BuildRewardWindow(scene);
}

}  // namespace scenes
