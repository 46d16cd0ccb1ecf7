// The interface kit: every panel is built from these few pieces over one theme. Each function adds
// a named child to a parent, puts it into a Box and answers the part that a view's field holds:
//
//   auto& view = AddPanel<QuestPanel>(layer, "QuestPanel");
//   const PanelWindow window = AddWindow(view.node(), 700);
//   view.Title = window.title;
//   view.CloseBtn = window.close;
//   Node& row = AddRow(window.body, "Goal", At(0, 0, kBodyWidth, 162));
//   AddFramedIcon(row, "Icon", AtLeft(18, 126, 126), "ui/icons/quest");
//   view.Desc = AddLabel(row, "Desc", At(166, 24, 580, 110), NoteText().Left().Wrapped());
//   view.ClaimBtn = AddButton(window.body, "ClaimBtn", AtBottom(0, 320, 110), Hue::Green, "claim");
#pragma once

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "scenes/kit/box.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/frames.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/theme.h"
