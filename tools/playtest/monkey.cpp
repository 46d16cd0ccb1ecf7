/*
 * Plays by chance: a weighted draw picks an action, up to five frames pass, and the state of the
 * game is checked. At longer intervals the frame is drawn and the campus has to become reachable
 * again. Buttons come from a fresh walk over the interface, followed by a hit test, because the
 * last action may have changed everything. Choices draw on one random stream, so an added or
 * reordered draw changes the whole run that a seed gives. Actions note what they do before they do
 * it, and Run adds those notes to a failure.
 */
#include "playtest/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>

#include "campus/areas/shop_base.h"
#include "campus/wallet/wallet.h"
#include "engine/app.h"
#include "engine/core/self_check.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/world/hit_box.h"
#include "foundation/camera/camera_controller.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;
using campus::Wallet;
using foundation::CameraController;

namespace {

constexpr double kFrameSeconds = 1.0 / 15;
constexpr int kMostFramesBetweenActions = 5;
constexpr long kActionsPerDrawing = 25;
constexpr long kActionsPerWayOut = 250;
// Long enough to sit through the whole opening.
constexpr int kTriesForWayOut = 600;
// With 600 tries this gives the game at least 300 seconds of its own time.
constexpr double kSecondsBetweenTries = 0.5;
constexpr std::size_t kDeedsRemembered = 30;

// Borrowed pointers into the live scene. They hold until the game next steps, so a survey is taken
// anew for each use.
struct Shown {
  std::vector<Node*> buttons;
  std::vector<const Label*> labels;
};

// Skips what is switched off, which is most of the interface at any moment.
void Survey(Node& node, Shown& shown) {
  if (!node.ActiveInHierarchy()) return;
  for (const auto& component : node.Components()) {
    const UiElement* element = component->AsUiElement();
    // Leaves out the children as well as the node itself, since this returns before the walk goes
    // down.
    if (element && element->HidesWhenDisabled() && !element->Enabled()) return;
  }
  if (node.Get<PointerHandler>()) shown.buttons.push_back(&node);
  if (const auto* label = node.Get<Label>()) shown.labels.push_back(label);
  for (int i = 0; i < node.ChildCount(); ++i) Survey(node.Child(i), shown);
}

// Of the scene, only the top nodes with a canvas are walked. Buildings are not found here;
// TapBuilding looks for their hit boxes.
Shown SurveyInterface() {
  Shown shown;
  Survey(Scenes::Persistent(), shown);
  for (Node* top : Scenes::Root().Children()) {
    if (top->Get<Canvas>()) Survey(*top, shown);
  }
  return shown;
}

// Matches any part of the name, with regard to case, so a name like "CloseBtn" counts.
bool LeadsOut(const Node& button) {
  static constexpr std::array kWords{"Close", "close", "Clost", "Cancel", "NoExit", "Skip"};
  return std::ranges::any_of(
      kWords, [&](const char* word) { return button.Name().find(word) != std::string::npos; });
}

bool IsCameraFree() {
  const CameraController* camera = CameraController::Instance();
  return camera && camera->ObeysThePlayer();
}

// The main screen takes taps and the camera obeys the player.
bool IsFreeToPlay() {
  const Node* button = FindShown("MainPanel/AttributeBtn");
  // An open panel over the button leaves it without a touch point, so this is false while
  // something covers it.
  return IsCameraFree() && button && TouchPoint(*button);
}

}  // namespace

Monkey::Monkey(Playthrough& play) : play_(play), game_(play.game), random_(game_.options.seed) {}

void Monkey::Run(long actions) {
  // The coarser frame holds for the monkey's run alone; `restore` puts the old length back on both
  // ways out.
  const double frameSeconds = std::exchange(game_.options.frameSeconds, kFrameSeconds);
  const std::function<void()> afterFrame = game_.afterFrame;
  // Where the build checks the world's cull in every drawing, every frame is drawn.
  if constexpr (kSelfChecking) {
    game_.afterFrame = [this] {
      if (game_.IsRunning()) game_.app().Draw(drawing_);
    };
  }
  // Also after a failure: the game may run on without the monkey.
  const auto restore = [&] {
    game_.options.frameSeconds = frameSeconds;
    game_.afterFrame = afterFrame;
  };
  long done = 0;
  try {
    while (done < actions) {
      Act();
      game_.Wait(random_.Range(0, kMostFramesBetweenActions + 1) * kFrameSeconds);
      Check();
      // The count goes up only after the check, so a failure during the very first action is
      // reported as action 0. One in FindWayOut already includes the action before it.
      if (++done % kActionsPerDrawing == 0) game_.app().Draw(drawing_);
      if (done % kActionsPerWayOut == 0 || done == actions) FindWayOut();
    }
  } catch (const std::exception& error) {
    restore();
    throw ScriptError(fmt::format("{}\n  at action {} of seed {}, after:\n    {}", error.what(),
                                  done, game_.options.seed, fmt::join(lastDeeds_, "\n    ")));
  }
  restore();
}

