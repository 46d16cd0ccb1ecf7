/*
 * BuildPool sizes the content for all the rows, clones the first row until the pool covers the
 * view, then places and fills the pool. From then on the subclasses call Recycle in Update, which
 * compares the scroll offset with lastGroupIndex_ and carries a row from one end of rows_ to the
 * other. PlaceRow and FillRow both work from the data row's number, which keeps a cell's position
 * and its index in step.
 */
#include "foundation/widgets/reuse_scroll_view.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"

namespace foundation {
namespace {

using namespace engine;

// Beyond those that fit, for the rows half in view at either end.
constexpr int kSpareRows = 2;

}  // namespace

void RecyclingList::BuildPool(const Row& firstRow, int rowCount) {
  // The cells of an earlier pool go; the scene's own stay.
  for (std::size_t i = firstRow.size(); i < items_.size(); ++i) items_[i]->Destroy();

  const float cellHeight = FirstItem->Size().y;
  itemSize_ = Gap + cellHeight;
  Content->SetSize({Content->Size().x, itemSize_ * static_cast<float>(rowCount)});
  // Measured from the content's centre. Ten rows of height 90 with a Gap of 10 make a content of
  // 1000, so the first row sits at 500 - 45 - 10 = 445 and the second at 345.
  topRowY_ = Content->Size().y / 2 - cellHeight / 2 - Gap;
  lastGroupIndex_ = 0;

  items_ = firstRow;
  rows_ = {firstRow};
  // A view 450 high with rows of 100 gets 4 + 2 = 6 pool rows.
  const int poolRows = static_cast<int>(scrollRect->node().Size().y / itemSize_) + kSpareRows;
  while (std::ssize(rows_) < poolRows) {
    Row& row = rows_.emplace_back();
    for (const auto& column : firstRow) {
      Node& cell = Content->Instantiate(ItemTemplate, FirstItem->Name());
      cell.SetAnchoredPosition(column->AnchoredPosition());
      row.emplace_back(cell);
      items_.emplace_back(cell);
    }
  }
  for (int row = 0; row < poolRows; ++row) PlaceRow(rows_[row], row);
  UpdateCells();
}

void RecyclingList::UpdateCells() {
  for (int row = 0; row < std::ssize(rows_); ++row) FillRow(rows_[row], lastGroupIndex_ + row);
}

int RecyclingList::CurrentGroupIndex() const {
  // The cast cuts toward zero: with rows of 100, an offset of 250 gives 2, and a pull of 50 beyond
  // the top still gives 0.
  return static_cast<int>(Content->AnchoredPosition().y / itemSize_);
}

void RecyclingList::Recycle() {
  const int current = CurrentGroupIndex();
  if (current > lastGroupIndex_) {
    // Uses the old top row: with six pool rows showing 2 to 7, data row 2 + 6 = 8 comes in at the
    // bottom.
    const int dataRow = lastGroupIndex_++ + static_cast<int>(rows_.size());
    rows_.push_back(rows_.front());
    rows_.pop_front();
    PlaceRow(rows_.back(), dataRow);
    FillRow(rows_.back(), dataRow);
  } else if (current < lastGroupIndex_) {
    const int dataRow = --lastGroupIndex_;
    rows_.push_front(rows_.back());
    rows_.pop_back();
    PlaceRow(rows_.front(), dataRow);
    FillRow(rows_.front(), dataRow);
  }
}

void RecyclingList::PlaceRow(const Row& row, int dataRow) {
  const float y = topRowY_ - itemSize_ * static_cast<float>(dataRow);
  for (const auto& cell : row) cell->SetAnchoredPosition({cell->AnchoredPosition().x, y});
}

void RecyclingList::FillRow(const Row& row, int dataRow) {
  // With two columns, data row 3 fills indices 6 and 7.
  int index = dataRow * static_cast<int>(row.size());
  for (const auto& cell : row) OnUpdateCell(*cell, index++);
}

void ReuseScrollView2::Init() {
  BuildPool({FirstItem, SecondItem}, line_);
  hasInit_ = true;
}

void ReuseScrollView2::Update() {
  // Before Init there are no rows to move and itemSize_ is still 0, by which CurrentGroupIndex
  // would divide.
  if (hasInit_ && updateActive) Recycle();
}

void ReuseScrollView::Start() {
  Log::Info("Start");
  // Added before BuildPool, which already fills the cells through this event.
  OnUpdateCell.Add(this, &ReuseScrollView::UpdateItem);
  BuildPool({FirstItem}, Num);
}

void ReuseScrollView::Update() {
  if (CurrentGroupIndex() == lastGroupIndex()) return;
  Log::Info("currentGroupIndex {}", CurrentGroupIndex());
  Log::Info("lastGroupIndex {}", lastGroupIndex());
  Recycle();
}

void ReuseScrollView::UpdateItem(Node& cell, int index) {
  Log::Info("UpdateItem index {}", index);
  if (Label* label = cell.GetInChildren<Label>()) label->SetText(std::to_string(index));
}

}  // namespace foundation
