/*
 * Plays a drawn clip of fixed length and reports whether it was watched to the end.
 * InstallAdScreen() puts an AdPlayer on a persistent layer and provides a KitAdScreen that passes
 * Play() on to it. The player builds a showing whose animator sets the film, the countdown and the
 * bar from one value between 0 and 1. The timer, the close button and the back key all finish
 * through End(), and only the timer reports true.
 */
#include "scenes/rewards/ad_clip.h"

#include <array>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/core/state.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "platform/ads/ad_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/layers.h"

namespace scenes {
namespace {

using namespace engine;
using platform::AdScreen;

constexpr float kSeconds = AdScreen::kClipSeconds;
constexpr int kDropCount = 9;
constexpr float kDropSeconds = 0.55f;
constexpr float kPourFrom = 1.7f;
constexpr float kPourUntil = 3.3f;
// From the middle of the stage.
constexpr Vec2 kSpout{-82, 72};
constexpr Vec2 kCup{-150, -230};

// The box of 1 x 1 just centres the actor; the sprite's native size replaces it.
Node& AddActor(Node& parent, std::string name, std::string_view sprite, Vec2 at = {}) {
  Image& image = AddImage(parent, std::move(name), AtCenter(1, 1), sprite);
  image.SetNativeSize();
  image.node().SetLocalPosition(at);
  return image.node();
}

// The film itself. Everything in it is a function of the time.
class TeaClip {
 public:
  // The order of creation is the order of drawing: the drops fall in front of the cup and come out
  // from behind the pot, and the wing lies behind the pot's body.
  explicit TeaClip(Node& stage) {
    for (Node*& cloud : clouds_) {
      cloud = &AddActor(stage, "Cloud", "rewards/clip/cloud");
      cloud->Get<Image>()->SetAlpha(0.75f);
    }
    // Boxes count y downwards and local positions upwards, hence the changed sign: -230 for the
    // cup is 230 below the middle here.
    rays_ = &AddRays(stage, "Rays", AtCenter(700, 700, kCup.x, -kCup.y), kCream);
    cup_ = &AddActor(stage, "Cup", "rewards/clip/cup", kCup);
    for (Node*& drop : drops_) drop = &AddActor(stage, "Drop", "rewards/clip/drop");
    pot_ = &AddNode(stage, "Teapot", AtCenter(0, 0));
    wing_ = &AddActor(*pot_, "Wing", "rewards/clip/wing", {70, 50});
    AddActor(*pot_, "Pot", "rewards/clip/teapot");
  }

  void Pose(float seconds) const {
    const Curve flight = {{0, 760}, {1.2f, 130}, {3.6f, 130}, {4.2f, 190}};
    // The pot is fully tilted at the moment the first drop may leave, and stays so for 0.3 seconds
    // after the last one.
    const Curve tilt = {{0, -14}, {1.2f, 0}, {kPourFrom, 40}, {kPourUntil + 0.3f, 40}, {4.1f, 0}};
    // Overshoots before it settles: the rays grow from nothing to 1.15 and rest at 1, while the
    // cup swells from 1 to about 1.17 and rests at 1.15.
    const Curve cheer = {{3.8f, 0}, {4.1f, 1.15f}, {4.3f, 1}};
    pot_->SetLocalPosition({flight.Evaluate(seconds), 130 + 10 * std::sin(5 * seconds)});
    pot_->SetRotation(tilt.Evaluate(seconds));
    wing_->SetRotation(10 + 24 * std::sin(16 * seconds));
    rays_->SetScale(cheer.Evaluate(seconds));
    cup_->SetScale(1 + 0.15f * cheer.Evaluate(seconds));
    for (std::size_t index = 0; index < clouds_.size(); ++index) {
      const auto rank = static_cast<float>(index);
      // The lower the cloud, the faster it drifts: 26, 38 and 50 units a second, from heights 330,
      // 160 and -10.
      clouds_[index]->SetLocalPosition(
          {(index % 2 == 0 ? -420 : 120) + (26 + 12 * rank) * seconds, 330 - 170 * rank});
    }
    PoseDrops(seconds);
  }

 private:
  void PoseDrops(float seconds) const {
    for (int index = 0; index < kDropCount; ++index) {
      // The share of its fall that the drop has done; the index spreads the drops evenly over one
      // fall. At 2.2 seconds, drop 3 has 4 + 1/3, so it is a third of the way down and was born at
      // about 2.02.
      const float fallen =
          std::fmod(seconds / kDropSeconds + static_cast<float>(index) / kDropCount, 1.0f);
      const float born = seconds - fallen * kDropSeconds;
      // Tests the time of birth and not the present one, so no drop appears in mid-air at the
      // start, and those on their way at the end still land.
      drops_[index]->SetActive(born >= kPourFrom && born <= kPourUntil);
      // Squaring the share for y makes the drop gather speed as it falls, while x moves evenly.
      drops_[index]->SetLocalPosition(
          {Lerp(kSpout.x, kCup.x, fallen), Lerp(kSpout.y, kCup.y + 52, fallen * fallen)});
    }
  }

