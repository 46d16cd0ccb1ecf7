/*
 * Turns the scenery document into themes, a coast and named groups of props, all read at once by
 * the constructor. ReadProp builds a prop from its members; two tables of words give the values
 * for its layer and its motion, while points and colours go through the layout's readers. Groups
 * and colours are later looked up by one Find, which throws a ConfigError with the kind and the
 * name that it missed.
 */
#include "scenes/campus/campus_scenery.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/state.h"
#include "foundation/config/config_value.h"
#include "foundation/config/text_asset.h"
#include "scenes/campus/campus_layout.h"
#include "scenes/campus/world_layers.h"

namespace scenes {
using namespace engine;
using foundation::ConfigValue;

namespace {

constexpr const char* kFile = "campus-scenery.json";

// The first entry is what a prop gets that names no layer, so "standing" has to stay in front.
constexpr std::pair<std::string_view, WorldLayer> kLayers[] = {
    {"standing", kStandingLayer}, {"kerb", kKerbLayer},       {"road", kRoadLayer},
    {"square", kSquareLayer},     {"floor", kFloorLayer},     {"rug", kRugLayer},
    {"wall", kWallLayer},         {"hanging", kHangingLayer}, {"air", kAirLayer}};

// "none" has to stay first for the same reason: a prop without a motion takes it.
constexpr std::pair<std::string_view, Motion> kMotions[] = {
    {"none", Motion::None},       {"float", Motion::Float},  {"rock", Motion::Rock},
    {"flicker", Motion::Flicker}, {"spin", Motion::Spin},    {"turn", Motion::Turn},
    {"haunt", Motion::Haunt},     {"paddle", Motion::Paddle}};

// A member that is left out means the first choice.
template <class T, std::size_t N>
T ReadChoice(const ConfigValue& parent, std::string_view member,
             const std::pair<std::string_view, T> (&choices)[N]) {
  if (!parent.Has(member)) return choices[0].second;
  const auto word = parent[member].As<std::string>();
  for (const auto& [name, choice] : choices) {
    if (name == word) return choice;
  }
  // There is no value to return at this point, so Fail must not come back.
  parent[member].Fail("is not a known word");
}

Rect ReadArea(const ConfigValue& value) {
  const auto edges = value.As<std::vector<float>>();
  if (edges.size() != 4) value.Fail("must be [west, south, east, north]");
  // [-4, 0, 4, 7.5] gives the corners (-4, 0) and (4, 7.5).
  return {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

Prop ReadProp(const ConfigValue& value) {
  Prop prop;
  prop.sprite = value["sprite"].As<std::string>();
  // The area wins: when it is given, "at" is not read at all.
  if (value.Has("area")) {
    prop.area = ReadArea(value["area"]);
  } else {
    prop.at = ReadPoints(value["at"]);
  }
  prop.tiled = value.Get("tiled", false);
  // Filled only when the member is there, so that a rim of 0 can be told from no setting.
  if (value.Has("opaqueWithin")) prop.opaqueWithin = value["opaqueWithin"].As<float>();
  prop.mirror = value.Get("mirror", false);
  prop.flip = value.Get("flip", false);
  prop.scale = value.Get("scale", prop.scale);
  prop.layer = ReadChoice(value, "layer", kLayers);
  if (value.Has("sortAt")) prop.sortAt = value["sortAt"].As<float>();
  prop.tint = value.Get<std::string>("tint");
  prop.roof = value.Get<std::string>("roof");
  prop.motion = ReadChoice(value, "motion", kMotions);
  // The fallbacks come from the fresh prop, so the defaults are kept in the struct alone: with
  // neither member given, the prop shows from level 1 without an upper end.
  prop.levels = {value.Get("from", prop.levels.from), value.Get("until", prop.levels.until)};
  return prop;
}

template <class Table>
const auto& Find(const Table& table, std::string_view kind, std::string_view name) {
  const auto found = table.find(name);
  if (found == table.end()) {
    throw foundation::ConfigError(kFile, "has no " + std::string(kind) + " " + std::string(name));
  }
  return found->second;
}

}  // namespace

Color Theme::ColorOf(std::string_view colorName) const { return Find(colors, "colour", colorName); }

CampusScenery::CampusScenery() {
  const foundation::Json document = foundation::TextAsset{kFile}.Parse();
  const ConfigValue scenery(kFile, document);

  for (const ConfigValue& entry : scenery["themes"].Items()) {
    Theme& theme = themes.emplace_back();
    theme.name = entry["name"].As<std::string>();
    theme.drift = entry["drift"].As<std::string>();
    // The common colours go in first and the theme's own are assigned over them, so a theme
    // replaces a common colour by naming it again, and ColorOf needs to search only one table.
    for (const ConfigValue& table : {scenery["colors"], entry["colors"]}) {
      for (const auto& [name, color] : table.Members()) theme.colors[name] = ReadColor(color);
    }
  }

  const ConfigValue edges = scenery["coast"];
  // Filled by position, so the order has to follow Coast's members: west, east, south, north. It
  // differs from the order of a prop's area.
  coast = {edges["west"].As<float>(), edges["east"].As<float>(), edges["south"].As<float>(),
           edges["north"].As<std::vector<float>>()};

  for (const auto& [name, group] : scenery["groups"].Members()) {
    // A group gets its entry with its first prop, so one with an empty list is not stored and
    // asking for it throws.
    for (const ConfigValue& prop : group.Items()) groups_[name].push_back(ReadProp(prop));
  }
}

const CampusScenery& CampusScenery::Instance() { return State<CampusScenery>(); }

const std::vector<Prop>& CampusScenery::Group(std::string_view name) const {
  return Find(groups_, "group", name);
}

}  // namespace scenes
