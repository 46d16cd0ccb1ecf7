// The view of the store: a scrolling column with rows of magic books, coin packs and diamond packs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "store/items/store_item.h"

namespace foundation {
class SpriteText;
}

namespace store {

class MagicBookDetail;
class StoreBuyBtnText;
class VerticalGrid;

class StorePanelItem : public engine::Component {
 public:
  void SetBuyBtnTitle(const std::string& id);
  void SetTitle(std::string_view text, StoreItem::StoreItemType type);
  void SetFreeNum(int num);

  engine::Handle<foundation::SpriteText> Title;
  engine::Handle<StoreBuyBtnText> BuyBtnTitle;
  engine::Handle<engine::Button> BuyBtn;
  engine::Handle<engine::Image> Icon;
  // Only magic books have these.
  engine::Handle<engine::Button> DetailBtn;
  engine::Handle<MagicBookDetail> magicBookDetail;
  engine::Handle<engine::Node> FreeNum;
  engine::Handle<engine::Label> FreeNumValue;
};

class StorePanel : public engine::Component {
 public:
  // Makes the rows anew, with their entries still blank.
  void Init(int magicBookCount, int coinStoreItemCount, int gemStoreItemCount);
  void SetTop();

  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Button> CloseBtn;
  engine::Handle<engine::ScrollView> scrollRect;
  engine::Handle<VerticalGrid> verticalGrid;
  // For each kind, a row and an entry of it.
  engine::Template StoreItemMagicBookVertialTemplate;
  engine::Template StoreItemMagicBookHorizontalTemplate;
  engine::Template StoreItemCoinVertialTemplate;
  engine::Template StoreItemCoinHorizontalTemplate;
  engine::Template StoreItemGemVertialTemplate;
  engine::Template StoreItemGemHorizontalTemplate;
  // The first is the first magic book.
  std::vector<engine::Handle<StorePanelItem>> storePanelItems;

 private:
  void AddRows(const engine::Template& rowTemplate, const engine::Template& itemTemplate, int count,
               int perRow);
  void AddHorizontal(const engine::Template& rowTemplate, const engine::Template& itemTemplate,
                     int num);
};

}  // namespace store
