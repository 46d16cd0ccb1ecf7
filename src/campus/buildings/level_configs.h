// Scenery that takes a position, a picture or a size from a table by level.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace campus {

// Holds the lookup and recording once for all kinds of value; a subclass supplies only how a value
// is written and read.
template <class Value>
class LevelTable : public engine::Component {
 public:
  struct LevelConfig {
    int level = 0;
    Value value;
  };

  // A level without an entry changes nothing.
  void Load(int level) {
    if (const LevelConfig* config = Find(level)) Apply(config->value);
  }
  // Load leaves CurrentLevel alone, unlike the one in BuildingConfig, so set it before calling
  // this or RecordCurrentLevel().
  void LoadCurrentLevel() { Load(CurrentLevel); }
  // Makes what is shown now the entry of CurrentLevel.
  void RecordCurrentLevel() {
    // An existing entry is overwritten in place, so recording a level twice adds no duplicate.
    LevelConfig* config = Find(CurrentLevel);
    (config ? *config : levelConfigs.emplace_back()) = {CurrentLevel, Present()};
  }

  int CurrentLevel = 1;
  std::vector<LevelConfig> levelConfigs;

 private:
  // Called only for a level that has an entry.
  virtual void Apply(const Value& value) = 0;
  virtual Value Present() const = 0;

  // The first match wins, so later entries for the same level have no effect. The pointer goes
  // stale once levelConfigs grows, so it must not be kept.
  LevelConfig* Find(int level) {
    const auto found = std::ranges::find(levelConfigs, level, &LevelConfig::level);
    return found == levelConfigs.end() ? nullptr : &*found;
  }
};

class TransformPositionConfig : public LevelTable<engine::Vec2> {
 public:
  engine::Handle<engine::Node> trans;

 private:
  void Apply(const engine::Vec2& pos) override;
  engine::Vec2 Present() const override;
};

class SpriteChangeConfig : public LevelTable<engine::Sprite> {
 public:
  engine::Handle<engine::SpriteRenderer> spriteRenderer;

 private:
  void Apply(const engine::Sprite& sprite) override;
  engine::Sprite Present() const override;
};

class SpriteSizeConfig : public LevelTable<engine::Vec2> {
 public:
  engine::Handle<engine::SpriteRenderer> spriteRenderer;

 private:
  void Apply(const engine::Vec2& size) override;
  engine::Vec2 Present() const override;
};

}  // namespace campus
