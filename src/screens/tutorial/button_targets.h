// The buttons of other screens at which the tutorial can point.
#pragma once

#include "engine/fwd.h"

namespace screens {

enum class UIButtonTarget {
  LessonUpgradeItem1,
  LessonUpgradeItem2,
  LessonUpgradeItem3,
  LessonPanelClose,
  PortalBuild,
  PortalClose,
  DormitoryUpgradeItem1,
  DormitoryUpgradeItem2,
  DormitoryClose,
  PresidentBuild,
  PresidentClose,
  MainPanelCity,
  MainPanelQuest,
  QuestPanel2CloseBtn,
  QuestPanelGoBtn,
  QuestPanelReceiveBtn,
  TrainPanelCabinBtn,
  CityPanelSecondUnlockBtn,
  CityPanelIconButton,
  CityPanelDetailWindowCloseButton,
  StoreBtn,
  MagicBookBuyBtn,
  none,
};

// The one city to which the tutorial leads.
inline constexpr int kSecondCityIndex = 1;

// The node that is the button, or holds it and its caption. Null for the president's two and
// `none`, and when a view lacks the button.
engine::Node* GetUIButtonObject(UIButtonTarget target);

}  // namespace screens
