// What the windows of the packages and the piggy banks share. They are their own controllers and
// not among the hub's modal panels, but open and close with its animations and its dim mask.
#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace store {

class RewardItem;

class OfferPanel : public engine::Component {
 public:
  void Close();
  // Frees the campus too, whether or not the panel was open.
  void CloseWithoutAnim();
  void OnClickCloseBtn();

  engine::Handle<engine::ParticleSystem> effect;
  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Label> Desc;
  engine::Handle<engine::Button> CloseBtn;
  engine::Handle<engine::Button> BuyBtn;
  std::vector<engine::Handle<RewardItem>> rewardItems;

 protected:
  void SetCanvasEnabled(bool enabled);
  // Puts out the glow.
  virtual void OnClose();
};

}  // namespace store
