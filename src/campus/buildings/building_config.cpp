/*
 * Switches a building's parts on and off by level and fades new ones in. Load applies the entries
 * of one level, which may hold only changes. Rebuild plays all levels in order and records the
 * full state after each, so that levels no longer depend on the one before.
 */
#include "campus/buildings/building_config.h"

#include <algorithm>
#include <ranges>

#include "campus/effects/smoke_ps_pool.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/world/world_renderer.h"

namespace campus {

using namespace engine;

void BuildingConfig::Load(int level, bool isFadeInOut, bool isSmoke, float fadeOutTime) {
  // Kept even if the level has no entry.
  CurrentLevel = level;
  for (const LevelConfig& config : levelConfig) {
    if (config.level != level) continue;
    for (Node* part : config.ShowList) {
      // Parts already in view are skipped, so they don't fade in a second time.
      if (!part || part->ActiveInHierarchy()) continue;
      // Comes before the fade, which collects only renderers that are active in the hierarchy.
      part->SetActive(true);
      if (isFadeInOut) StartRoutine(FadeInOrOutEnumerator(part, isSmoke, fadeOutTime));
    }
    for (Node* part : config.HideList) {
      if (part) part->SetActive(false);
    }
  }
}

void BuildingConfig::Rebuild() {
  RecordAllObjects();
  for (Node* part : AllObjectList) part->SetActive(false);
  // Level 0 is recorded with every part hidden. Each later level is loaded on top of the previous
  // state: if level 1 shows one part and level 2 another, the entry for 2 ends up showing both.
  // Only direct children are recorded.
  for (CurrentLevel = 0; CurrentLevel <= kTopLevel; ++CurrentLevel) {
    if (CurrentLevel > 0) LoadCurrentLevel();
    RecordCurrentLevel();
  }
  // The loop leaves CurrentLevel one past the top.
  CurrentLevel = kTopLevel;
}

void BuildingConfig::RecordAllObjects() { AllObjectList = GetAllObjects(node()); }

BuildingConfig::Parts BuildingConfig::GetAllObjects(const Node& building) {
  const std::vector<Node*> children = building.Children();
  return {children.begin(), children.end()};
}

// By the parts' own switches, so that it also works while the scene is still being built.
void BuildingConfig::RecordCurrentLevel() {
  LevelConfig complete{CurrentLevel};
  for (Node* part : AllObjectList) {
    if (part) (part->ActiveSelf() ? complete.ShowList : complete.HideList).emplace_back(part);
  }
  // Replaces the last entry of the level, the one that has the final say in Load, or appends a new
  // one.
  auto backwards = std::views::reverse(levelConfig);
  const auto last = std::ranges::find(backwards, CurrentLevel, &LevelConfig::level);
  (last == backwards.end() ? levelConfig.emplace_back() : *last) = std::move(complete);
}

Routine BuildingConfig::FadeInOrOutEnumerator(Handle<Node> part, bool isSmoke, float fadeInTime) {
  std::vector<Handle<SpriteRenderer>> renderers;
  for (SpriteRenderer* renderer : part->GetAllInChildren<SpriteRenderer>()) {
    if (!renderer->node().ActiveInHierarchy()) continue;
    renderers.emplace_back(renderer);
    if (isSmoke && !renderer->drawSize()) {
      SmokePSPool::Instance()->Play(renderer->WorldBounds().Center(),
                                    SmokePSPool::SmokeType::Small);
    }
  }

  float alpha = 0;
  while (true) {
    // A time of 0 goes straight to full alpha and avoids the division. The limit makes the fade
    // end at exactly 1.
    alpha = fadeInTime > 0 ? std::min(1.0f, alpha + Time::Delta() / fadeInTime) : 1;
    for (SpriteRenderer* renderer : renderers) {
      // A renderer may be destroyed between frames, so its handle is tested on each pass.
      if (renderer) renderer->SetAlpha(alpha);
    }
    if (alpha >= 1) break;
    co_await NextFrame();
  }
}

}  // namespace campus
