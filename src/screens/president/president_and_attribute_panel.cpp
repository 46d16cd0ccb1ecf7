/*
 * Slides the management and statistics areas past each other along x and rebuilds the rows of
 * their lists. Both Show methods go through ChangeArea and differ only in which area leaves and to
 * which side; both row setters go through Regenerate.
 */
#include "screens/president/president_and_attribute_panel.h"

#include "engine/scene/node.h"
#include "foundation/widgets/scroll_item_list.h"

namespace screens {
using namespace engine;

namespace {

// The management area rests this far to the left, the statistics as far to the right.
constexpr float kAsideX = 800;

void PlaceAtX(Node& area, float x) { area.SetLocalPosition({x, area.LocalPosition().y}); }

// The last index is inclusive: five rows give 0 to 4, and an empty list gives 0 to -1.
void Regenerate(foundation::ScrollItemList& list, int num) {
  list.Num = num;
  list.GenerateScrollGridList();
  list.beginIndex = 0;
  list.endIndex = num - 1;
  list.GenerateScrollItemList();
}

}  // namespace

void PresidentAndAttributePanel::ShowPreisidentArea(bool instant) {
  ChangeArea(*AttributeArea, kAsideX, *PresidentArea, instant);
}

void PresidentAndAttributePanel::ShowAttributeArea(bool instant) {
  ChangeArea(*PresidentArea, -kAsideX, *AttributeArea, instant);
}

// The coming area enters from the side opposite to leavingX. With -800 the management area moves
// from 0 to -800, and then the statistics from 800 to 0. The moves follow one another, so a change
// lasts twice duration.
void PresidentAndAttributePanel::ChangeArea(Node& leaving, float leavingX, Node& coming,
                                            bool instant) {
  // A change still under way would go on moving the areas after they are placed below, in the
  // instant case too.
  change_.Kill();
  PlaceAtX(leaving, instant ? leavingX : 0);
  PlaceAtX(coming, instant ? 0 : -leavingX);
  if (instant) return;
  change_ = Sequence(this)
                .Append(TweenLocalMoveX(leaving, leavingX, duration))
                .Append(TweenLocalMoveX(coming, 0, duration));
}

void PresidentAndAttributePanel::SetPresidentScrollViewNum(int num) {
  Regenerate(*PresidentScrollItemList, num);
}

void PresidentAndAttributePanel::SetAttributeScrollViewNum(int num) {
  Regenerate(*AttributeScrollItemList, num);
}

}  // namespace screens
