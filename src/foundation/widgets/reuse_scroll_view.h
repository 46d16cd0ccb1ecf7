// Long lists shown with a few cells: as the list scrolls, the row that leaves at one end is moved
// to the other and filled with the data that belongs there. The content hangs from the top of its
// scroll view, and the cells are anchored at its centre.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/event.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {

// What the lists of one column and of two have in common.
class RecyclingList : public engine::Component {
 public:
  // Fills every cell again, from the top left.
  void UpdateCells();
  // The pool, in the order it was made.
  const std::vector<engine::Handle<engine::Node>>& items() const { return items_; }

  engine::Handle<engine::ScrollView> scrollRect;
  engine::Handle<engine::Node> Content;
  engine::Handle<engine::Node> FirstItem;
  // Makes one more cell like FirstItem.
  engine::Template ItemTemplate;
  float Gap = 0;
  // Fills a cell. The index may lie outside the data, and the cell should then be hidden.
  engine::Event<engine::Node&, int> OnUpdateCell;

 protected:
  using Row = std::vector<engine::Handle<engine::Node>>;

  void BuildPool(const Row& firstRow, int rowCount);
  // Moves at most one row, so a fast fling is caught up with over several frames.
  void Recycle();
  int CurrentGroupIndex() const;
  int lastGroupIndex() const { return lastGroupIndex_; }

 private:
  void PlaceRow(const Row& row, int dataRow);
  void FillRow(const Row& row, int dataRow);

  std::vector<engine::Handle<engine::Node>> items_;
  // From the top down.
  std::deque<Row> rows_;
  float itemSize_ = 0;
  float topRowY_ = 0;
  // The data row that the pool's top row shows.
  int lastGroupIndex_ = 0;
};

// Two columns, driven by its owner: set OnUpdateCell and the rows, then Init.
class ReuseScrollView2 : public RecyclingList {
 public:
  void SetLine(int value) { line_ = value; }
  void Init();

  void Update() override;

  engine::Handle<engine::Node> SecondItem;
  bool updateActive = false;

 private:
  int line_ = 0;
  bool hasInit_ = false;
};

// One column that starts by itself and writes each row's number into the cell's label.
class ReuseScrollView : public RecyclingList {
 public:
  void UpdateItem(engine::Node& cell, int index);

  void Start() override;
  void Update() override;

  int Num = 0;
};

}  // namespace foundation
