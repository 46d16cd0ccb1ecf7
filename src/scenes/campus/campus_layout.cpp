/*
 * Reads the layout document into plain structs of points, roads, rooms and sites. The constructor
 * of CampusLayout takes the members one after the other, and small readers nest inside each other:
 * a room plan is made of roads, chains, seats and posts, whose positions come down to ReadPoint.
 * Looking up a junction or a place by name goes through Find, which throws a ConfigError when the
 * name is missing, so a misspelt name can't pass as a position.
 */
#include "scenes/campus/campus_layout.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/state.h"
#include "foundation/config/config_value.h"
#include "foundation/config/text_asset.h"

namespace scenes {
using namespace engine;
using foundation::ConfigValue;

namespace {

constexpr const char* kFile = "campus-layout.json";

using NamedPoints = std::map<std::string, Vec2, std::less<>>;

NamedPoints ReadNamedPoints(const ConfigValue& table) {
  NamedPoints points;
  for (const auto& [name, point] : table.Members()) points.emplace(name, ReadPoint(point));
  return points;
}

// The maps compare with std::less<>, so a string_view is looked up without building a string; one
// is built only for the error.
Vec2 Find(const NamedPoints& points, std::string_view name) {
  const auto found = points.find(name);
  if (found == points.end()) {
    throw foundation::ConfigError(kFile, "has no point named " + std::string(name));
  }
  return found->second;
}

// A list that is left out is empty.
template <class Read>
auto ReadEach(const ConfigValue& parent, std::string_view member, Read read) {
  // The element type follows from what the reader returns: ReadChain gives a list of lists of
  // names, ReadSite a list of sites.
  std::vector<decltype(read(parent))> items;
  if (!parent.Has(member)) return items;
  for (const ConfigValue& item : parent[member].Items()) items.push_back(read(item));
  return items;
}

std::vector<std::string> ReadChain(const ConfigValue& chain) {
  return chain.As<std::vector<std::string>>();
}

RoadPlan ReadRoads(const ConfigValue& roads) {
  return {ReadNamedPoints(roads["junctions"]), ReadEach(roads, "links", ReadChain)};
}

RoomPlan::Post ReadPost(const ConfigValue& post) {
  return {post["point"].As<std::string>(), ReadPoint(post["at"])};
}

RoomPlan::Seat ReadSeat(const ConfigValue& seat) {
  return {seat["point"].As<std::string>(), seat["step"].As<int>()};
}

RoomPlan ReadPlan(const ConfigValue& plan) {
  // Seats, teachers and beds may each be left out, which lets one reader serve both a classroom
  // and a dormitory block.
  return {.roads = ReadRoads(plan["roads"]),
          .doors = ReadChain(plan["doors"]),
          .strolls = plan.Get<std::vector<std::string>>("strolls"),
          .seats = ReadEach(plan, "seats", ReadSeat),
          .teachers = ReadEach(plan, "teachers", ReadPost),
          .beds = ReadEach(plan, "beds", ReadPost)};
}

RoomSite ReadSite(const ConfigValue& site) {
  return {.subject = site.Get<std::string>("subject"),
          .color = ReadColor(site["color"]),
          .at = ReadPoint(site["at"]),
          .road = site["road"].As<std::string>()};
}

}  // namespace

Vec2 ReadPoint(const ConfigValue& value) {
  const auto numbers = value.As<std::vector<float>>();
  // The count is checked before the indexing, so [3] and [1, 2, 3] are both turned down.
  if (numbers.size() != 2) value.Fail("must be [x, y]");
  return {numbers[0], numbers[1]};
}

std::vector<Vec2> ReadPoints(const ConfigValue& list) {
  std::vector<Vec2> points;
  for (const ConfigValue& item : list.Items()) points.push_back(ReadPoint(item));
  return points;
}

Color ReadColor(const ConfigValue& value) {
  const auto text = value.As<std::string>();
  const char* end = text.data() + text.size();
  std::uint32_t rgb = 0;
  // The size is tested first, so a shorter text never reaches the parse. from_chars stops at the
  // first character that is no hex digit, so its pointer has to reach the end: "#12g456" stops at
  // the g and fails.
  if (text.size() != 7 || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
    value.Fail("must be a colour written #rrggbb");
  }
  return Color::Hex(rgb);
}

Vec2 RoadPlan::Junction(std::string_view name) const { return Find(junctions, name); }

CampusLayout::CampusLayout() {
  // The document lives only as long as this constructor; the members hold their own values.
  const foundation::Json document = foundation::TextAsset{kFile}.Parse();
  const ConfigValue layout(kFile, document);
  minX = layout["bounds"]["minX"].As<float>();
  maxX = layout["bounds"]["maxX"].As<float>();
  places_ = ReadNamedPoints(layout["places"]);
  roads = ReadRoads(layout["roads"]);
  pedestrianWalks = ReadEach(layout, "pedestrianWalks", ReadChain);
  queueSpacing = ReadPoint(layout["queue"]["spacing"]);
  shops = ReadPoints(layout["shops"]);
  gates = ReadPoints(layout["gates"]);
  dormitoryBlocks = ReadEach(layout, "dormitoryBlocks", ReadSite);
  blockPlan = ReadPlan(layout["blockPlan"]);
  classrooms = ReadEach(layout, "classrooms", ReadSite);
  classroomPlan = ReadPlan(layout["classroomPlan"]);
}

const CampusLayout& CampusLayout::Instance() { return State<CampusLayout>(); }

Vec2 CampusLayout::Place(std::string_view name) { return Find(Instance().places_, name); }

}  // namespace scenes
