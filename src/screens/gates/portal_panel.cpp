/*
 * Stacks the upgrade rows and then the build rows from the top of the list and sizes the content
 * to match, which ScrollTo relies on.
 */
#include "screens/gates/portal_panel.h"

#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"

namespace screens {
using namespace engine;

void PortalPanel::initScrollView(int UpgradeItemNum, int BuildItemNum) {
  content->DestroyChildren();
  UpgradeItemList.clear();
  BuildItemList.clear();

  float height = 0;
  const auto addRow = [this, &height](const Template& rowTemplate, const char* name) -> Node& {
    Node& row = content->Instantiate(rowTemplate, name);
    const float pitch = row.Size().y + static_cast<float>(Gap);
    row.SetAnchor({0.5f, 1});
    // The offset goes to the middle of the row and its gap: with rows 100 high and a gap of 5, the
    // first comes out at -52.5 and the second at -157.5.
    row.SetAnchoredPosition({0, -height - pitch / 2});
    height += pitch;
    return row;
  };
  for (int i = 0; i < UpgradeItemNum; ++i) {
    UpgradeItemList.emplace_back(
        addRow(UpgradeItemTemplate, "UpgradeItem").Get<PortalPanelUpgradeItem>());
  }
  for (int i = 0; i < BuildItemNum; ++i) {
    BuildItemList.emplace_back(addRow(BuildItemTemplate, "BuildItem").Get<PortalPanelBuildItem>());
  }
  content->SetSize({content->Size().x, height});
}

void PortalPanel::ScrollTo(int index, int totalNum) {
  // The extra 1 stands for the build row: index 2 with 4 open gates scrolls to 2/5 of the height.
  const float share = static_cast<float>(index) / static_cast<float>(totalNum + 1);
  scrollRect->StopMovement();
  content->SetAnchoredPosition({0, share * content->Size().y});
}

}  // namespace screens
