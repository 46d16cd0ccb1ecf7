// Runs the city map and the move to the next city: the payment, the fresh start of the campus, the
// reload of the scene and the arrival. It is kept across scene loads, because the move ends in
// another scene than it began in; the canvas hub hands it each scene's map.
#pragma once

#include "campus/cities/city_chain.h"
#include "engine/core/state.h"
#include "foundation/hub/panel_controller_base.h"

namespace campus {

class CityPanel2;

class CityPanel2Controller : public foundation::PanelControllerBase,
                             public engine::Singleton<CityPanel2Controller>,
                             public CityChain {
 public:
  void OnLoadingSceneStart() override;
  void OnGameSceneStart() override;
  engine::Node* GetPanel() override;
  // The map covers the screen, so it needs neither the grow animation nor the dim mask.
  void ShowPanelAnim() override;
  void HidePanelAnim() override;
  void OnShow() override;
  void InitUI() override;
  void UpdateUI() override;

  void OnClickCloseBtn();
  void OnClickCityIcon(int index);
  void OnClickUnlockBtn();
  // The ship's trip ends here too.
  void OnAvatarMoveFinish();
  void OnBlackMaskAnimFinish();

  // For behind the opaque overlay. False, with nothing changed, when the price cannot be paid.
  bool UnlockNewCity();

  engine::Handle<CityPanel2> cityPanel2;
  // Tells the next start of the campus scene to play the arrival.
  bool IsGameSceneStartFromUnlockCity = false;
  // A move that began on the map is under way.
  bool isRunningUnlockCity = false;

 private:
  void ShowNextPrice();
  void CallOffMove();
  void PlayArrival();

  bool isReportDataVerseLogin_ = false;
};

}  // namespace campus
