/*
 * Builds the two city popups around one shared card and lists the island pictures for the map and
 * the transition. AddCityCard stacks a sea view, an income row and a tip row in a window and
 * stores the changing parts in the view it is given, so both view types must have the same field
 * names. The plain popup is that card alone. The outside one asks for a taller window and fills
 * the room at its foot with an alert and a price button. Labels and the city icon are made without
 * content here.
 */
#include "scenes/cities/city_cards.h"

#include <fmt/core.h>

#include "campus/cities/city_chain.h"
#include "campus/cities/city_detail_window.h"
#include "campus/cities/outside_city_detail_window.h"
#include "scenes/kit/kit.h"

namespace scenes {
using namespace engine;

namespace {

constexpr float kCardHeight = 960;
// The outside popup's window is 960 + 176 = 1136 high. The rows hang from the top of the body, so
// the extra height opens below the tip.
constexpr float kSailRowHeight = 176;

// Answers the window's body, which has room below the card when it is higher than kCardHeight.
Node& AddCityCard(campus::CityWindow& view, float height) {
  // Keeps taps beside the window from the map behind it.
  AddImage(view.node(), "Shield", Inset(), {}, kClear);
  const PanelWindow window = AddWindow(view.node(), height);
  view.Title = window.title;
  view.CloseBtn = window.close;

  Node& sea = AddImage(window.body, "Sea", AcrossTop(0, 440), "ui/frames/plate", kSky).node();
  AddRays(sea, "Rays", AtCenter(420, 420), kCream);
  for (const Vec2 at : {Vec2{-310, 60}, {300, 130}, {-280, 170}, {320, 10}}) {
    AddIcon(sea, "Wave", AtCenter(88, 28, at.x, at.y), "cities/map/wave");
  }
  AddIcon(sea, "Cloud", At(34, 40, 150, 72), "cities/map/cloud");
  AddIcon(sea, "Cloud", AtTopRight(40, 84, 120, 58), "cities/map/cloud");
  view.CityIcon = AddIcon(sea, "CityIcon", AtCenter(460, 392));
  view.Desc = AddLabel(window.body, "Desc", AcrossTop(452, 96, 24), InkText(30).Wrapped());

  // The rows follow each other by hand-set offsets: the description ends at 452 + 96 = 548, this
  // row runs from 560 to 688 and the tip starts at 704. A change of one height means moving those
  // below.
  Node& income = AddRow(window.body, "Income", AcrossTop(560, 128));
  Node& badge = AddPill(income, "Badge", AtLeft(20, 260, 80));
  AddIcon(badge, "Coin", AtLeft(8, 66, 66), "ui/icons/coin");
  AddLabel(badge, "Times", AtLeft(80, 28, 60), InkText(38).Colored(kGold), "x");
  view.Factor = AddLabel(badge, "Factor", Inset(108, 0, 16, 0), InkText(40).Colored(kGold).Left());
  view.Alert1 = AddLabel(income, "Alert1", Inset(304, 10, 20, 10), InkText(28).Left().Wrapped());

  Node& tip = AddRow(window.body, "Tip", AcrossTop(704, 128), kLilac);
  AddIcon(tip, "Icon", AtLeft(24, 68, 68), "ui/icons/info");
  view.Alert2 = AddLabel(tip, "Alert2", Inset(112, 10, 20, 10), NoteText(26).Left().Wrapped());
  return window.body;
}

}  // namespace

std::vector<Sprite> CityPictures() {
  std::vector<Sprite> pictures;
  // City numbers start at 1 and places in the vector at 0, so city_1 is at index 0.
  for (int number = 1; number <= campus::CityChain::MaxCityNum(); ++number) {
    pictures.emplace_back(fmt::format("cities/islands/city_{}", number));
  }
  return pictures;
}

campus::CityDetailWindow& AddCityDetailWindow(Node& layer) {
  auto& view = AddPanel<campus::CityDetailWindow>(layer, "CityDetailWindow");
  AddCityCard(view, kCardHeight);
  return view;
}

void AddOutsideCityDetailWindow(Node& layer) {
  auto& view = AddPanel<campus::OutsideCityDetailWindow>(layer, "OutsideCityDetailWindow");
  Node& body = AddCityCard(view, kCardHeight + kSailRowHeight);
  view.Alert0 = AddLabel(body, "Alert0", AcrossBottom(116, 52, 24), InkText(30).Colored(kPlum));
  const PriceButton sail =
      AddPriceButton(body, "UnlockBtn", AtBottom(0, 360, 110), {.titled = false});
  view.UnlockBtn = sail.button;
  view.UnlockBtnTitle = sail.price;
}

}  // namespace scenes
