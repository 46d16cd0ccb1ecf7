// The stage of the card-opening show and the order of its states:
//
//   Intro > CardInit > CardBackShow > Hover > Lightning > FlipCardBack > CardOpen > Filling
//   > Waiting > MoveCardToList > CardInit again, or CardSummary
//
// Coins and diamonds have no back, and go from CardInit straight to CardOpen.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "engine/particles/particle_system.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/store/card_tile.h"
#include "scenes/store/store_builders.h"
#include "scenes/store/store_parts.h"
#include "store/card_views/package_item_panel.h"
#include "store/cards/card.h"
#include "store/show/open_card_controller.h"

namespace scenes {
namespace {

using namespace engine;
using Show = store::OpenCardController;

// Makes the 248 by 348 card 434 by 609 on the stage.
constexpr float kLargeScale = 1.75f;
// From the middle of the screen, downwards.
constexpr float kStageDrop = -330;
// The tray is one row, 368 high, so it starts 406 below the middle. The stage's words end at 185
// and its tap hint sits at 280, so both stay clear of it.
constexpr float kTrayDrop = 590;
constexpr float kSummaryDrop = -10;
// Leaves 24 across and 20 down between neighbouring cards of kCardSize.
constexpr Vec2 kCellSize{272, 368};
constexpr int kListColumns = 3;
constexpr float kListWidth = kCellSize.x * kListColumns;
// A little of the fourth row shows that there is more.
constexpr float kTallestList = kCellSize.y * 3.2f;

// In the order of Card::CardQuality.
constexpr std::array kRarityLights = {kSky, Color::Hex(0xd48cff), kGold};

// What the states move besides the card.
struct Stage {
  // The members are references, so a pose can capture a Stage by value and go on using it after
  // BuildCardShow has returned. The nodes and components themselves must live as long as the
  // animator does.
  Show& show;
  CanvasGroup& everything;
  CanvasGroup& circle;
  CanvasGroup& aura;
  Image& ring;
  Image& flash;
  Label& hint;
  Node& ribbon;
  ParticleSystem& confetti;

