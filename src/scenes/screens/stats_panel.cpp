/*
 * Builds a panel with an intro, three summary tiles and a one-column list of classrooms.
 * FitWindowToList sits on the list's content node and resizes the window when rows come or go.
 */
#include "screens/stats/stats_panel.h"

#include <algorithm>

#include "foundation/hub/game_canvas_manager.h"
#include "scenes/game_scene.h"
#include "scenes/screens/area_parts.h"
#include "scenes/screens/screen_builders.h"
#include "screens/stats/stats_panel_controller.h"

namespace scenes {
using namespace engine;

namespace {

constexpr float kTallestWindow = 1240;

// Keeps the window no taller than its list needs.
struct FitWindowToList : Component {
  // The list's parent stretches with the window, so the difference of their heights stays the same
  // at any size. With a window of 1240 and a parent of 700, 540 lies around the list: rows
  // totalling 400 give a window of 940, while 900 would need 1440 and is held at 1240, where the
  // list scrolls. No rows leave just the surroundings.
  void OnChildrenChanged() override {
    const float aroundList = window->Size().y - node().Parent()->Size().y;
    const float rows = kClassroomRowHeight * static_cast<float>(node().ChildCount());
    window->SetSize({kWindowWidth, std::min(kTallestWindow, aroundList + rows)});
  }

  Handle<Node> window;
};

}  // namespace

void BuildStatsPanel(GameScene& scene) {
  auto& view = AddPanel<screens::StatsPanel>(scene.Canvas(Layer::Panels), "StatsPanel");
  scene.controllers->Add<screens::StatsPanelController>();
  scene.hub->AddView(view);
  const PanelWindow window = AddWindow(view.node(), kTallestWindow);
  view.Title = window.title;
  view.CloseBtn = window.close;

  const Intro intro = AddIntro(window.body, "ui/icons/hall", kSky, "StatsName", "StatsDesc");
  view.StatsName = intro.name;
  view.StatsDesc = intro.desc;
  for (int index = 0; index < 3; ++index) {
    view.attributeItems.emplace_back(AddSummaryItem(window.body, kBelowIntro, index));
  }

  const ScrollList list = AddScrollArea(window.body, "Classrooms", Inset(0, kBelowTiles, 0, 0));
  view.layoutGroup = list.content.Add<GridLayout>(Vec2{kBodyWidth, kClassroomRowHeight}, 1);
  // It must sit on the content node, because it counts that node's children as rows.
  list.content.Add<FitWindowToList>().window = window.frame;
  view.AttributeLessonItemTemplate = FillClassroomRow;
}

}  // namespace scenes
