/*
 * Builds the older city panel in code and stores its pieces in the CityPanel fields that the view
 * and its controller work with. BuildOlderCityPanel makes the window, then the scrolling pages
 * with their dots, the details and the footer, and adds the view to the scene's hub once those
 * fields are filled. The number of pages, places and dots follows from the number of pictures.
 */
#include "devtools/scenes/city_panel_scene.h"

#include <fmt/core.h>

#include "devtools/older/city_panel.h"
#include "foundation/hub/game_canvas_manager.h"
#include "scenes/cities/city_cards.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"

namespace devtools {
using namespace engine;
using namespace scenes;

namespace {

// Three pages fill the view. The list puts its first item one gap from the edge, so a gap of half
// the pitch is what centres the second.
constexpr float kPagePitch = 256;
// With a pitch of 256 the gap is 128: the first place lies at 128 and the second at 128 + 256 =
// 384, the middle of a view 768 wide.
constexpr float kPageGap = kPagePitch / 2;
constexpr float kRowHeight = 330;
constexpr float kDotPitch = 44;

void BuildPages(CityPanel& view, Node& body, const std::vector<Sprite>& pictures) {
  const int count = static_cast<int>(pictures.size());
  const ScrollList row = AddScrollArea(body, "Pages", AtTop(64, 3 * kPagePitch, kRowHeight));
  row.view.horizontal = true;
  row.view.vertical = false;
  PutInBox(row.content, AtLeft(0, 0, kRowHeight));
  row.content.SetPivot({0, 0.5f});
  row.content.SetAnchoredPosition({});

  auto& list = row.content.Add<foundation::ScrollItemList>();
  view.scrollItemList = list;
  list.scrollRect = row.view;
  list.content = row.content;
  list.IsVertial = false;
  // An empty place at either end lets the first and the last page reach the middle. With 5 cities
  // there are 7 places, 0 to 6, and the pages take 1 to 5.
  list.Num = count + 2;
  list.Gap = kPageGap;
  list.ItemTemplate = [](Node& page) { page.SetSize({kPagePitch - kPageGap, kRowHeight}); };
  list.gridList = {row.content.Instantiate(list.ItemTemplate, "Place")};
  list.GenerateScrollGridList();
  list.beginIndex = 1;
  list.endIndex = count;
  list.GenerateScrollItemList();

  list.enableScaleChange = true;
  // Read while the row is at its start, where the first page is in the middle. It needs the
  // generated pages, and so at least one picture.
  list.centerItemPosX = list.itemList.front()->AnchoredPosition().x;
  list.triggerScale = 160;
  list.enableSnap = true;
  list.snapWhenSpeedLowerThan = 240;
  list.snapTimeMiniSec = 250;
  list.moveDurationMiniSec = 300;

  for (int city = 0; city < count; ++city) {
    AddIcon(*list.itemList[city], fmt::format("City{}", city + 1), AtCenter(200, 200)).sprite =
        pictures[city];
    // Centres the row of dots: 5 cities give -88, -44, 0, 44 and 88, and 4 give -66, -22, 22 and
    // 66. Dividing whole numbers would lose the half. Both discs of a city share one box, and
    // SetCurrentDot shows one of them.
    const float dx = kDotPitch * (static_cast<float>(city) - static_cast<float>(count - 1) / 2);
    const Box dot = AtTop(410, 26, 26, dx);
    view.whiteDot.emplace_back(AddImage(body, "whiteDot", dot, "ui/frames/disc", kStone).node());
    view.purpleDot.emplace_back(AddImage(body, "purpleDot", dot, "ui/frames/disc", kPlum).node());
  }
}

void BuildDetails(CityPanel& view, Node& body) {
  view.CityName = AddLabel(body, "CityName", AtTop(460, 540, 70), InkText(44));
  view.CityNum = AddLabel(body, "CityNum", AtTop(528, 540, 44), NoteText(28));
  view.LeftArrowBtn =
      AddIconButton(body, "LeftArrowBtn", At(0, 466, 100, 100), "ui/icons/arrow_left");
  view.RightArrowBtn =
      AddIconButton(body, "RightArrowBtn", AtTopRight(0, 466, 100, 100), "ui/icons/arrow_right");

  Node& row = AddRow(body, "Details", AcrossTop(592, 140));
  view.CityDesc = AddLabel(row, "CityDesc", Inset(28, 12, 240, 12), NoteText(30).Left().Wrapped());
  view.Factor = AddLabel(row, "Factor", AtTopRight(24, 16, 200, 44), NoteText(28));
  view.FactorValue = AddLabel(row, "FactorValue", AtTopRight(24, 60, 200, 64), InkText(48));
}

void BuildFooter(CityPanel& view, Node& body) {
  // The tip, the sold text and the button can share this place, because OnCityIndexChange shows at
  // most one of them for a page.
  const Box place = AtBottom(0, 360, 120);
  view.UsingTip =
      AddCaption(body, "UsingTip", place, InkText(36).Colored(kDeepGreen), "city_here").node();
  view.isUsingImg = AddIcon(body, "isUsingImg", AtBottom(28, 64, 64, -200), "ui/icons/tick").node();
  view.hasUnlockText = AddLabel(body, "hasUnlockText", place, InkText(36).Colored(kSoftInk));

  const HoldButton unlock = AddHoldButton(body, "nextUnlockBtn", place, {.icon = {}});
  view.nextUnlockBtn = unlock.button;
  view.nextUnlockBtnTitle = unlock.title;
  // The sprite text takes over from the button's own price label and goes under the same parent.
  unlock.price.SetActive(false);
  view.nextUnlockBtnPriceSpriteText =
      AddSpriteText(*unlock.price.node().Parent(), "nextUnlockBtnPrice", Inset(), OutlinedText(32),
                    "coin", kCream);
  view.nextUnlockBtnPrice = view.nextUnlockBtnPriceSpriteText->node().Get<Label>();
  AddBurstEffect(body, "CityPanelUnlock", AtBottom(-90, 300, 300));
}

}  // namespace

void BuildOlderCityPanel(GameScene& scene) {
  auto& view = AddPanel<CityPanel>(scene.Canvas(Layer::Panels), "CityPanel");
  const PanelWindow window = AddWindow(view.node(), 1000, {.closeName = "ClostBtn"});
  view.Title = window.title;
  view.ClostBtn = window.close;
  view.CityChange = AddLabel(window.body, "CityChange", AcrossTop(0, 56), NoteText(30));
  BuildPages(view, window.body, CityPictures());
  BuildDetails(view, window.body);
  BuildFooter(view, window.body);
  scene.hub->AddView(view);
}

}  // namespace devtools
