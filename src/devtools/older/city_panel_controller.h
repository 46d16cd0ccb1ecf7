// The older city screen, which the city map has replaced. It shares the map's chain of cities and
// keeps the rules it had: no card lowers the price, and a move keeps the station but not the
// diamonds. It outlives the scene, to fade the new city in.
#pragma once

#include "campus/cities/city_chain.h"
#include "engine/core/state.h"
#include "engine/scene/component.h"

namespace devtools {

class CityPanel;

class CityPanelController : public engine::Component,
                            public engine::Singleton<CityPanelController>,
                            private campus::CityChain {
 public:
  using CityChain::CityConfig;
  using CityChain::CitysConfig;
  using CityChain::GetCityFactor;
  using CityChain::MaxCityNum;
  using CityChain::SetHasUnlockCityNum;

  // From the saved values at every read.
  static int HasUnlockCityNum();
  // Infinite in the last city.
  static double GetCityUnlockPrice();
  static bool CanUnlockNewCity();
  // Not the map's event.
  static engine::Event<>& OnUnlockNewCity();

  void OnGameSceneStart();
  void Show();
  void Hide();
  void OnCityIndexChange(int index);
  void MoveToPage(int index);
  void UpdateBtn();
  void OnClickUnlockBtn();
  void OnClickCloseBtn();
  void UnlockNewCity();

  void Awake() override { RegisterInstance(); }

  engine::Handle<CityPanel> cityPanel;
  bool IsGameSceneStartFromUnlockCity = false;

 private:
  engine::Routine WatchMoney();
  void FadeIn();
};

}  // namespace devtools
