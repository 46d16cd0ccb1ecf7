/*
 * Builds the quest panel and the small tracker on the main screen. BuildQuestPanels makes one
 * QuestPanel view that BuildGoal and BuildAdvice fill between them, the first with the goal,
 * progress and reward, the second with a picture and advice; both run before the view goes to the
 * hub. BuildTracker makes a separate view with its own registration, whose animator switches the
 * card between the unfinished and the finished look.
 */
#include <cmath>

#include "engine/animation/animator.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/widgets/button_press_component.h"
#include "rewards/quests/quest_panel_controller.h"
#include "rewards/quests/small_quest_panel_controller.h"
#include "scenes/game_scene.h"
#include "scenes/rewards/reward_builders.h"
#include "scenes/rewards/showcase.h"

namespace scenes {
namespace {

using namespace engine;
using rewards::QuestPanel;
using rewards::SmallQuestPanel;

// A quest's "desc_img" counts in this list.
constexpr const char* kGuidePictures[] = {
    "lessons/classrooms/room_1", "rewards/pictures/quick_teacher", "rewards/pictures/shop",
    "rewards/pictures/beds",     "world/transport/station",        "lessons/classrooms/room_2",
};
constexpr float kCheerSeconds = 0.9f;

void BuildGoal(QuestPanel& view) {
  view.panel1Obj = AddNode(view.node(), "panel1Obj");
  const PanelWindow window = AddWindow(*view.panel1Obj, 560, {.titleName = "PanelTitle"});
  view.PanelTitle = window.title;
  view.CloseBtn = window.close;

  Node& goal = AddRow(window.body, "Goal", AcrossTop(0, 280));
  AddFramedIcon(goal, "Icon", At(24, 24, 150, 150), "ui/icons/quest");
  view.QuestName =
      AddCaption(goal, "QuestName", At(198, 22, 550, 40), NoteText(26).Left(), "quest_goal");
  view.QuestDesc = AddLabel(goal, "QuestDesc", At(198, 62, 550, 116), InkText(38).Left().Wrapped());
  view.scrollbar = AddBar(goal, "scrollbar", AcrossBottom(26, 52, 24), Hue::Green);
  view.progress = AddLabel(view.scrollbar->node(), "progress", Inset(), OutlinedText(30));

  Node& reward = AddRow(window.body, "Reward", AtBottomLeft(0, 4, 400, 128), kLilac);
  view.RewardIcon = AddIcon(reward, "RewardIcon", AtLeft(22, 92, 92), "ui/icons/gem");
  AddCaption(reward, "Caption", At(130, 14, 250, 36), NoteText(26).Left(), "quest_reward");
  view.Diamond =
      AddLabel(reward, "Diamond", At(130, 48, 250, 64), InkText(48).Left().Colored(kPlum));
  view.coinSprite = Sprite("ui/icons/coin");
  view.diamondSprite = Sprite("ui/icons/gem");

  // The button is made without a title or an icon, so its price label serves as the title and is
  // renamed and resized for that.
  const HoldButton award = AddHoldButton(window.body, "GetAwardBtn", AtBottomRight(0, 4, 348, 128),
                                         {.icon = {}, .titled = false});
  view.GetAwardBtn = award.button;
  view.GetAwardPress = award.press;
  view.BtnTitle = award.price;
  view.BtnTitle->node().SetName("BtnTitle");
  view.BtnTitle->style.size = 42;
  view.DebugNextQuest = AddIconButton(window.frame, "DebugNextQuest", At(-8, -32, 88, 88),
                                      "ui/icons/arrow_right", Hue::Grey);
}

void BuildAdvice(QuestPanel& view) {
  Node& frame =
      AddImage(view.node(), "Part2", AtCenter(kWindowWidth, 420, 0, 296), "ui/frames/window")
          .node();
  view.Part2 = frame;
  // 420 less 34 above and 48 below leaves a body 338 high, the same height as the showcase.
  Node& body = AddNode(frame, "Body", Inset(34, 34, 34, 48));
  view.QuestDescImg = AddShowcase(body, AtLeft(0, 310, 338), kLightPlum, kGuidePictures[0]);
  PutInBox(view.QuestDescImg->node(), AtCenter(250, 250));
  // Order matters: a quest picks its picture by its place in this list, so a new one belongs at
  // the end, where it leaves the places of the others as they are.
  for (const char* picture : kGuidePictures) view.QuestDescImgs.emplace_back(picture);
  view.QuestDesc2 = AddLabel(body, "QuestDesc2", Inset(334, 0, 0, 124),
                             NoteText(29).Colored(kInk).Left().Wrapped());
  const TextButton go = AddButton(body, "GoBtn", AtBottomRight(0, 0, 438, 108), Hue::Blue);
  view.GoBtn = go;
  view.GoBtnTitle = go.label;
}

void BuildTracker(GameScene& scene) {
  auto& view = AddPanel<SmallQuestPanel>(scene.Canvas(Layer::Hud), "SmallQuestPanel");
  Node& card = AddNode(view.node(), "Card", At(140, 176, 520, 104));
  // Stops 116 short of the right edge, since GoBtn takes the last 114 there and needs its own
  // taps.
  view.Btn = AddTapArea(card, "Btn", Inset(0, 0, 116, 0));
  Image& glow = AddImage(card, "Glow", Inset(-6), "ui/frames/round", kGold);
  // Glow and Back are added after the tap area and cover it, so both are taken out of raycasts;
  // otherwise they could take the touches meant for Btn.
  glow.raycastTarget = false;
  AddImage(card, "Back", Inset(), "ui/frames/round", kInk).raycastTarget = false;
  view.Content =
      AddLabel(card, "Content", At(20, 6, 380, 60), InkText(25).Colored(kCream).Left().Wrapped());
  view.Content->style.lineSpacing = 0.85f;
  view.Status = AddLabel(card, "Status", At(20, 64, 380, 34), InkText(27).Left());
  view.yellow = kGold;
  view.green = kMint;
  view.GoBtn = AddButton(card, "GoBtn", AtRight(10, 104, 86), Hue::Blue, "quest_bt_go");
  Node& tick = AddIcon(card, "Done", AtBottomRight(124, 2, 44, 44), "ui/icons/tick").node();

  // One function poses both states, so each sets the glow, the tick and the scale afresh and
  // nothing is left over from the other. The states copy the function itself, a local, while its
  // references point at parts of the scene tree.
  const auto pose = [&card, &glow, &tick](bool done, float swell) {
    glow.SetActive(done);
    tick.SetActive(done);
    card.SetScale(1 + 0.035f * swell);
  };
  auto& animator = view.node().Add<Animator>();
  animator.AddState(SmallQuestPanel::kUnfinishState).Pose([pose](float) { pose(false, 0); });
  // The sine is 0 at both ends of the loop and 1 in the middle, so the card grows from 1 to 1.035
  // and back in 0.9 seconds without a jump.
  animator.AddState(SmallQuestPanel::kFinishState, kCheerSeconds).Loop().Pose([pose](float t) {
    pose(true, std::sin(kPi * t));
  });
  view.QuestAnimator = animator;
  scene.hub->AddView(view);
  scene.controllers->Add<rewards::SmallQuestPanelController>();
}

}  // namespace

void BuildQuestPanels(GameScene& scene) {
  auto& view = AddPanel<QuestPanel>(scene.Canvas(Layer::Panels), "QuestPanel");
  BuildGoal(view);
  BuildAdvice(view);
  scene.hub->AddView(view);
  scene.controllers->Add<rewards::QuestPanelController>();
  BuildTracker(scene);
}

}  // namespace scenes
