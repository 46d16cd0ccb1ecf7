// The frame that the store and the card collection share: a tall modal window around a scrolling
// column, which the view fills from its templates.
#pragma once

#include <string>
#include <utility>

#include "foundation/hub/game_canvas_manager.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "store/screen/layout_grid.h"

namespace scenes {

template <class View>
View& AddColumnPanel(GameScene& scene, std::string name) {
  auto& view = AddPanel<View>(scene.Canvas(Layer::Panels), std::move(name));
  const PanelWindow window = AddWindow(view.node(), 1320);
  view.Title = window.title;
  view.CloseBtn = window.close;

  const ScrollList list = AddScrollList(window.body, "scrollRect", Inset(0, -10, 0, -16), 0);
  view.scrollRect = list.view;
  view.verticalGrid = list.content.Add<store::VerticalGrid>();
  view.verticalGrid->layoutGroup = list.content.Get<engine::LayoutGroup>();
  scene.hub->AddView(view);
  return view;
}

}  // namespace scenes
