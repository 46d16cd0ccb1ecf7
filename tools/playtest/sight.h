// What a player can see of the running game, and where on the screen it can be touched.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/fwd.h"

namespace playtest {

// The first visible node on that path. "A/B" is a B anywhere below an A, and "B[2]" is the second
// visible B.
engine::Node* FindShown(std::string_view path);
// Whether there is such a node at all, visible or not.
bool Exists(std::string_view path);

// Of the node's own label, or else of the first visible one below it; without markup.
std::optional<std::string> TextOf(const engine::Node& node);

// The middle of an interface node, or of the hit box of a thing in the world. In screen pixels.
engine::Vec2 AimAt(const engine::Node& node);
// A screen point at which a pointer reaches the node; none when it is covered or off the screen.
std::optional<engine::Vec2> TouchPoint(const engine::Node& node);

// Lists the visible nodes below `root` with their texts.
void PrintTree(std::ostream& out, const engine::Node& root, int depth = 0);

// Visible texts that are untranslated or stick out of their boxes, and buttons that are too small
// or stick out of the screen. A text that has to shrink below `smallestText` sticks out too.
std::vector<std::string> FindMisfits(const engine::Node& root, float smallestText = 0);

}  // namespace playtest
