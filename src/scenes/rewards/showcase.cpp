/*
 * Builds the lit stage behind a picture, and the offer window that sets such a stage above a
 * description, a prize box and two buttons. AddOfferWindow leaves the prize box empty for the
 * caller to fill.
 */
#include "scenes/rewards/showcase.h"

#include <algorithm>

namespace scenes {

using namespace engine;

Image& AddShowcase(Node& parent, const Box& box, Color color, std::string_view sprite) {
  Node& stage = AddRow(parent, "Showcase", box, color);
  const float side = std::min(stage.Size().x, stage.Size().y);
  // The mask is on a node of its own so that it cuts the rays, which at 1.5 times the shorter side
  // can overshoot the box, but not the twinkles or the picture.
  Node& light = AddNode(stage, "Light", Inset(6, 0, 6, 0));
  light.Add<Mask>();
  AddRays(light, "Rays", AtCenter(side * 1.5f, side * 1.5f), kWhite.WithAlpha(0.45f));
  AddTwinkles(stage, "Twinkles", Inset(30));
  Image& picture = AddIcon(stage, "Picture", Inset(14), sprite);
  AddPulse(picture.node(), 0.02f);
  return picture;
}

OfferWindow AddOfferWindow(Node& panel, Color color, std::string_view sprite) {
  const PanelWindow window = AddWindow(panel, 900, {.closeName = "CornerBtn", .closable = false});
  Image& picture = AddShowcase(window.body, AcrossTop(0, 390), color, sprite);
  Label& desc =
      AddLabel(window.body, "Desc", AcrossTop(402, 120, 20), NoteText(30).Colored(kInk).Wrapped());
  Node& prize = AddNode(window.body, "Prize", AtTop(534, 400, 84));
  return {window.title,
          picture,
          desc,
          prize,
          AddButton(window.body, "CloseBtn", AtBottomLeft(0, 4, 320, 116), Hue::Red),
          AddAdButton(window.body, "PlayBtn", AtBottomRight(0, 4, 428, 116))};
}

}  // namespace scenes
