/*
 * Turns a script's words into touches, keys, text and wheel turns, and lets the game run on.
 * Places arrive as node paths or percentages and leave as screen pixels with y upward. Keys, text
 * and the wheel are fed to the engine's input and followed by one frame, so that the game has had
 * a turn before the next verb. `look` goes round the input and moves the camera itself.
 */
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/text/number_format.h"
#include "playtest/monkey.h"
#include "playtest/playthrough.h"
#include "playtest/sight.h"
#include "playtest/verbs.h"

namespace playtest {
using namespace engine;

namespace {

constexpr double kDragSeconds = 0.4;
// Also the unit in which TapUntil counts its time.
constexpr double kPauseBetweenTapsSeconds = 0.25;

Vec2 ReadVec(const Words& words, std::size_t first) {
  return {static_cast<float>(words.Number(first)), static_cast<float>(words.Number(first + 1))};
}

// Scripts give places in percent of the screen from its upper left corner, as in a picture.
Vec2 PercentToPixels(Vec2 percent) { return Vec2{percent.x, -percent.y} * ScreenSize() / 100; }
// On a 564x960 screen, "10 20" becomes x = 56.4 and y = 960 - 192 = 768.
Vec2 ScreenPoint(Vec2 percent) { return Vec2{0, ScreenSize().y} + PercentToPixels(percent); }

// "screen" is a reserved word here and is never looked up as a node.
Vec2 MiddleOf(Playthrough& play, const std::string& path) {
  return path == "screen" ? ScreenSize() / 2 : AimAt(play.Shown(path));
}

void PressKey(Playthrough& play, Key key) {
  Input::FeedKey(key);
  play.game.Step();
}

void Tap(Playthrough& play, const Words& words) {
  // Reach is asked before each tap, since the tap before may have moved or covered the node.
  for (int tap = 0; tap < words.NumberOr(1, 1); ++tap) play.Press(play.Reach(words[0]), 0);
}

void TapUntil(Playthrough& play, const Words& words) {
  // Time is counted in pauses, not read from a clock: 30 seconds at 0.25 make at most 120 rounds,
  // and time spent on presses is not counted. The goal is looked for first, so one that is already
  // visible costs no tap.
  for (double waited = 0; waited < words.NumberOr(2, 30); waited += kPauseBetweenTapsSeconds) {
    if (FindShown(words[1])) return;
    const Node* node = FindShown(words[0]);
    // A missing or covered node is no failure here, unlike in Tap: the round just passes without a
    // press.
    if (const auto point = node ? TouchPoint(*node) : std::nullopt) play.Press(*point, 0);
    play.game.Wait(kPauseBetweenTapsSeconds);
  }
  // One last look after the final pause, with no further waiting, which fails the verb if the goal
  // is still not visible.
  play.Shown(words[1], 0);
}

void Drag(Playthrough& play, const Words& words) {
  const Vec2 from = MiddleOf(play, words[0]);
  // The distance is an offset, hence PercentToPixels and not ScreenPoint: "drag screen 0 50" on
  // 564x960 goes from (282, 480) to (282, 0).
  play.Drag(from, from + PercentToPixels(ReadVec(words, 1)), words.NumberOr(3, kDragSeconds));
}

void Wheel(Playthrough& play, const Words& words) {
  Input::FeedWheel(MiddleOf(play, words[0]), static_cast<float>(words.Number(1)));
  play.game.Step();
}

void Type(Playthrough& play, const Words& words) {
  Input::FeedText(words[0]);
  play.game.Step();
}

void Look(Playthrough& play, const Words& words) {
  // Tells "look X Y [SIZE]" from "look NODE [SIZE]": at least two words, the first a number. The
  // size is then word 2 for a point and word 1 for a node.
  const bool atPoint = words.Count() > 1 && foundation::ParseDouble(words[0]);
  const Vec2 target =
      atPoint ? ReadVec(words, 0) : Camera::Main()->ScreenToWorld(AimAt(play.Shown(words[0])));
  const auto camera = foundation::CameraController::Instance();
  // Without a SIZE the current one stays. Controller and camera each hold a size, and both are set
  // so that they agree.
  camera->curSize = static_cast<float>(words.NumberOr(atPoint ? 2 : 1, camera->curSize));
  camera->mainCamera->orthographicSize = camera->curSize;
  // Otherwise a glide that is under way would carry the camera off again.
  camera->StopFollow();
  camera->MoveTo(target.x, target.y);
  // Puts the camera there at once, at the position that GetMoveLimitPositon returns and not at the
  // raw target.
  camera->mainCamera->node().SetPosition(camera->GetMoveLimitPositon(target));
  play.game.Step();
}

constexpr Verb kVerbs[] = {
    {"tap NODE [TIMES]", "tap it where it is on the screen; fails if it is covered", Tap},
    {"tapat X Y", "tap a place, in percent of the screen from its upper left",
     [](Playthrough& play, const Words& words) { play.Press(ScreenPoint(ReadVec(words, 0)), 0); }},
    {"tapuntil NODE GOAL [SECONDS]", "tap it whenever it can be, until GOAL is visible", TapUntil},
    {"hold NODE SECONDS", "press it for so long",
     [](Playthrough& play, const Words& words) {
       play.Press(play.Reach(words[0]), words.Number(1));
     }},
    {"drag NODE DX DY [SECONDS]", "from its middle (or \"screen\"), in percent right and down",
     Drag},
    {"wheel NODE NOTCHES", "turn the wheel over it (or \"screen\")", Wheel},
    {"type TEXT", "type into the field that has the keyboard", Type},
    {"enter", "the enter key", [](Playthrough& play, const Words&) { PressKey(play, Key::Enter); }},
    {"space", "the space key", [](Playthrough& play, const Words&) { PressKey(play, Key::Space); }},
    {"back", "the back key", [](Playthrough& play, const Words&) { PressKey(play, Key::Back); }},
    {"look NODE|X [Y] [SIZE]", "put the camera on a thing or a point of the campus", Look},
    {"wait SECONDS", "let the game run",
     [](Playthrough& play, const Words& words) { play.game.Wait(words.Number(0)); }},
    {"monkey ACTIONS", "play at random, as the seed decides, and end on the campus",
     [](Playthrough& play, const Words& words) { Monkey(play).Run(std::lround(words.Number(0))); }},
    {"away SECONDS", "to the background, so long on the clock, and back",
     [](Playthrough& play, const Words& words) { play.game.Away(words.Number(0)); }},
};

}  // namespace

std::span<const Verb> PlayerVerbs() { return kVerbs; }

}  // namespace playtest
