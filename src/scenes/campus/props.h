// Turns the props of the scenery data into nodes, on their own or as the stages of a building.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "scenes/campus/campus_scenery.h"
#include "scenes/campus/world_layers.h"

namespace campus {
class BuildingConfig;
class SchoolBackSpriteManager;
}  // namespace campus

namespace scenes {

struct RoomSite;

// The name counts from "world/".
engine::Sprite WorldSprite(std::string_view name);
engine::Node& AddPoint(engine::Node& parent, std::string name, engine::Vec2 localPosition = {});
engine::SpriteRenderer& AddSprite(engine::Node& parent, std::string name, std::string_view sprite,
                                  engine::Vec2 localPosition = {}, int layer = kStandingLayer);
// Stretches or tiles the sprite over a rectangle in its parent's units, wherever its pivot is.
void Cover(engine::SpriteRenderer& renderer, const engine::Rect& area);

// A building whose parts come and go with its level.
class Stages {
 public:
  // The building has the levels from 0, which shows nothing, to `topLevel`.
  Stages(engine::Node& building, int topLevel);

  // A child of the building that starts hidden.
  engine::Node& AddPart(std::string name, LevelRange levels);
  campus::BuildingConfig& config() const { return config_; }

 private:
  campus::BuildingConfig& config_;
};

// Places props, and hands whatever differs between cities to the scene's theme manager.
class Decorator {
 public:
  explicit Decorator(campus::SchoolBackSpriteManager& themeManager);

  // The props of a group as the building's parts.
  void AddGroup(Stages& building, std::string_view group, const RoomSite* room = nullptr);
  // All props of a group, whatever their levels.
  void AddGroup(engine::Node& parent, std::string_view group, const RoomSite* room = nullptr);

 private:
  void AddProp(engine::Node& parent, const Prop& prop, const RoomSite* room);
  void AddCopy(engine::Node& parent, const Prop& prop, const RoomSite* room, engine::Vec2 at,
               bool flip);
  void SetSprite(engine::SpriteRenderer& renderer, const std::string& name);
  void SetTint(engine::SpriteRenderer& renderer, const std::string& color, const RoomSite* room);

  campus::SchoolBackSpriteManager& themeManager_;
  // Where the units of a themed sprite or colour start in the manager's lists; the themes' units
  // follow one another.
  std::map<std::string, std::size_t> spriteUnits_;
  std::map<std::string, std::size_t> colorUnits_;
};

}  // namespace scenes
