/*
 * Builds the canvas node of a layer, with the enum's number serving both as the canvas's order and
 * as the index of its name.
 */
#include "scenes/layers.h"

#include <array>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "foundation/widgets/canvas_adapter.h"

namespace scenes {
namespace {

using namespace engine;

// Must follow the order of Layer. A name too many does not compile, but one too few leaves a null
// pointer at the end.
constexpr std::array<const char*, kLayerCount> kLayerNames = {
    "WeatherLayer",     "HudLayer",    "PagesLayer", "DimMaskLayer", "PanelsLayer",
    "BannerLayer",      "PopupsLayer", "ShowsLayer", "FlyInsLayer",  "TutorialLayer",
    "LoadingMaskLayer", "FadesLayer",  "SystemLayer"};

}  // namespace

Node& AddLayer(Node& parent, Layer layer) {
  const int order = static_cast<int>(layer);
  return parent.Instantiate(
      [order](Node& node) {
        // The adapter comes first because the scaler takes its size from it.
        auto& adapter = node.Add<foundation::CanvasAdapter>();
        adapter.canvasScaler = node.Add<CanvasScaler>(Vec2{adapter.width, adapter.height});
        node.Add<Canvas>(order);
      },
      kLayerNames.at(order));
}

}  // namespace scenes
