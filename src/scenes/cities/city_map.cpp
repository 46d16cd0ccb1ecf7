// The city map: a sea with the cities as islands, zigzagging upwards from the first.
#include <fmt/core.h>

#include <array>

#include "campus/cities/city_avatar_movement.h"
#include "campus/cities/city_chain.h"
#include "campus/cities/city_detail_window.h"
#include "campus/cities/city_factor_text.h"
#include "campus/cities/city_panel2.h"
#include "campus/cities/city_panel2_item.h"
#include "engine/animation/tween.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/game_canvas_manager.h"
#include "scenes/cities/cities_scene.h"
#include "scenes/cities/city_cards.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"

namespace scenes {
using namespace engine;
using campus::CityPanel2;
using campus::CityPanel2Item;

namespace {

// Places on the map count upwards from the middle of its lower edge.
constexpr float kFirstCityY = 330;
// City 0 stands at 330, city 1 at 870 and city 2 at 1410.
constexpr float kCitySpacing = 540;
constexpr float kCitySway = 60;
constexpr float kRoomAboveLastCity = 520;
// Shared by the avatar and the speech bubble, so that the bubble keeps to the avatar's side
// distance when this changes.
constexpr Vec2 kAvatarBias{285, 70};
// Counts the dots on both ends, which makes ten steps between eleven dots.
constexpr int kDotsPerPath = 11;
constexpr float kCloudOverhang = 190;

constexpr Color kSea = Color::Hex(0x4fc3e8);
// The water round an island, by the city's theme.
constexpr std::array kShallows{Color::Hex(0xdff4ff, 0.5f), Color::Hex(0x2fa8e6, 0.7f),
                               Color::Hex(0x4fe6d4, 0.6f), Color::Hex(0x8fe3f7, 0.6f),
                               Color::Hex(0x5a6fd8, 0.45f)};
// One for each stretch of open water, across from the path.
constexpr std::array kSights{"cities/map/boat", "cities/map/whale", "cities/map/rocks",
                             "cities/map/serpent"};

// 1 for the cities right of the middle, whose path leaves on the left; -1 for the others.
float SideOf(int city) { return city % 2 == 0 ? 1 : -1; }

// The city counts from 0. City 0 lies at (60, 330) and city 1 at (-60, 870).
Vec2 PlaceOf(int city) {
  return {SideOf(city) * kCitySway, kFirstCityY + static_cast<float>(city) * kCitySpacing};
}

// AtBottom takes the lower edge, so half the height comes off to put the middle on `at`. The first
// city's shoal, 400 high around y 250, starts at 50. Without a size the box is just the point.
Box OnMap(Vec2 at, Vec2 size = {}) { return AtBottom(at.y - size.y / 2, size.x, size.y, at.x); }

// At the sprite's own size, with its pivot on the box's middle.
Image& AddPicture(Node& parent, std::string name, const Box& box, std::string_view sprite) {
  Image& picture = AddIcon(parent, std::move(name), box, sprite);
  picture.SetNativeSize();
  return picture;
}

// The goal is worked out from where the node stands now, so the node must have its place before
// this call. Yoyo brings it back the same way, which makes a full bob twice `seconds` long.
void AddBob(Node& node, float height, float seconds) {
  TweenAnchoredMove(node, node.AnchoredPosition() + Vec2{0, height}, seconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

// All shoals are added before the first wave, so that the shoal of one city can't cover the waves
// of its neighbour.
void AddWaters(Node& map, int cityCount) {
  Node& waters = AddNode(map, "Waters");
  for (int city = 0; city < cityCount; ++city) {
    // The theme is the index into the five colours; `at` throws for a theme beyond them, so a new
    // theme needs a colour here too.
    AddImage(waters, "Shallows", OnMap(PlaceOf(city) - Vec2{0, 80}, {760, 400}), "cities/map/shoal",
             kShallows.at(campus::CityChain::ThemeOf(city)));
  }
  for (int city = 0; city < cityCount; ++city) {
    const float side = SideOf(city);
    const float y = PlaceOf(city).y;
    // The outermost only show in a wide window.
    for (const Vec2 wave : {Vec2{390, 60},
                            {-400, -170},
                            {250, 200},
                            {-170, 260},
                            {410, -230},
                            {620, 130},
                            {-640, -20},
                            {-860, 210},
                            {900, -120}}) {
      // The offsets are written for a city on the right and mirrored for one on the left: the
      // first wave is 390 to the right of the middle for city 0 and 390 to the left for city 1.
      AddPicture(waters, "Wave", OnMap({side * wave.x, y + wave.y}), "cities/map/wave");
    }
    // The four sights repeat, so city 4 gets the boat again.
    Image& sight = AddPicture(waters, "Sight", OnMap({side * 350, y + 230}),
                              kSights.at(city % kSights.size()));
    sight.flipX = side < 0;
  }
  AddPicture(waters, "Compass", OnMap({-350, 110}), "cities/map/compass");
}

// A bow from one island's shore out to sea and back to the next one's.
CityPanel2::ArrayImages AddPath(Node& map, int fromCity) {
  // The whole bow takes the side of the city it leaves, its end included, although the next city
  // sways the other way. From city 0 it starts at (-190, 280), bends towards (-420, 500) and ends
  // at (-310, 800).
  const Vec2 mirror{SideOf(fromCity), 1};
  const Vec2 start = PlaceOf(fromCity) + Vec2{-250, -50} * mirror;
  const Vec2 bend = PlaceOf(fromCity) + Vec2{-480, 170} * mirror;
  const Vec2 end = PlaceOf(fromCity + 1) + Vec2{-250, -70} * mirror;

  Node& path = AddNode(map, "Path");
  CityPanel2::ArrayImages dots;
  for (int dot = 0; dot < kDotsPerPath; ++dot) {
    // Dividing by one less than the count puts the first dot at t = 0 on the start and the last at
    // t = 1 on the end.
    const float t = static_cast<float>(dot) / (kDotsPerPath - 1);
    // A quadratic curve: it leaves towards the bend and arrives from it but doesn't touch it.
    // Halfway from city 0, at dot 5, it is at (-335, 520).
    const Vec2 at = Lerp(Lerp(start, bend, t), Lerp(bend, end, t), t);
    dots.Imgs.emplace_back(AddPicture(path, "Dot", OnMap(at), "cities/map/dot_gray"));
  }
  return dots;
}

campus::CityFactorText& AddFactorText(Node& parent) {
  const TextLook caption = InkText(26).Colored(kCream);
  // The label centres its middle part, so it stands off by half of the caption before that.
  const float captionWidth =
      MeasureText(foundation::GameConfig::GetTranslation("city_times"), caption.style);
  // A caption 80 wide moves the whole group 40 to the right, which balances the caption that
  // stands on the left of the middle part.
  Node& node = AddNode(parent, "FactorText", AtCenter(0, 0, captionWidth / 2));
  auto& text = node.Add<campus::CityFactorText>();
  text.bg = AddPill(node, "Plate", AtCenter(200, 46)).Get<Image>();
  // With the pivot on the left edge, a new width extends the plate to the right only.
  text.bg->node().SetPivot({0, 0.5f});
  text.Left = AddLabel(node, "Left", AtCenter(400, 46), caption.Right());
  // The caption is held by its right edge and grows to the left, away from the middle part; the
  // right label below does the reverse.
  text.Left->node().SetPivot({1, 0.5f});
  text.Mid = AddLabel(node, "Mid", AtCenter(300, 46, 8), InkText(28).Colored(kGold));
  text.Right = AddLabel(node, "Right", AtCenter(200, 46), caption.Left());
  text.Right->node().SetPivot({0, 0.5f});
  return text;
}

// The city counts from 0, but the node's name and the translation key count from 1: city 0 becomes
// City1 with the key city_1.
CityPanel2Item& AddCity(Node& map, int city, Sprite picture) {
  Node& node = AddNode(map, fmt::format("City{}", city + 1), OnMap(PlaceOf(city)));
  auto& item = node.Add<CityPanel2Item>();
  item.Current = AddRays(node, "Current", AtCenter(640, 640), kCream);
  item.BigButton = AddTapArea(node, "BigButton", AtCenter(420, 340, 0, -30));
  // The button's middle is 30 below the node's, so 30 up brings the island back onto the city's
  // place. The signs below undo the same shift.
  item.CityIcon =
      AddPicture(item.BigButton->node(), "CityIcon", AtCenter(0, 0, 0, 30), picture.Name());
  item.Gray = Material::MakeGrey();
  item.Lock = AddPicture(node, "Lock", AtCenter(0, 0, 0, 50), "cities/map/lock").node();
  item.HasSoldImg =
      AddPicture(node, "HasSoldImg", AtCenter(0, 0, 160, 70), "cities/map/passed").node();

  // Inside the button, so that the tutorial's hand, which is hung on it, lies over them.
  Node& signs = AddNode(item.BigButton->node(), "Signs", AtCenter(0, 0, 0, 30));
  Image& plate = AddImage(signs, "NamePlate", AtCenter(360, 64, 0, 140), "cities/map/plate");
  // The plate is centred on the upper edge of the tap area (30 + 140 = 340 / 2), so half of it
  // stands out above. As no target it takes no taps there.
  plate.raycastTarget = false;
  AddCaption(plate.node(), "Name", Inset(34, 4, 34, 12), TitleText(30),
             fmt::format("city_{}", city + 1));
  item.FactorParent = AddNode(signs, "FactorParent", AtCenter(0, 0, 0, 196));
  item.cityFactorText = AddFactorText(*item.FactorParent);

  const HoldButton unlock =
      AddHoldButton(node, "UnlockBtn", AtCenter(250, 100, 0, 278), {.titleKey = "city_unlock"});
  item.UnlockBtn = unlock.button;
  item.UnlockCost = unlock.price;

  // Over the avatar's head.
  Image& bubble = AddImage(node, "Pop", AtCenter(230, 76, -SideOf(city) * kAvatarBias.x, -118),
                           "ui/frames/bubble");
  // The bubble stands on the side where the path leaves, 285 left of city 0 and 285 right of city
  // 1, and lets taps through to what lies under it.
  bubble.raycastTarget = false;
  item.Pop = bubble.node();
  item.PopText = AddLabel(*item.Pop, "PopText", Inset(16, 6, 16, 6), InkText(26).Wrapped());
  AddPicture(*item.Pop, "Tip", AtBottom(2, 0, 0), "cities/map/bubble_tip");
  return item;
}

campus::CityAvatarMovement& AddAvatar(const CityPanel2& view) {
  Node& avatar = AddNode(*view.map, "Avatar", OnMap({}));
  // The bob moves the picture inside the avatar, not the avatar node, whose position is thereby
  // left to the movement.
  AddBob(AddPicture(avatar, "Rider", AtCenter(0, 0), "cities/map/avatar").node(), 10, 1.1f);
  auto& movement = avatar.Add<campus::CityAvatarMovement>();
  movement.avatar = avatar;
  movement.biasX = kAvatarBias.x;
  movement.biasY = kAvatarBias.y;
  // Takes the nodes of the items there are at this moment, in city order, so the view's items must
  // be complete before this call.
  for (const auto& item : view.items) movement.citys.emplace_back(item->node());
  return movement;
}

Node& AddCloudCover(Node& map) {
  // A line without height along the map's upper edge; the bank and the puffs are placed from it
  // and move with it.
  Node& cover = AddNode(map, "Cloud", AcrossTop(0, 0));
  const float height = Sprite("cities/map/cloud_bank").Size().y;
  // The bank ends kCloudOverhang below the map's upper edge whatever the height of its picture.
  // One 500 high would start 310 above the edge and reach 190 below it.
  Image& bank =
      AddImage(cover, "Bank", AcrossTop(kCloudOverhang - height, height), "cities/map/cloud_bank");
  bank.tiled = true;
  bank.raycastTarget = false;
  for (const Vec2 at : {Vec2{-390, 270}, {-250, 225}, {380, 250}}) {
    AddPicture(cover, "Puff", AtCenter(0, 0, at.x, at.y), "cities/map/cloud");
  }
  return cover;
}

}  // namespace

// The pictures come first, because their number decides how many cities and paths are made and how
// high the map is. Water, paths, cities, avatar and clouds are then added from back to front, so a
// new part belongs at the place in this order where it should be drawn.
void BuildCityMap(GameScene& scene) {
  auto& view = AddPanel<CityPanel2>(scene.Canvas(Layer::Pages), "CityPanel2");
  view.CityIcons = CityPictures();
  view.GrayDot = Sprite("cities/map/dot_gray");
  view.RedDot = Sprite("cities/map/dot_red");
  // At 0 the map's lower edge lies on the window's. Going up to later cities moves the map down,
  // to positions below 0.
  view.maxMapAnchoredPositionY = 0;
  const int cityCount = static_cast<int>(view.CityIcons.size());

  Node& sea = AddImage(view.node(), "Sea", Inset(), {}, kSea).node();
  // With three cities the map is 330 + 2 * 540 + 520 = 1930 high. This counts on at least one
  // city.
  Node& map = AddNode(sea, "Map", AcrossBottom(0, PlaceOf(cityCount - 1).y + kRoomAboveLastCity));
  // A pivot on the lower edge makes the position independent of the map's height, so the zero set
  // next shows the first city for any number of cities.
  map.SetPivot({0.5f, 0});
  map.SetAnchoredPosition({});
  view.map = map;
  auto& scroll = sea.Add<ScrollView>(map);
  scroll.elastic = false;
  // A fling moves the map after the view's own turn in the frame.
  scroll.onValueChanged.Add(&view, &CityPanel2::ClampMap);

  AddWaters(map, cityCount);
  // One path fewer than cities, as the last city has none; DotImgs[i] leads from city i to city i
  // + 1.
  for (int city = 0; city + 1 < cityCount; ++city) view.DotImgs.push_back(AddPath(map, city));
  for (int city = 0; city < cityCount; ++city) {
    view.items.emplace_back(AddCity(map, city, view.CityIcons[city]));
  }
  view.cityAvatarMovement = AddAvatar(view);
  view.cloud = AddCloudCover(map);
  view.CloseBtn = AddCloseButton(view.node(), "CloseBtn", AtTopRight(24, 20, 96, 96));
  view.cityDetailWindow = AddCityDetailWindow(scene.Canvas(Layer::Panels));
  scene.hub->AddView(view);
}

}  // namespace scenes
