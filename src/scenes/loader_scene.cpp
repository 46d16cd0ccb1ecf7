/*
 * Builds the loading screen under one node that carries the GameLoader. Picture, title, progress
 * and error notice are added in that order, from back to front. The first two are moved by endless
 * tweens and know nothing of the loader. The last two write its fields, so the loader has to exist
 * before them.
 */
#include "scenes/loader_scene.h"

#include <string>
#include <string_view>

#include "engine/animation/tween.h"
#include "engine/particles/particle_system.h"
#include "foundation/startup/game_loader.h"
#include "scenes/kit/kit.h"
#include "scenes/layers.h"

namespace scenes {
namespace {

using namespace engine;

// A name, the same in every language.
constexpr char kTitle[] = "Pellmoor";

// The picture stands on the bottom of the screen, wide enough for a tablet; a taller screen only
// has more sky. Heights are from that bottom.
constexpr float kPictureWidth = 1280;
constexpr float kHorizon = 700;
constexpr float kRails = 520;

// Puts the piece's own pivot at the point.
Node& AddPiece(Node& parent, const std::string& piece, Vec2 point, float scale = 1) {
  Image& image = parent.AddChild(piece).Add<Image>("loader/title/" + piece);
  image.SetNativeSize();
  image.node().SetAnchoredPosition(point);
  image.node().SetScale(scale);
  return image.node();
}

// The swing starts from where the node stands at the call, so place the node first. One way takes
// the given seconds, and the yoyo loop brings it back.
void Sway(Node& node, Vec2 by, float seconds) {
  TweenAnchoredMove(node, node.AnchoredPosition() + by, seconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void AddTrain(Node& stage) {
  constexpr float kArchWidth = 160;
  // From -640 to 640 in steps of 160 makes nine arches. Each is drawn one unit wider than its
  // step, so that no gap shows between neighbours.
  for (float x = -kPictureWidth / 2; x <= kPictureWidth / 2; x += kArchWidth) {
    AddPiece(stage, "bridge", {x, kRails}).SetSize({kArchWidth + 1, 162});
  }
  Node& train = AddPiece(stage, "train", {-420, kRails + 2}, 0.7f);
  Node& funnel = train.AddChild("Steam");
  // Measured in the train's own units, which its scale of 0.7 shrinks: 553 comes out as about 387
  // on the stage.
  funnel.SetLocalPosition({553, 140});
  // In world space the puffs already out stay behind while the train moves on, which makes the
  // trail.
  funnel.Add<ParticleSystem>(ParticleSettings{.sprites = {Sprite("loader/title/steam")},
                                              .loop = true,
                                              .playOnEnable = true,
                                              .ratePerSecond = 5,
                                              .lifetime = {0.9f, 1.1f},
                                              .speed = {70, 100},
                                              .direction = {85, 105},
                                              .size = {50, 66},
                                              .sizeOverLifetime = {{0, 0.4f}, {1, 1.2f}},
                                              .worldSpace = true});
  // Every crossing ends at 640 + 60 = 700, past the picture's right edge. The captured reference
  // names the node itself, so it still holds when the tween runs after AddTrain() has returned.
  const auto crossing = [&train](float from, float seconds) {
    return TweenValue(&train, from, kPictureWidth / 2 + 60, seconds,
                      [&train](float x) {
                        train.SetAnchoredPosition({x, kRails + 2});
                      })
        .SetEase(Ease::Linear);
  };
  // The first run starts in view and happens once; the repeated ones start off the left side. The
  // times keep the pace nearly even: 1120 units in 7 seconds is 160 a second, and 1800 in 11 is
  // about 164. The inner lambda copies crossing, which is a local.
  crossing(-420, 7).OnComplete(&train,
                               [crossing] { crossing(-1100, 11).SetLoops(Tween::kForever); });
}

void AddPicture(Node& screen) {
  // Reaches 20 past the sides and the top. Its lower edge is at 660, 40 under the horizon, so that
  // it overlaps the pieces standing there.
  AddImage(screen, "Sky", Inset(-20, -20, -20, kHorizon - 40), "loader/title/sky");
  // A node without size at the middle of the bottom edge, so the pieces' points count from there.
  Node& stage = AddNode(screen, "Picture", AtBottom(0, 0, 0));
  // Linear, so that the turn does not slow down where one loop meets the next.
  TweenRotate(AddPiece(stage, "rays", {0, 900}, 1.2f), -360, 120)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever);
  Sway(AddPiece(stage, "cloud", {-380, 1130}), {70, 0}, 9);
  Sway(AddPiece(stage, "cloud", {440, 990}, 0.8f), {-60, 0}, 7);
  Sway(AddPiece(stage, "cloud", {330, 1690}, 0.7f), {60, 0}, 8);
  AddPiece(stage, "mountains", {0, kHorizon - 10});
  AddPiece(stage, "sea", {0, kHorizon});
  AddPiece(stage, "school", {0, 610}, 0.95f);
  Sway(AddPiece(stage, "balloon", {350, 1180}, 0.8f), {0, 26}, 2.2f);
  // Comes after the sea and the school to pass in front of them, and before the meadow, which
  // covers its lower part.
  AddTrain(stage);
  AddPiece(stage, "meadow", {0, -2});
}

void AddTitle(Node& screen) {
  Node& title = screen.AddChild("Title");
  // Placed by a share of the screen's height, unlike the picture, so the title moves up with a
  // taller screen.
  title.SetAnchor({0.5f, 0.855f});
  AddPiece(title, "banner", {});
  AddPiece(title, "hat", {-10, 88}, 0.85f).SetRotation(6);
  AddLabel(title, "Name", AtCenter(560, 140, 0, -2), TitleText(112), kTitle);
  AddTwinkles(title, "Twinkles", AtCenter(900, 340));
  // Comes after the anchor is set, and carries the banner, hat and name along as children.
  Sway(title, {0, 10}, 1.8f);
}

void AddProgress(Node& screen, foundation::GameLoader& loader) {
  loader.Loading = AddLabel(screen, "Loading", AtBottom(176, 820, 60), OutlinedText(38));
  loader.progressBar = AddBar(screen, "ProgressBar", AtBottom(108, 680, 56), Hue::Gold);
  // The bar measures only the last step. Until then a light runs to and fro under its fill.
  Node& runner = AddPill(loader.progressBar->node(), "Runner", AtLeft(8, 150, 40), kGold);
  runner.SetSiblingIndex(0);
  // The bar is 680 wide and the light 150, starting 8 from the left. A way of 514 ends it at 672,
  // which is 8 from the right.
  Sway(runner, {514, 0}, 0.9f);
  loader.progress = AddLabel(loader.progressBar->node(), "Progress", Inset(), OutlinedText(30));
  // The points go into the list from left to right.
  for (const float x : {-52.0f, 0.0f, 52.0f}) {
    loader.LoadingPoints.emplace_back(
        AddIcon(screen, "LoadingPoint", AtBottom(26, 72, 72, x), "loader/title/dot").node());
  }
}

// The notice starts 256 above the bottom, clear of the loading text, which ends at 176 + 60 = 236.
// It is hidden once its fields are filled.
void AddNetworkError(Node& screen, foundation::GameLoader& loader) {
  Node& notice =
      AddImage(screen, "NetworkError", AtBottom(256, 780, 380), "ui/frames/window").node();
  AddIcon(notice, "Icon", AtTop(-50, 120, 120), "ui/icons/globe");
  loader.NetworkErrorObject = notice;
  loader.NetworkErrorText =
      AddLabel(notice, "NetworkErrorText", AcrossTop(80, 120, 48), InkText(38).Wrapped());
  loader.PlayOnBtn =
      AddButton(notice, "PlayOnBtn", AtBottom(48, 440, 112), Hue::Green, "loading_play_on");
  notice.SetActive(false);
}

}  // namespace

foundation::GameLoader& BuildLoaderScene(Node& root) {
  Node& screen = AddNode(AddLayer(root, Layer::Hud), "GameLoader");
  auto& loader = screen.Add<foundation::GameLoader>();
  AddPicture(screen);
  AddTitle(screen);
  AddProgress(screen, loader);
  AddNetworkError(screen, loader);
  return loader;
}

}  // namespace scenes
