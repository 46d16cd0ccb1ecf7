/*
 * Shows and hides the popup by switching its canvas, which Awake must find before Start closes the
 * popup the first time.
 */
#include "store/screen/store_item_detail.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace store {

void StoreItemDetail::Open() { canvas_->SetEnabled(true); }
void StoreItemDetail::Close() { canvas_->SetEnabled(false); }

void StoreItemDetail::Awake() {
  RegisterInstance();
  canvas_ = node().Get<engine::Canvas>();
  CloseBtn->onClick.Add(this, &StoreItemDetail::Close);
}

}  // namespace store
