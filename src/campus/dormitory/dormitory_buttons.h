// Buying beds in the campus itself: a button on the site of each block, and one for the beds that
// go underground once all blocks stand.
#pragma once

#include "campus/buildings/buy_button.h"
#include "engine/core/state.h"

namespace campus {

class DormitoryButton : public SiteButton {
 public:
  bool isLocked() const override;
  void OnClick() override;

  // The number of beds at which this block is the next to buy.
  int unlockBedNum = 0;

 private:
  double UnlockCost() const override;
};

class UndergroundButton : public BuyButton, public engine::Singleton<UndergroundButton> {
 public:
  void UpdateBedsChange();
  void OnClick() override;

  void Awake() override;
  void Start() override;

  engine::Handle<engine::Node> buttonImageGray;
  engine::Handle<engine::Label> moneyText;
  engine::Handle<engine::Label> totalBedsCount;

 private:
  // Deactivates its own node at the last bed level.
  void Refresh() override;
  double UnlockCost() const override;
  engine::Label& PriceLabel() const override { return *moneyText; }
  engine::Node& DimmedImage() const override { return *buttonImageGray; }
};

}  // namespace campus
