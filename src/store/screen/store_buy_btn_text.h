// The face of a buy button: free, a price in diamonds or real money, or the ads to watch.
#pragma once

#include <string>
#include <string_view>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {
class SpriteText;
}

namespace store {

class ADProgress;
class StoreItem;

class StoreBuyBtnText : public engine::Component {
 public:
  void SetBuyBtnTitle(const std::string& id);

  engine::Handle<engine::Button> BuyBtn;
  engine::Handle<engine::Node> Gem;
  // The part of Gem that greys the button while the diamonds fall short.
  engine::Handle<engine::Node> TooDear;
  engine::Handle<engine::Node> AD;
  engine::Handle<engine::Node> RealMoney;
  // Any other words. It also shows while the button is hidden.
  engine::Handle<engine::Node> Other;
  engine::Handle<foundation::SpriteText> GemText;
  engine::Handle<foundation::SpriteText> RealMoneyText;
  engine::Handle<foundation::SpriteText> OtherText;
  engine::Handle<ADProgress> aDProgress;

 private:
  void ShowOther(std::string_view key);
  void ShowAds(const StoreItem& item);
};

}  // namespace store
