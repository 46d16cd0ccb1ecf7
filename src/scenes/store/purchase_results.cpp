/*
 * Builds the full-screen celebration for a purchase that went through and the small notice for one
 * that failed. The prizes of the celebration come from AddPrize, which gives each picture an
 * animator with an entrance state that leads into endless breathing. Both views go on the same
 * layer and are filled through their fields.
 */
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "engine/particles/particle_system.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/store/store_builders.h"
#include "scenes/store/store_parts.h"
#include "store/show/buy_fail_panel.h"
#include "store/show/buy_success_panel.h"

namespace scenes {
namespace {

using namespace engine;

constexpr Vec2 kPrizeSize{560, 526};

// A picture that pops up whenever it is shown, wobbles by so many degrees and then breathes. The
// moves are its holder's, which leaves the picture's own place and scale to the panel.
Image& AddPrize(Node& stage, std::string name, std::string_view sprite, const std::string& state,
                float wobbleDegrees) {
  Node& holder = stage.AddChild(name + "Holder");
  // The name is moved away here, so the holder's name has to be made from it first.
  Image& picture = AddIcon(holder, std::move(name), AtCenter(kPrizeSize.x, kPrizeSize.y), sprite);
  auto& animator = picture.node().Add<Animator>();
  animator.AddState(state, 0.9f).Pose([&holder, wobbleDegrees](float t) {
    // The pop is over at t = 0.4, after 0.36 seconds, and relies on Eased holding its end value
    // for inputs above 1.
    holder.SetScale(Eased(Ease::OutBack, t * 2.5f));
    // Four swings that die away: with 14 degrees the first peak is about 13, and at t = 1 the
    // holder is upright. Breathing sets no rotation, so it depends on that.
    holder.SetRotation(wobbleDegrees * (1 - t) * std::sin(8 * kPi * t));
  });
  animator.AddState("Breathing", 2).Loop().Pose([&holder](float t) {
    // Begins at scale 1, where the pop ended, and stays within 2.5 percent of it.
    holder.SetScale(1 + 0.025f * std::sin(2 * kPi * t));
  });
  animator.AddTransition(state, "Breathing").AtEnd();
  return picture;
}

void BuildSuccess(Node& layer) {
  auto& view = AddPanel<store::BuySuccessPanel>(layer, "BuySuccessPanel");
  AddNightSky(view.node(), 0.9f);
  Node& stage = AddNode(view.node(), "Stage", AtCenter(0, 0, 0, -110));
  view.effect = AddTwinkles(stage, "effect", AtCenter(800, 800));
  // Rays and confetti are children of the twinkles' node, so they are shown and hidden with the
  // effect.
  AddRays(view.effect->node(), "Rays", AtCenter(1100, 1100));
  AddConfetti(view.effect->node(), "Confetti", AtCenter(0, 0));

  view.spriteRenderer = AddPrize(stage, "spriteRenderer", "", "Pop", 4);
  view.CoinAnim1 =
      AddPrize(stage, "CoinAnim1", "store/goods/coins_small", "Shake", 14).node().Get<Animator>();
  view.CoinAnim2 =
      AddPrize(stage, "CoinAnim2", "store/goods/coins_big", "Shake2", 8).node().Get<Animator>();
  // Both amounts use this one box, so they are meant to be shown one at a time.
  const Box amount = AtCenter(800, 130, 0, 370);
  view.GemDesc = AddLabel(stage, "GemDesc", amount, OutlinedText(96).Colored(kSky));
  view.CoinDesc = AddLabel(stage, "CoinDesc", amount, OutlinedText(96).Colored(kGold));
  AddTapHint(stage, 560);
  view.BigButton = AddTapArea(view.node(), "BigButton");
}

void BuildFailure(Node& layer) {
  auto& view = AddPanel<store::BuyFailPanel>(layer, "BuyFailPanel");
  view.canvas = view.node().Get<Canvas>();
  view.canvasGroup = view.node().Add<CanvasGroup>();
  // The notice lets taps through, so it does not hold up the screen beneath it.
  view.canvasGroup->blocksRaycasts = false;
  Node& notice =
      AddImage(view.node(), "Notice", AtCenter(720, 150), "ui/frames/plate", kRed).node();
  AddIcon(notice, "Icon", AtLeft(30, 100, 100), "ui/icons/gem");
  // The icon ends at 130, so the inset of 144 keeps the text 14 away from it.
  view.Title = AddLabel(notice, "Title", Inset(144, 12, 30, 12), OutlinedText(42).Wrapped());
}

}  // namespace

void BuildPurchaseResults(GameScene& scene) {
  BuildSuccess(scene.Canvas(Layer::Shows));
  BuildFailure(scene.Canvas(Layer::Shows));
}

}  // namespace scenes