  Node& Back() const { return show.cardBackSprite->node(); }
};

// Lasts as long as the Lightning state, 0.65 seconds, and at 46 a second throws about 30 bolts.
// Change the two lengths together.
ParticleSettings Lightning() {
  return {.sprites = {Sprite("store/show/bolt_1"), Sprite("store/show/bolt_2"),
                      Sprite("store/show/bolt_3")},
          .duration = 0.65f,
          .ratePerSecond = 46,
          .radius = 290,
          .lifetime = {0.08f, 0.17f},
          .size = {110, 190},
          .rotation = {0, 360}};
}

// Loops, so it has to be stopped by hand, which FlipCardBack does on entry. The colours are left
// out here because LightForItem sets them for the current item.
ParticleSettings Dust() {
  return {.sprites = {Sprite("ui/effects/spark")},
          .loop = true,
          .ratePerSecond = 34,
          .area = {620, 700},
          .lifetime = {0.6f, 1.1f},
          .speed = {60, 170},
          .direction = {80, 100},
          .size = {16, 38},
          .sizeOverLifetime = {{0, 0}, {0.3f, 1}, {1, 0}}};
}

// Throws its 46 pieces in one burst at the start, and the drag then brakes them. As with the dust,
// LightForItem supplies the colours.
ParticleSettings Sparkle() {
  return {.sprites = {Sprite("ui/effects/spark"), Sprite("ui/effects/star")},
          .duration = 0.1f,
          .bursts = {{0, 46}},
          .radius = 150,
          .lifetime = {0.7f, 1.4f},
          .speed = {700, 1700},
          .size = {26, 64},
          .spin = {-240, 240},
          .drag = 3.2f,
          .sizeOverLifetime = {{0, 1}, {1, 0.2f}}};
}

// Splits the movement over two nodes: the inner one turns by 9 degrees a second, while the holder
// takes the scale, colour and alpha that the states set. A full turn ends where it began, so the
// loop shows no jump.
CanvasGroup& AddMagicCircle(Node& stage) {
  Node& holder = stage.AddChild("Circle");
  Node& circle = AddIcon(holder, "Runes", AtCenter(880, 880), "store/show/circle").node();
  circle.Add<Animator>().AddState("Turning", 40).Loop().Pose([&circle](float t) {
    circle.SetRotation(360 * t);
  });
  return holder.Add<CanvasGroup>();
}

void AddLargeCard(Show& show, Node& stage) {
  show.cardFrontPS = stage.AddChild("cardFrontPS").Add<ParticleSystem>(Sparkle());
  show.cardBackSprite = AddIcon(stage, "cardBackSprite", AtCenter(kCardSize.x, kCardSize.y));
  // Unpacked by position, so this depends on CardSprites returning blue, purple and gold in that
  // order.
  const auto [blue, purple, gold] = CardSprites("back");
  show.CardBackLow = blue;
  show.CardBackMid = purple;
  show.CardBackHigh = gold;

  // The words are a child of the stage and not of the card front, so they keep their size and
  // shape while the front is squeezed and enlarged in CardOpen.
  show.cardFront = stage.AddChild("cardFront");
  show.packageItemPanel =
      FillRewardCard(*show.cardFront, AddNode(stage, "Words", AtCenter(820, 170, 0, 430)));
  show.cardBackDustPS = stage.AddChild("cardBackDustPS").Add<ParticleSystem>(Dust());
  show.lightningPS = stage.AddChild("lightningPS").Add<ParticleSystem>(Lightning());
}

void AddList(Show& show, Node& screen) {
  const ScrollList list = AddScrollArea(screen, "scrollRect", AtCenter(kListWidth, kCellSize.y));
  show.scrollRect = list.view;
  auto& grid = list.content.Add<GridLayout>(kCellSize, kListColumns);
  // Lets the content's height follow its rows. PlaceList reads that height to decide how far the
  // list may grow.
  grid.fitHeight = true;
  show.CardGridsContainer = grid;
  show.CardGridTemplate = [](Node& cell) { cell.SetName("Cell"); };
  show.coverImg = AddImage(list.view.node(), "coverImg", Inset(), "", kClear).node();
}

void AddButtons(Show& show, Node& screen) {
  const TextButton skip = AddButton(screen, "SkipBtn", AtTopRight(24, 24, 200, 88), Hue::Plum);
  show.SkipBtn = skip.button;
  show.skipBtnText = skip.label;
  show.closeBtn =
      AddButton(screen, "closeBtn", AtCenter(400, 120, 0, 680), Hue::Green, "card_collect");
}

Stage AddStage(Show& show, Node& screen) {
  AddTwinkles(AddNightSky(screen, 1).node(), "Stars", AtCenter(940, 1600));
  Node& stage = AddNode(screen, "Stage", AtCenter(0, 0, 0, kStageDrop));
  CanvasGroup& circle = AddMagicCircle(stage);
  auto& aura = AddRays(stage, "Aura", AtCenter(1300, 1300), kWhite).Add<CanvasGroup>();
  Image& ring = AddIcon(stage, "Ring", AtCenter(600, 600), "ui/effects/ring");
  AddLargeCard(show, stage);
  Label& hint = AddTapHint(stage, 610);

  AddList(show, screen);
  Label& heading = AddRibbon(screen, "Heading", AtCenter(680, 116), "card_summary_title");
  ParticleSystem& confetti = AddConfetti(screen, "Confetti", AtCenter(0, 0, 0, -200));
  show.cardUI = AddNode(screen, "cardUI");
  Image& flash = AddImage(screen, "Flash", Inset(), "");
  // The flash covers the whole screen and stays there at alpha 0 between cards, so as a raycast
  // target it would take the taps meant for what lies beneath.
  flash.raycastTarget = false;
  AddButtons(show, screen);
  // The order must match the members of Stage. Circle and aura have the same type, as do ring and
  // flash, so swapping them would still compile. AddRibbon returns the label, and its parent is
  // stored so that the whole ribbon can be hidden and scaled.
  return {show, screen.Add<CanvasGroup>(), circle,  aura, ring, flash,
          hint, *heading.node().Parent(),  confetti};
}

// At 0 the list is a tray of one row under the stage; at 1 it has the screen to itself.
void PlaceList(const Stage& stage, float t) {
  const ScrollView& list = *stage.show.scrollRect;
  // An empty list still gets the height of one row, 368, and from four rows up the height stops at
  // 1177.6 and the rest is scrolled.
  const float fullHeight = std::clamp(list.content->Size().y, kCellSize.y, kTallestList);
  // With two rows the full height is 736, so halfway, at t = 0.5, the list is 552 high and its
  // middle is 290 below the screen's.
  PutInBox(list.node(), AtCenter(kListWidth, Lerp(kCellSize.y, fullHeight, t), 0,
                                 Lerp(kTrayDrop, kSummaryDrop, t)));
  stage.ribbon.SetActive(t > 0);
  stage.ribbon.SetScale(t);
  // Local positions count upwards and box offsets downwards, hence the minus. With two rows the
  // ribbon sits at 368 + 10 + 84 = 462 above the middle. It uses the final height, so it grows in
  // place while the list is still moving.
  stage.ribbon.SetLocalPosition({0, fullHeight / 2 - kSummaryDrop + 84});
}

// Runs on entering Idle and undoes what the last show left behind, such as the list spread over
// the screen and the faded circle. The circle gets alpha 0.3 here, which LightForItem keeps and
// CardSummary fades from.
void ClearStage(const Stage& stage) {
  stage.Back().SetActive(false);
  stage.show.cardFront->SetActive(false);
  stage.show.HideCardDesc();
  stage.hint.SetActive(false);
  stage.circle.color = kLilac.WithAlpha(0.3f);
  stage.aura.SetAlpha(0);
  stage.ring.SetAlpha(0);
  stage.flash.SetAlpha(0);
  PlaceList(stage, 0);
}

void LightForItem(const Stage& stage) {
  const store::PackageItem& item = stage.show.GetCurPackageItem();
  const bool isDiamonds = item.type == store::PackageItem::PackageItemType::Gem;
  // A card takes its light from its quality, used as an index: 0 is sky blue, 1 purple and 2 gold.
  // A quality beyond the array makes at() throw, so a new quality needs a new light. Without a
  // card, gems are sky blue and anything else is gold.
  const Color light = item.card    ? kRarityLights.at(static_cast<int>(item.card->quality))
                      : isDiamonds ? kSky
                                   : kGold;
  stage.circle.color = light.WithAlpha(stage.circle.Alpha());
  // Aura and ring get the new hue but start unseen, since the poses of the later states bring up
  // their alpha. The circle above keeps its alpha, as it stays visible from card to card.
  stage.aura.color = stage.ring.color = light.WithAlpha(0);
  // The colours have to be in place before the particles start. CardInit does this, one state
  // ahead of the dust in CardBackShow.
  stage.show.cardFrontPS->settings.colors = {light, kCream};
  stage.show.cardBackDustPS->settings.colors = {light, kCream};
}

void AddOpeningStates(Animator& animator, const Stage& stage) {
  Show* show = &stage.show;
  animator.AddState("Idle").OnEnter({show, [stage] { ClearStage(stage); }}).Pose([stage](float) {
    stage.everything.SetAlpha(0);
  });
  animator.AddState("Intro", 0.35f).Pose([stage](float t) {
    // Fades in over the first half of the state, so the screen is opaque after 0.175 seconds while
    // the circle is still growing.
    stage.everything.SetAlpha(Clamp01(2 * t));
    stage.circle.node().SetScale(Eased(Ease::OutBack, t));
  });
  animator.AddState("CardInit").OnEnter({show, &Show::SetAnimatorCardType}).OnEnter({show, [stage] {
                                                                                       LightForItem(
                                                                                           stage);
                                                                                     }});

  animator.AddTransition("Idle", "Intro").OnTrigger(Show::kInit);
  animator.AddTransition("Intro", "CardInit").AtEnd();
  // The conditional way out is listed ahead of the unconditional one below, which would otherwise
  // compete with it for the items that skip the back.
  animator.AddTransition("CardInit", "CardOpen").If(Show::kIsGem);
  animator.AddTransition("CardInit", "CardBackShow");
}

void AddFaceDownStates(Animator& animator, const Stage& stage) {
  Show* show = &stage.show;
  // Capturing this reference by reference binds the poses to the node itself and not to the local
  // name, so they stay valid after the function returns.
  Node& back = stage.Back();
  animator.AddState("CardBackShow", 0.4f)
      .OnEnter({show, &Show::SetBackSprite})
      .OnEnter({show, &Show::PlayBackDustPS})
      .OnEnter({show, &Show::ClearClick})
      .Pose([&back](float t) {
        back.SetActive(true);
        // Grows from nothing, shoots a little past 1.75 and settles there, while the turn runs
        // from -200 degrees to 0. The card thus lands upright for Hover.
        back.SetScale(kLargeScale * Eased(Ease::OutBack, t));
        back.SetRotation(-200 * (1 - Eased(Ease::OutCubic, t)));
      });
  animator.AddState("Hover", 0.45f).Pose([&back](float t) {
    // Half a sine wave lifts the card by 14 and sets it down again, so Hover hands it over at its
    // resting place.
    back.SetLocalPosition({0, 14 * std::sin(kPi * t)});
  });
  animator.AddState("Lightning", 0.65f)
      .OnEnter({show, &Show::PlayFirstLightningPS})
      .OnEnter({show, &Show::PlaySfxLightning})
      .Pose([stage, &back](float t) {
        // The shaking grows with t to 12 sideways and 4 degrees of tilt. Over the state the sines
        // make 11 and 7 whole swings, so at t = 1 both are back at 0 and the flip starts from a
        // straight card.
        back.SetLocalPosition({12 * t * std::sin(22 * kPi * t), 0});
        back.SetRotation(4 * t * std::sin(14 * kPi * t));
        stage.aura.SetAlpha(0.5f * t);
      });
  animator.AddState("FlipCardBack", 0.12f)
      .OnEnter({show, &Show::SetCardData})
      .OnEnter({show, &Show::StopFirstLightningPS})
      .OnEnter({show, &Show::StopBackDustPS})
      .Pose([&back](float t) {
        // Relies on a last pose at t = 1 to hide the back. By then its width is 0 and its height
        // 1.1 times normal, which is where CardOpen starts the front, so the two states look like
        // one turn.
        back.SetActive(t < 1);
        back.SetScale(Vec2{1 - t, 1 + 0.1f * t} * kLargeScale);
      });

  animator.AddTransition("CardBackShow", "Hover").AtEnd();
  // A tap just cuts the hover short. Without one the state runs out after 0.45 seconds and leads
  // to the same place.
  animator.AddTransition("Hover", "Lightning").OnTrigger(Show::kClick);
  animator.AddTransition("Hover", "Lightning").AtEnd();
  animator.AddTransition("Lightning", "FlipCardBack").AtEnd();
  animator.AddTransition("FlipCardBack", "CardOpen").AtEnd();
}

void AddFaceUpStates(Animator& animator, const Stage& stage) {
  Show* show = &stage.show;
  animator.AddState("CardOpen", 0.5f)
      .OnEnter({show, &Show::OnCardOpen})
      .OnEnter({show, &Show::ClearClick})
      .OnExit({show, &Show::ShowCardProgressAnimation})
      .Pose([stage](float t) {
        // The doubled time makes the turn last half the state, 0.25 seconds. It needs Eased to
        // hold its end value for inputs above 1, because 2 * t goes up to 2.
        const float turned = Eased(Ease::OutBack, 2 * t);
        stage.show.cardFront->SetScale(Vec2{turned, Lerp(1.1f, 1, t)} * kLargeScale);
        // Skipping would make a strobe of it.
        stage.flash.SetAlpha(stage.show.isSkip() ? 0 : 0.55f * (1 - Clamp01(2.5f * t)));
        stage.aura.SetAlpha(Lerp(1, 0.7f, t));
        stage.ring.SetAlpha(1 - t);
        // The ring is 600 across, so it spreads from 360 to 1560 while it fades out.
        stage.ring.node().SetScale(Lerp(0.6f, 2.6f, Eased(Ease::OutCubic, t)));
      });
  // Has no pose and no length. It keeps the opened card as CardOpen left it, while the progress
  // animation started on that state's exit runs, until kCardFrontToClick arrives.
  animator.AddState("Filling");
  animator.AddState("Waiting", 1.6f)
      .Loop()
      .OnExit({show, [stage] { stage.hint.SetActive(false); }})
      .Pose([stage](float t) {
        stage.hint.SetActive(true);
        // Swings between full alpha and 0.5. The cosine is 1 at both ends of the 1.6 seconds, so
        // the loop has no jump. The hint is switched on in the pose, so the exit handler has to
        // switch it off.
        stage.hint.SetAlpha(0.75f + 0.25f * std::cos(2 * kPi * t));
      });
  animator.AddState("MoveCardToList", 0.3f)
      .OnEnter({show, &Show::StopCardFrontPS})
      .OnEnter({show, &Show::MoveCardToList})
      .Pose([stage](float t) { stage.aura.SetAlpha(0.7f * (1 - t)); });
  animator.AddState("CardSummary", 0.4f)
      .OnEnter({show, [stage] { stage.confetti.Play(); }})
      .Pose([stage](float t) {
        // A trigger can end MoveCardToList before its fade is finished, so the aura is put out
        // here as well.
        stage.aura.SetAlpha(0);
        stage.circle.SetAlpha(0.3f * (1 - t));
        PlaceList(stage, Eased(Ease::OutCubic, t));
        // Repeated with each pose because the list's height is changing, which would otherwise
        // shift the rows on show.
        stage.show.ScrollToTop();
      });

  animator.AddTransition("CardOpen", "Filling").AtEnd();
  animator.AddTransition("Filling", "Waiting").OnTrigger(Show::kCardFrontToClick);
  animator.AddTransition("Waiting", "MoveCardToList").OnTrigger(Show::kClick);
  // Closes the loop: while items remain the show returns to CardInit, which sets up the light for
  // the next one, and kFinish leads out of it to the summary.
  animator.AddTransition("MoveCardToList", "CardInit").OnTrigger(Show::kCardHasMovedToList);
  animator.AddTransition("MoveCardToList", "CardSummary").OnTrigger(Show::kFinish);
}

}  // namespace

void BuildCardShow(GameScene& scene) {
  auto& show = AddNode(scene.Canvas(Layer::Shows), "OpenCardController").Add<Show>();
  Node& screen = AddNode(show.node(), "canvas");
  show.canvas = screen.Add<Canvas>();
  show.animator = screen.Add<Animator>();
  show.secondsPer100Percents = 0.6f;

  // The stage comes before the states because their poses capture its nodes.
  const Stage stage = AddStage(show, screen);
  AddOpeningStates(*show.animator, stage);
  AddFaceDownStates(*show.animator, stage);
  AddFaceUpStates(*show.animator, stage);
}

}  // namespace scenes
