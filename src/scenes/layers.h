// The canvases of the interface, from the back to the front.
#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"

namespace scenes {

enum class Layer {
  // Over the campus and under everything else.
  Weather,
  // The main screen.
  Hud,
  // Full-screen pages that are not modal, such as the city map.
  Pages,
  DimMask,
  // Whatever the hub shows with its dim mask, the store and the cards included.
  Panels,
  // The counters, which stay readable over a panel.
  Banner,
  // Dialogs that open over a panel.
  Popups,
  // Card openings, purchase results and the like.
  Shows,
  FlyIns,
  Tutorial,
  LoadingMask,
  Fades,
  // Ads and the dialogs of outside services.
  System,
};
inline constexpr int kLayerCount = static_cast<int>(Layer::System) + 1;

// Adds a screen-sized canvas in interface units. The campus scene has one of each already; this is
// for what lives outside it, such as an overlay kept across scene loads.
engine::Node& AddLayer(engine::Node& parent, Layer layer);

}  // namespace scenes