  // The stage owns the nodes. A copy of the clip poses the same ones.
  std::array<Node*, 3> clouds_{};
  std::array<Node*, kDropCount> drops_{};
  Node* rays_;
  Node* cup_;
  Node* pot_;
  Node* wing_;
};

void BuildShowing(Node& node, const Callback<>& onBarClicked, const Callback<>& onClose) {
  node.Stretch();
  AddImage(node, "Backdrop", Inset(), {}, kInk);

  Node& mark = AddPill(node, "StandInMark", AtTop(42, 440, 64), kPlum);
  AddCaption(mark, "StandIn", Inset(20, 0, 20, 0), InkText(28).Colored(kCream), "ad_stand_in");
  Node& disc = AddImage(node, "Timer", At(30, 28, 92, 92), "ui/frames/disc", kPlum).node();
  Label& countdown = AddLabel(disc, "Countdown", Inset(), OutlinedText(48));
  AddCloseButton(node, "CloseBtn", AtTopRight(30, 28, 92, 92)).onClick.Add(onClose);

  Node& film = AddRow(node, "Film", AtCenter(880, 1080, 0, -80), kSky);
  Node& stage = AddNode(film, "Stage", Inset(0, 200, 0, 20));
  // Cuts off whatever leaves the stage: the pot starts at x 760, while the stage ends at 440.
  stage.Add<Mask>();
  const TeaClip clip(stage);
  AddCaption(film, "Title", AcrossTop(40, 100, 30), TitleText(72), "ad_clip_title");
  AddCaption(film, "Slogan", AcrossTop(136, 60, 30), OutlinedText(40), "ad_clip_des");

  Bar& progress = AddBar(node, "Progress", AtCenter(880, 36, 0, 500), Hue::Gold);
  AddCaption(node, "Hint", AtCenter(880, 60, 0, 560), NoteText(30).Colored(kLilac), "ad_clip_hint");
  // A click calls onBarClicked and does not itself end the clip.
  AddButton(node, "ActionBar", AtCenter(520, 112, 0, 680), Hue::Blue, "ad_clip_action")
      .button.onClick.Add(onBarClicked);

  // The clip is captured by copy because the local one is gone when the animator calls this; the
  // label and the bar belong to the node.
  const auto pose = [clip, &countdown, &progress](float t) {
    clip.Pose(t * kSeconds);
    // Rounded up, so the countdown begins at the full length and reaches 0 only at the very end.
    // With 2.5 seconds left it shows 3.
    countdown.SetText(std::to_string(static_cast<int>(std::ceil((1 - t) * kSeconds))));
    progress.SetValue(t);
  };
  // Puts the actors in place at once, without waiting for the animator's first step.
  pose(0);
  node.Add<Animator>().AddState("Playing", kSeconds).Pose(pose);
}

// It is older than any scene, and so hears the back key before the exit dialog does.
class AdPlayer : public Component {
 public:
  void Play(const Callback<>& onBarClicked, Callback<bool> onEnd) {
    onEnd_ = std::move(onEnd);
    const Callback<> onClose(this, [this] { End(false); });
    showing_ = node().Instantiate([&](Node& node) { BuildShowing(node, onBarClicked, onClose); },
                                  "AdScreen");
    // The same length as the animator's state, so the reward comes as the countdown runs out.
    CallLater(showing_, kSeconds, [this] { End(true); });
  }

  void Update() override {
    // The showing is tested first, so without a clip the key is left for others to take.
    if (showing_ && Input::TakeKey(Key::Back)) End(false);
  }

 private:
  // The showing goes first and onEnd_ is emptied before it is called. The callback may therefore
  // call Play() again without its new showing or callback being lost here.
  void End(bool watched) {
    showing_->Destroy();
    std::exchange(onEnd_, nullptr)(watched);
  }

  Handle<Node> showing_;
  Callback<bool> onEnd_;
};

class KitAdScreen : public AdScreen {
 public:
  explicit KitAdScreen(AdPlayer& player) : player_(player) {}

  void Play(Callback<> onBarClicked, Callback<bool> onEnd) override {
    player_->Play(onBarClicked, std::move(onEnd));
  }

 private:
  Handle<AdPlayer> player_;
};

}  // namespace

void InstallAdScreen() {
  Node& layer = AddLayer(Scenes::Persistent(), Layer::System);
  Provide<AdScreen>(std::make_unique<KitAdScreen>(layer.Add<AdPlayer>()));
}

}  // namespace scenes
