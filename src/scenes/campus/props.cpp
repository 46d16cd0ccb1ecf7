/*
 * Turns the scenery's descriptions of props into nodes with renderers. A Decorator goes through a
 * named group and makes the copies of each prop, with their coats, ground cover and motion.
 * Sprites and colours that depend on the theme are not set directly but enrolled in units of the
 * theme manager, one per theme. Stages adds the other condition, the level of a building, by
 * listing each part as shown or hidden for every level.
 */
#include "scenes/campus/props.h"

#include "campus/buildings/building_config.h"
#include "campus/scenery/school_back_sprite_manager.h"
#include "engine/scene/node.h"
#include "engine/world/world_renderer.h"
#include "scenes/campus/campus_layout.h"
#include "scenes/campus/ground_renderer.h"

namespace scenes {
using namespace engine;

namespace {

constexpr std::string_view kThemeMark = "{theme}";
constexpr std::string_view kRoomMark = "{room}";

std::string Filled(std::string text, std::string_view mark, std::string_view value) {
  // Fills only the first mark, and returns a text without one unchanged, so callers need not
  // check.
  const std::size_t place = text.find(mark);
  return place == std::string::npos ? text : text.replace(place, mark.size(), value);
}

// Without a slash rfind gives npos, and adding 1 wraps that to 0, so the whole name is kept.
std::string ShortName(const std::string& sprite) { return sprite.substr(sprite.rfind('/') + 1); }

// Lets every theme's unit for `key` drive the renderer, and makes the units on first use.
template <class Unit, class Fill>
void Enrol(SpriteRenderer& renderer, const std::string& key,
           std::map<std::string, std::size_t>& firstUnits, std::vector<Unit>& units, Fill fill) {
  const std::vector<Theme>& themes = CampusScenery::Instance().themes;
  // A key's units lie side by side in the order of the themes, and the map remembers where they
  // begin. With 5 themes and 10 units already there, a new key gets 10 to 14, and theme 3 is found
  // at 13. Inserting or removing earlier units would make the remembered places wrong.
  const auto [first, isNew] = firstUnits.try_emplace(key, units.size());
  for (std::size_t theme = 0; theme < themes.size(); ++theme) {
    if (isNew) {
      fill(units.emplace_back(), themes[theme]);
      units.back().show_city_indexs = {static_cast<int>(theme)};
    }
    // Reached by index, not by a kept reference, as adding units can move the vector's contents.
    units[first->second + theme].spriteRenderer.emplace_back(&renderer);
  }
}

}  // namespace

Sprite WorldSprite(std::string_view name) { return Sprite("world/" + std::string(name)); }

Node& AddPoint(Node& parent, std::string name, Vec2 localPosition) {
  Node& node = parent.AddChild(std::move(name));
  node.SetLocalPosition(localPosition);
  return node;
}

SpriteRenderer& AddSprite(Node& parent, std::string name, std::string_view sprite,
                          Vec2 localPosition, int layer) {
  return AddPoint(parent, std::move(name), localPosition)
      .Add<SpriteRenderer>(WorldSprite(sprite), layer);
}

void Cover(SpriteRenderer& renderer, const Rect& area) {
  const Rect box = renderer.sprite().Box();
  // Where the sprite's origin lies in its box, as a share of the size. A box from {-1, 0} to {1,
  // 4} gives {0.5, 0}, so an area from {10, 5} to {16, 13} puts the node at {13, 5}. The box must
  // have a width and a height.
  const Vec2 pivot{-box.min.x / box.Width(), -box.min.y / box.Height()};
  renderer.SetDrawSize(area.Size());
  renderer.node().SetLocalPosition(area.min + area.Size() * pivot);
}

Stages::Stages(Node& building, int topLevel) : config_(building.Add<campus::BuildingConfig>()) {
  // Level 0 is included, so a top level of 6 makes 7 entries, and the index equals the level.
  for (int level = 0; level <= topLevel; ++level) config_.levelConfig.emplace_back().level = level;
}

Node& Stages::AddPart(std::string name, LevelRange levels) {
  Node& part = config_.node().AddChild(std::move(name));
  part.SetActive(false);
  config_.AllObjectList.emplace_back(&part);
  // The part enters one of the two lists at every level, so a change between any two levels
  // settles its state without knowing the one before. It starts inactive until a level is applied.
  for (auto& stage : config_.levelConfig) {
    (levels.Contains(stage.level) ? stage.ShowList : stage.HideList).emplace_back(&part);
  }
  return part;
}

Decorator::Decorator(campus::SchoolBackSpriteManager& themeManager) : themeManager_(themeManager) {}

void Decorator::AddGroup(Stages& building, std::string_view group, const RoomSite* room) {
  for (const Prop& prop : CampusScenery::Instance().Group(group)) {
    // One part holds all copies of the prop, so they appear and vanish together.
    AddProp(building.AddPart(ShortName(prop.sprite), prop.levels), prop, room);
  }
}

void Decorator::AddGroup(Node& parent, std::string_view group, const RoomSite* room) {
  for (const Prop& prop : CampusScenery::Instance().Group(group)) AddProp(parent, prop, room);
}

void Decorator::AddProp(Node& parent, const Prop& prop, const RoomSite* room) {
  // A prop that fills an area needs no place of its own: the copy starts at the origin, and Cover
  // then moves it.
  if (prop.area) AddCopy(parent, prop, room, {}, false);
  for (const Vec2 at : prop.at) {
    AddCopy(parent, prop, room, at, prop.flip);
    // The twin lies across the parent's vertical axis and faces the other way: {3, 1} gives
    // another at {-3, 1}.
    if (prop.mirror) AddCopy(parent, prop, room, {-at.x, at.y}, !prop.flip);
  }
}

void Decorator::AddCopy(Node& parent, const Prop& prop, const RoomSite* room, Vec2 at, bool flip) {
  // Only the room's mark is filled here. A theme mark stays in the name, and SetSprite recognises
  // it by that.
  const std::string sprite = room ? Filled(prop.sprite, kRoomMark, room->subject) : prop.sprite;
  Node& node = AddPoint(parent, ShortName(sprite), at);
  node.SetScale(prop.scale);

  // The coats share the node, and are drawn in the order in which they are put on.
  const auto addCoat = [&](const std::string& name, const std::string& tint) -> SpriteRenderer& {
    auto& renderer = node.Add<SpriteRenderer>(Sprite(), prop.layer);
    SetSprite(renderer, name);
    if (!tint.empty()) SetTint(renderer, tint, room);
    renderer.flipX = flip;
    renderer.tiled = prop.tiled;
    // Lets a prop sort as if it stood elsewhere: at height 2 with sortAt 5 the offset is 3.
    // Without sortAt it is 0.
    renderer.sortingOffset = prop.sortAt.value_or(at.y) - at.y;
    return renderer;
  };
  SpriteRenderer& body = addCoat(sprite, prop.tint);
  if (prop.area) Cover(body, *prop.area);
  if (prop.opaqueWithin) node.Add<GroundCover>(body, *prop.opaqueWithin);
  if (!prop.roof.empty()) addCoat(sprite + "_roof", prop.roof);
  if (Sprite::Exists("world/" + sprite + "_top")) addCoat(sprite + "_top", {});
  // Comes last, because the motion takes the place and scale that the node has by now as its home,
  // and Cover may have moved it.
  AddMotion(node, prop.motion);
}

void Decorator::SetSprite(SpriteRenderer& renderer, const std::string& name) {
  if (name.find(kThemeMark) == std::string::npos) {
    renderer.SetSprite(WorldSprite(name));
    return;
  }
  // The key is the name with its mark unfilled, so renderers that use the same themed sprite share
  // one set of units.
  Enrol(renderer, name, spriteUnits_, themeManager_.SpriteUnits,
        [&name](campus::SpriteUnit& unit, const Theme& theme) {
          unit.sprite = WorldSprite(Filled(name, kThemeMark, theme.name));
        });
}

void Decorator::SetTint(SpriteRenderer& renderer, const std::string& color, const RoomSite* room) {
  // A room's own colour is the same in every theme and is set at once. Without a room the word is
  // looked up like any other colour of the theme.
  if (room && color == "room") {
    renderer.color = room->color;
    return;
  }
  Enrol(renderer, color, colorUnits_, themeManager_.ShadowUnits,
        [&color](campus::ShadowUnit& unit, const Theme& theme) {
          unit.shaodowColor = theme.ColorOf(color);
        });
}

}  // namespace scenes
