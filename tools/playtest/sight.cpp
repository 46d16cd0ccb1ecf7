/*
 * Answers what a player could see and touch. Paths are resolved by walking the node trees by name,
 * and a node's aim is the middle of its hit box on the screen or, without one, of its own
 * rectangle. Whether a touch there arrives is left to the input's own hit test, so covering nodes
 * are taken into account. FindMisfits applies the same idea of what is shown to look for labels
 * and buttons that do not suit the screen. Nothing here steps the game, so the answers hold for
 * the current frame.
 */
#include "playtest/sight.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/app.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/camera.h"
#include "engine/world/hit_box.h"
#include "foundation/text/number_format.h"
#include "playtest/script.h"
#include "scenes/kit/theme.h"

namespace playtest {
using namespace engine;

namespace {

// A building is tried at this many points across and down, as another may stand in front of it.
constexpr int kProbesPerSide = 7;
constexpr float kEdgeTolerancePixels = 1;

// Goes depth first, parents before children, and continues below a match, so the order is that of
// the tree. A switched-off node ends its branch, but one that is active and merely not shown is
// still searched.
void Collect(const Node& parent, std::string_view name, bool shownOnly, std::vector<Node*>& found) {
  for (Node* child : parent.Children()) {
    if (shownOnly && !child->ActiveInHierarchy()) continue;
    if (child->Name() == name && (!shownOnly || IsShown(*child))) found.push_back(child);
    Collect(*child, name, shownOnly, found);
  }
}

std::vector<Node*> Descend(const std::vector<Node*>& parents, std::string_view step,
                           bool shownOnly) {
  // A step without a closing bracket keeps npos here, and then `substr(0, npos)` is the whole
  // name.
  const std::size_t bracket = step.ends_with(']') ? step.rfind('[') : std::string_view::npos;
  std::vector<Node*> found;
  for (const Node* parent : parents) Collect(*parent, step.substr(0, bracket), shownOnly, found);
  if (bracket == std::string_view::npos) return found;

  // For `Item[12]` the bracket is at 4 and the size is 8, so this reads 2 characters from 5 on:
  // "12".
  const auto place = foundation::ParseInt64(step.substr(bracket + 1, step.size() - bracket - 2));
  if (!place || *place < 1) throw ScriptError(fmt::format("{} counts from 1", step));
  // The place counts through the matches of all parents together. One past the end is an empty
  // result, not an error, so a caller can wait for it to appear.
  if (*place > std::ssize(found)) return {};
  return {found[*place - 1]};
}

// A step matches at any depth, so `Panel/Close` also finds a Close several levels below Panel. Of
// several matches the first is taken, and the scene comes before the persistent nodes.
Node* Find(std::string_view path, bool shownOnly) {
  std::vector<Node*> nodes = {&Scenes::Root(), &Scenes::Persistent()};
  for (std::size_t begin = 0; begin <= path.size();) {
    const std::size_t end = std::min(path.find('/', begin), path.size());
    nodes = Descend(nodes, path.substr(begin, end - begin), shownOnly);
    begin = end + 1;
  }
  return nodes.empty() ? nullptr : nodes.front();
}

std::optional<Rect> HitRectOf(const Node& node) {
  // Without a main camera there is no way from the world to the screen, and AimAt falls back on
  // the node's own rectangle.
  if (!Camera::Main()) return std::nullopt;
  for (const HitBox* box : node.GetAllInChildren<HitBox>()) {
    if (box->IsActiveAndEnabled()) {
      return Camera::Main()->WorldToScreenMap().Bounds(box->WorldRect());
    }
  }
  return std::nullopt;
}

bool Reaches(Vec2 point, const Node& node) {
  if (!Rect{{}, ScreenSize()}.Contains(point)) return false;
  const Node* hit = Input::NodeAt(point);
  if (!hit) return false;
  // A label is touched through the button or the building that it is on.
  const bool carriesIt = node.IsUnder(*hit) && (hit->Get<Button>() || hit->Get<HitBox>());
  // A hit on a child counts as well, since it lies on the node.
  return hit == &node || hit->IsUnder(node) || carriesIt;
}

bool FitsAtSize(const Label& label, float smallestText) {
  TextStyle style = label.style;
  if (style.minSize > 0) {
    // Raises the lower limit for shrinking, but never above the full size. With a limit of 10 and
    // a smallest text of 16, a label of size 30 may shrink to 16, and one of size 14 not at all. A
    // smallest text of 0 changes nothing.
    style.minSize = std::min(std::max(style.minSize, smallestText), style.size);
  }
  TextLayout layout;
  layout.Set(label.Text(), style, label.node().Size());
  return !layout.Overflows();
}

void CheckLabel(const Label& label, float smallestText, std::vector<std::string>& misfits) {
  const std::string text = label.PlainText();
  const char* fault = nullptr;
  // The first fault found is the one reported. Overflow is asked before the size, so "too small"
  // means a text that fits, but only by shrinking too far. Labels without a width skip both of
  // these tests.
  if (text.find("MissTrans") != std::string::npos) {
    fault = "is not translated";
  } else if (!CanDrawText(text)) {
    fault = "has a character that no font draws";
  } else if (label.node().Size().x > 0 && label.Overflows()) {
    fault = "does not fit";
  } else if (label.node().Size().x > 0 && !FitsAtSize(label, smallestText)) {
    fault = "is too small to read";
  }
  if (fault) misfits.push_back(fmt::format("{} \"{}\" {}", label.node().Path(), text, fault));
}

void CheckButton(const Node& button, std::vector<std::string>& misfits) {
  const Vec2 size = button.Size();
  if (std::min(size.x, size.y) < scenes::kSmallestTap) {
    misfits.push_back(fmt::format("{} is only {} x {}", button.Path(), size.x, size.y));
  }
  const Vec2 slack{kEdgeTolerancePixels, kEdgeTolerancePixels};
  const Rect screen{-slack, ScreenSize() + slack};
  const Rect place = ScreenRectOf(button);
  // Inside a scroll view a button may lie beyond the edge, because scrolling brings it in.
  if (!button.GetInParent<ScrollView>() &&
      !(screen.Contains(place.min) && screen.Contains(place.max))) {
    misfits.push_back(button.Path() + " sticks out of the screen");
  }
}

}  // namespace

Node* FindShown(std::string_view path) { return Find(path, true); }
bool Exists(std::string_view path) { return Find(path, false) != nullptr; }

std::optional<std::string> TextOf(const Node& node) {
  for (const Label* label : node.GetAllInChildren<Label>()) {
    // Takes the first label that is shown. A shown label with no text gives an empty string, which
    // is different from having no label.
    if (IsShown(label->node())) return label->PlainText();
  }
  return std::nullopt;
}

Vec2 AimAt(const Node& node) { return HitRectOf(node).value_or(ScreenRectOf(node)).Center(); }

std::optional<Vec2> TouchPoint(const Node& node) {
  if (const Vec2 middle = AimAt(node); Reaches(middle, node)) return middle;
  const std::optional<Rect> box = HitRectOf(node);
  // Without a hit box the loop does not run, so an interface node has just its middle to offer.
  for (int probe = 0; box && probe < kProbesPerSide * kProbesPerSide; ++probe) {
    const int column = probe % kProbesPerSide;
    const int row = probe / kProbesPerSide;
    // Aims at the middle of each cell, not at its edges: in a box 70 pixels wide the columns lie
    // at 5, 15 and so on up to 65.
    const Vec2 point = box->min + box->Size() * Vec2{column + 0.5f, row + 0.5f} / kProbesPerSide;
    if (Reaches(point, node)) return point;
  }
  return std::nullopt;
}

void PrintTree(std::ostream& out, const Node& root, int depth) {
  for (const Node* child : root.Children()) {
    // Leaves out everything below a hidden node too, unlike the search by path.
    if (!IsShown(*child)) continue;
    out << std::string(2 * static_cast<std::size_t>(depth), ' ') << child->Name();
    if (const auto* label = child->Get<Label>()) out << " \"" << label->PlainText() << '"';
    out << '\n';
    PrintTree(out, *child, depth + 1);
  }
}

std::vector<std::string> FindMisfits(const Node& root, float smallestText) {
  std::vector<std::string> misfits;
  for (const Label* label : root.GetAllInChildren<Label>()) {
    if (IsShown(label->node())) CheckLabel(*label, smallestText, misfits);
  }
  for (const Button* button : root.GetAllInChildren<Button>()) {
    if (IsShown(button->node())) CheckButton(button->node(), misfits);
  }
  return misfits;
}

}  // namespace playtest
