// The popup that the island's board opens. It shows the next city, and its button sends the ship
// there.
#pragma once

#include "campus/cities/city_window.h"
#include "engine/core/state.h"

namespace campus {

class OutsideCityDetailWindow : public CityWindow,
                                public engine::Singleton<OutsideCityDetailWindow> {
 public:
  void InitUI() override;
  // Past the end of the chain it shows the last city, with nothing to buy.
  void Open(int cityIndex);
  void OnUnlockBtnClick();

  void Awake() override { RegisterInstance(); }
  void Start() override { InitUI(); }

  engine::Handle<engine::Label> Alert0;
  engine::Handle<engine::Button> UnlockBtn;
  // The price.
  engine::Handle<engine::Label> UnlockBtnTitle;
};

}  // namespace campus
