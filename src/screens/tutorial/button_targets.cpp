/*
 * Turns a tutorial target into the scene node that the player should be shown. GetUIButtonObject
 * asks FindButton, which picks the button out of the view that holds it, and then chooses between
 * the button's node and its parent. Views are looked up through the canvas manager on each call,
 * so no pointer is kept here between calls. A target without a button comes back as null, which
 * callers have to check.
 */
#include "screens/tutorial/button_targets.h"

#include "campus/cities/city_detail_window.h"
#include "campus/cities/city_panel2.h"
#include "campus/cities/city_panel2_item.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "foundation/hub/game_canvas_manager.h"
#include "rewards/quests/quest_panel_controller.h"
#include "screens/classroom/lesson_panel.h"
#include "screens/dormitory/enrollment_panel.h"
#include "screens/gates/portal_panel.h"
#include "screens/main/main_panel.h"
#include "screens/station/train_panel.h"
#include "store/screen/store_panel.h"

namespace screens {
using namespace engine;

namespace {

// Returns a reference, so the view must exist by the time a target in it is asked for.
template <class T>
T& View() {
  return foundation::GameCanvasManager::Instance()->View<T>();
}

// Takes the front of the list, and answers null while the list is empty, where front() would be
// undefined.
Button* FirstGateButton() {
  const auto& items = View<PortalPanel>().BuildItemList;
  return items.empty() ? nullptr : items.front()->buildBtn.Get();
}

// Like the gate, this is the first entry of a list that may still be empty. GetUIButtonObject
// passes the null on.
Button* FirstBookButton() {
  const auto& items = View<store::StorePanel>().storePanelItems;
  if (items.empty()) return nullptr;
  Log::Error("obj.name {} ", items.front()->BuyBtn->node().Name());
  return items.front()->BuyBtn;
}

Button* FindButton(UIButtonTarget target) {
  using enum UIButtonTarget;
  // There is no default case, so a compiler that warns about unhandled enumerators will point out
  // a new target that was forgotten here.
  switch (target) {
    case LessonUpgradeItem1:
      return View<LessonPanel>().Item1UpgradeButton;
    case LessonUpgradeItem2:
      return View<LessonPanel>().Item2UpgradeButton;
    case LessonUpgradeItem3:
      return View<LessonPanel>().Item3UpgradeButton;
    case LessonPanelClose:
      return View<LessonPanel>().CloseBtn;
    case PortalBuild:
      return FirstGateButton();
    case PortalClose:
      return View<PortalPanel>().ClostBtn;
    case DormitoryUpgradeItem1:
      return View<EnrollmentPanel>().Item1UpgradeButton;
    case DormitoryUpgradeItem2:
      return View<EnrollmentPanel>().Item2UpgradeButton;
    case DormitoryClose:
      return View<EnrollmentPanel>().ClostBtn;
    case MainPanelCity:
      return View<MainPanel>().CityBtn;
    case MainPanelQuest:
      return View<MainPanel>().QuestBtn;
    case QuestPanel2CloseBtn:
      return View<rewards::QuestPanel>().CloseBtn;
    case QuestPanelGoBtn:
      return View<rewards::QuestPanel>().GoBtn;
    case QuestPanelReceiveBtn:
      return View<rewards::QuestPanel>().GetAwardBtn;
    // The panel's second item is the one that sells cabins.
    case TrainPanelCabinBtn:
      return View<TrainPanel>().Item2UpgradeBtn;
    case CityPanelSecondUnlockBtn:
      // Counted from zero, so index 1 is the second city. at() throws when the panel has fewer
      // than two items.
      return View<campus::CityPanel2>().items.at(kSecondCityIndex)->UnlockBtn;
    case CityPanelIconButton:
      return View<campus::CityPanel2>().items.at(kSecondCityIndex)->BigButton;
    case CityPanelDetailWindowCloseButton:
      return View<campus::CityPanel2>().cityDetailWindow->CloseBtn;
    case StoreBtn:
      return View<MainPanel>().StoreBtn;
    case MagicBookBuyBtn:
      return FirstBookButton();
    case PresidentBuild:
    case PresidentClose:
    case none:
      break;
  }
  return nullptr;
}

}  // namespace

// The result need not carry the Button itself, as the parent is returned for the book. Whoever
// wants the click must search the node's children, as GuidePointer does with GetInChildren.
Node* GetUIButtonObject(UIButtonTarget target) {
  const Button* button = FindButton(target);
  if (!button) return nullptr;
  // A buy button's caption lies beside it, because it stays while the button is hidden.
  return target == UIButtonTarget::MagicBookBuyBtn ? button->node().Parent() : &button->node();
}

}  // namespace screens
