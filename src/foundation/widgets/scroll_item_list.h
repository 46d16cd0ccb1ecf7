// Lays out copies of one item in a column or a row on its own node. A row can also enlarge the item
// in the middle, snap to an item at the end of a fling, and glide to an item.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {

class ScrollItemList : public engine::Component {
 public:
  // Makes gridList Num items long, keeping only its first, and fits the node to them.
  void GenerateScrollGridList();
  // Fills itemList with gridList from beginIndex to endIndex, both included.
  void GenerateScrollItemList();
  // The content's x at the far end.
  float contentMaxX() const;
  // Starts on the next frame. The first and the last item are never centred, and a list of fewer
  // than four items glides to its start.
  void MoveScroll(int index);

  void Update() override;

  int Num = 1;
  float Gap = 1;
  bool IsVertial = true;
  // The scene supplies the first item, and the template that makes more like it.
  std::vector<engine::Handle<engine::Node>> gridList;
  engine::Template ItemTemplate;
  int beginIndex = 0;
  int endIndex = 0;
  std::vector<engine::Handle<engine::Node>> itemList;

  engine::Handle<engine::ScrollView> scrollRect;
  engine::Handle<engine::Node> content;

  bool enableScaleChange = false;
  float centerItemPosX = -880;
  // Items nearer to the centre than this are enlarged.
  float triggerScale = 200;

  bool enableSnap = false;
  float snapWhenSpeedLowerThan = 40;
  float snapTimeMiniSec = 1000;

  float moveDurationMiniSec = 500;
  float contentMinX = 0;

 private:
  // A move of the content along x, timed on the game clock.
  struct Slide {
    std::int64_t beginTimeStamp;
    float beginPos;
    float movement;
  };

  Slide BeginSlide(float movement) const;
  void SetContentX(const Slide& slide, float progress);
  void ScaleItems();
  void StepMove();
  void StepSnap();

  std::optional<int> moveToIndex_;
  std::optional<Slide> move_;
  std::optional<Slide> snap_;
};

}  // namespace foundation
