// The way to the next city by sea: the board on the island and the ship that sails there.
#include "campus/cities/island_unlock.h"
#include "campus/cities/ship_movement.h"
#include "engine/scene/node.h"
#include "engine/world/world_renderer.h"
#include "foundation/camera/click_area_manager.h"
#include "scenes/campus/campus_layout.h"
#include "scenes/campus/motions.h"
#include "scenes/campus/props.h"
#include "scenes/campus/world_layers.h"
#include "scenes/campus/world_signs.h"
#include "scenes/cities/cities_scene.h"
#include "scenes/cities/city_cards.h"
#include "scenes/game_scene.h"

namespace scenes {
using namespace engine;

namespace {

// Above the foot of the board, in world units.
constexpr float kButtonY = 1.22f;
// How far the caption sinks when the button changes to its pressed face.
constexpr float kPressDepth = 0.06f;

// Answers the caption.
Label& AddButtonFace(Node& face, std::string_view sprite, float captionDrop) {
  face.Add<SpriteRenderer>(sprite, kSignLayer);
  // The caption is 0.06 above the face's point on the normal button, where the drop is 0, and
  // exactly on it on the pressed one, where the drop is 0.06.
  return AddWorldLabel(face, "Caption", {0, kPressDepth - captionDrop}, {2.7f, 0.7f},
                       OutlinedText(38));
}

// All parts are children of the board's node, so their places count from its foot and they move
// along with it.
void AddBoard(Node& world) {
  Node& node = AddPoint(world, "IslandUnlock", CampusLayout::Place("islandBoard"));
  node.Add<SpriteRenderer>("world/voyage/board", kStandingLayer);
  auto& board = node.Add<campus::IslandUnlock>();
  board.DescText = AddWorldLabel(node, "DescText", {0, 3.7f}, {3.9f, 0.7f}, InkText(32).Wrapped());
  AddSignIcon(node, "voyage/coin", {-1.3f, 2.95f}, 1.2f);
  board.BoardText =
      AddWorldLabel(node, "BoardText", {0.4f, 2.95f}, {2.7f, 0.76f}, InkText(56).Colored(kAmber));
  // Income and factor share one line without overlapping: the first spans -1.8 to 0.1 and is set
  // left, the second 0.1 to 1.8 and is set right.
  board.Income = AddWorldLabel(node, "Income", {-0.85f, 2.21f}, {1.9f, 0.56f}, InkText(32).Left());
  board.Factor = AddWorldLabel(node, "Factor", {0.95f, 2.21f}, {1.7f, 0.56f},
                               InkText(36).Colored(kDeepGreen).Right());

  board.ButtonNormal = AddPoint(node, "ButtonNormal", {0, kButtonY});
  board.ButtonNormalText = AddButtonFace(*board.ButtonNormal, "world/voyage/button", 0);
  // Lies on the same point as the normal face, so that changing from one to the other looks like a
  // press and not a move.
  board.ButtonPress = AddPoint(node, "ButtonPress", {0, kButtonY});
  board.ButtonPressText =
      AddButtonFace(*board.ButtonPress, "world/voyage/button_pressed", kPressDepth);
  // Covers nearly the whole board, from 0.5 to 4.6 above its foot, not just the button at 1.22.
  board.clickAreaManager = AddTapArea(node, Rect{{-2.3f, 0.5f}, {2.3f, 4.6f}});
}

void AddShip(Node& world) {
  Node& voyage = world.AddChild("ShipMovement");
  auto& movement = voyage.Add<campus::ShipMovement>();
  // Ship and end are siblings, so the end stays where it is while the ship moves.
  movement.Ship = AddPoint(voyage, "Ship", CampusLayout::Place("travelShip"));
  // Uses the Bias of the component itself, which therefore has to be added before this point is
  // placed.
  movement.End = AddPoint(voyage, "End", CampusLayout::Place("travelShipArrival") + movement.Bias);
  // The rocking is on the hull, inside the ship's node, so that it doesn't disturb the path of the
  // ship.
  AddMotion(AddSprite(*movement.Ship, "Hull", "voyage/ship").node(), Motion::Rock);
}

}  // namespace

void BuildVoyage(GameScene& scene) {
  AddBoard(*scene.world);
  AddShip(*scene.world);
  AddOutsideCityDetailWindow(scene.Canvas(Layer::Panels));
}

}  // namespace scenes