void Monkey::Act() {
  struct Habit {
    int perThousand;
    void (Monkey::*act)();
  };
  static constexpr Habit kHabits[] = {
      {590, &Monkey::TapButton},  {40, &Monkey::HoldButton},   {90, &Monkey::TapBuilding},
      {70, &Monkey::TapAnywhere}, {40, &Monkey::TapTwoAtOnce}, {60, &Monkey::Drag},
      {20, &Monkey::Wheel},       {15, &Monkey::Type},         {35, &Monkey::Back},
      {10, &Monkey::Resize},      {18, &Monkey::Idle},         {6, &Monkey::Leave},
      {1, &Monkey::Restart},      {1, &Monkey::Crash},         {4, &Monkey::Windfall}};
  // The weights add up to 1000, so some habit always takes the draw. A draw of 650 drops to 60
  // after the first, to 20 after the second and to -70 at the third, which is TapBuilding. A
  // changed weight has to be balanced by another.
  int draw = random_.Range(0, 1000);
  for (const Habit& habit : kHabits) {
    draw -= habit.perThousand;
    if (draw < 0) return (this->*habit.act)();
  }
}

void Monkey::TapButton() {
  if (const auto button = PickButton()) {
    Note("tap " + button->node->Path());
    play_.Press(button->point, 0);
  }
}

void Monkey::HoldButton() {
  if (const auto button = PickButton()) {
    Note("hold " + button->node->Path());
    play_.Press(button->point, random_.Range(0.2f, 2.0f));
  }
}

// Saves the many drags that it would take to come across one by chance.
void Monkey::TapBuilding() {
  if (!IsCameraFree()) return TapButton();
  std::vector<HitBox*> boxes = Scenes::Root().GetAllInChildren<HitBox>();
  std::erase_if(boxes, [](const HitBox* box) { return !box->IsActiveAndEnabled(); });
  const HitBox& box = *boxes.at(random_.Range(0, static_cast<int>(boxes.size())));
  CameraController& camera = *CameraController::Instance();
  // The camera moves before AimAt is asked, because the aim is the box seen through the camera.
  // The tap goes to the middle even when something stands in front, and then that takes it.
  camera.node().SetPosition(camera.GetMoveLimitPositon(box.WorldRect().Center()));
  Note("tap " + box.node().Path());
  play_.Press(AimAt(box.node()), 0);
}

void Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint();
  const Node* hit = Input::NodeAt(point);
  // The path is read before the press, which may destroy the node.
  Note("tap " + (hit ? hit->Path() : "the ground"));
  play_.Press(point, 0);
}

// Two buttons in one frame, or a pinch when there are none.
void Monkey::TapTwoAtOnce() {
  std::array<Vec2, 2> points;
  for (int finger = 0; finger < 2; ++finger) {
    const auto button = PickButton();
    Note("finger on " + (button ? button->node->Path() : "the ground"));
    points.at(finger) = button ? button->point : AnyPoint();
    // Both fingers go down before the one step, so the game sees them in the same frame.
    Input::FeedPointerDown(finger, points.at(finger));
  }
  game_.Step();
  // The first step may have ended the game, and then there is nobody to lift the fingers for.
  if (!game_.IsRunning()) return;
  for (int finger = 0; finger < 2; ++finger) Input::FeedPointerUp(finger, points.at(finger));
  game_.Step();
}

void Monkey::Drag() {
  Note("drag");
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  play_.Drag(from, to, random_.Range(0.1f, 0.5f));
}

void Monkey::Wheel() {
  Note("wheel");
  const Vec2 point = AnyPoint();
  // Only queues the input; the wait in Run, or a later step, lets the game take it up.
  Input::FeedWheel(point, random_.Range(-8.0f, 8.0f));
}

void Monkey::Type() {
  static constexpr std::array kTexts{"ada", "{0}", "<b>", "'; --", "../", "魔法", " "};
  Note("type");
  Input::FeedText(kTexts.at(random_.Range(0, static_cast<int>(kTexts.size()))));
  Input::FeedKey(random_.Value() < 0.5f ? Key::Enter : Key::Backspace);
}

void Monkey::Back() {
  Note("back");
  Input::FeedKey(Key::Back);
}

void Monkey::Resize() {
  const float height = std::round(random_.Range(480.0f, 1600.0f));
  // The width is between 9/21 and 3/4 of the height: a height of 1000 gives 429 to 750.
  const Vec2 size{std::round(height * random_.Range(9.0f / 21, 3.0f / 4)), height};
  Note(fmt::format("resize {}x{}", size.x, size.y));
  game_.options.screenSize = size;
  game_.app().SetScreenSize(size);
}

void Monkey::Idle() {
  Note("wait");
  game_.Wait(random_.Range(1.0f, 8.0f));
}

void Monkey::Leave() {
  Note("away");
  game_.Away(AnyAbsence());
}

void Monkey::Restart() {
  Note("restart");
  game_.Restart(AnyAbsence());
}

void Monkey::Crash() {
  Note("kill");
  game_.Kill();
  game_.clock().Advance(AnyAbsence());
  game_.Start();
}

// So that it gets to see the later classrooms and cities.
void Monkey::Windfall() {
  constexpr double kMinutesOfIncome = 3000;
  constexpr double kDiamonds = 300;
  Note("windfall");
  // Scales with what the shops earn, so it stays worth having as the campus grows: at 10 a minute
  // it is 30000.
  Wallet::AddMoney(campus::ShopBase::GetTotalShopsPerMinProfit() * kMinutesOfIncome, true);
  Wallet::AddDiamond(kDiamonds, true);
}

void Monkey::Check() {
  // Comes first, since an escaped error may be the cause of what the later checks would find.
  if (const auto errors = game_.Errors(); !errors.empty()) {
    throw ScriptError(EscapedError(errors.front()));
  }
  // It may have left through the exit dialog.
  if (!game_.IsRunning()) game_.Start();
  for (const double balance : {Wallet::Money(), Wallet::Diamond()}) {
    // NaN is not below zero, so the test for a finite number is what catches it.
    if (!std::isfinite(balance) || balance < 0) {
      throw ScriptError(fmt::format("a balance is {}", balance));
    }
  }
  for (const Label* label : SurveyInterface().labels) {
    if (label->Text().find("MissTrans") != std::string::npos) {
      throw ScriptError(label->node().Path() + " says " + label->Text());
    }
  }
}

void Monkey::FindWayOut() {
  const std::deque<std::string> deeds = lastDeeds_;
  for (int attempt = 0; attempt < kTriesForWayOut; ++attempt) {
    // A free screen is not enough: frozen counters or a stopped clock also mean that something is
    // still under way.
    if (IsFreeToPlay() && !Wallet::freeze() && Time::Scale() > 0) return;
    // Every few tries it takes any button, in case the way out is through one.
    const auto button = PickButton(attempt % 4 != 3);
    // When the screen is free but the counters or the clock are held, it only waits. A press then
    // could open something new.
    if (button && !IsFreeToPlay()) play_.Press(button->point, 0);
    game_.Wait(kSecondsBetweenTries);
    Check();
  }
  lastDeeds_ = deeds;
  const Node* middle = Input::NodeAt(ScreenSize() / 2);
  throw ScriptError(
      fmt::format("there is no way back to the campus; camera {}, counters {}, on top {}",
                  IsCameraFree() ? "free" : "held", Wallet::freeze() ? "frozen" : "live",
                  middle ? middle->Path() : "nothing"));
}

// Shuffles all the buttons, then takes the first that can be touched. That gives those within
// reach equal chances, with hit tests only until one succeeds. With `leaving`, the ones that lead
// out move to the front and keep their shuffled order, and the others remain as a fallback.
std::optional<Monkey::Touchable> Monkey::PickButton(bool leaving) {
  std::vector<Node*> buttons = SurveyInterface().buttons;
  for (int left = static_cast<int>(buttons.size()); left > 1; --left) {
    std::swap(buttons[left - 1], buttons[random_.Range(0, left)]);
  }
  if (leaving) {
    std::ranges::stable_partition(buttons, [](const Node* node) { return LeadsOut(*node); });
  }
  for (Node* button : buttons) {
    if (const auto point = TouchPoint(*button)) return Touchable{button, *point};
  }
  return std::nullopt;
}

Vec2 Monkey::AnyPoint() { return ScreenSize() * Vec2{random_.Value(), random_.Value()}; }

// From a second to three days, short ones as often as long ones.
double Monkey::AnyAbsence() { return std::pow(3 * 86400.0, random_.Value()); }

void Monkey::Note(std::string deed) {
  lastDeeds_.push_back(std::move(deed));
  if (lastDeeds_.size() > kDeedsRemembered) lastDeeds_.pop_front();
}

}  // namespace playtest
