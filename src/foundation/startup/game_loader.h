// Runs the loading screen and, behind it, the start-up chain: the login, the objects kept across
// scene loads, the configuration, the store, the ads, a wait for the time, and the campus scene.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {

// The name under which the campus scene is loaded and reloaded.
inline constexpr char kGameSceneName[] = "Game";

class GameLoader : public engine::Component {
 public:
  // The seconds since the game started at which the chain began.
  static double EnterLoadingCostTimeSec();

  void SetNetworkErrorText();
  void LoadGameScene();
  void StopLoadingAnim();

  void Awake() override;
  void Start() override;

  // Each names its own node. Empty entries are passed over.
  std::vector<engine::Template> StartupTemplates;
  engine::Template LoginObjectTemplate;
  std::string nextSceneName = kGameSceneName;
  bool IsWaitingForTime = true;

  engine::Handle<engine::Label> Loading;
  std::vector<engine::Handle<engine::Node>> LoadingPoints;
  engine::Handle<engine::Label> progress;
  engine::Handle<engine::Bar> progressBar;
  engine::Handle<engine::Node> NetworkErrorObject;
  engine::Handle<engine::Label> NetworkErrorText;
  // Goes on with the device's time. It appears once its caption can be translated.
  engine::Handle<engine::Button> PlayOnBtn;

 private:
  void OnLoginAnswer(bool hasTime);
  void PlayOn();
  void LoadingPointsAnim();

  engine::Routine StartInit();
  engine::Routine InitStartupObjects();
  engine::Routine InitGameConfig();
  engine::Routine InitStoreConfig();
  engine::Routine InitAD();
  engine::Routine InitScene();
  engine::Routine LoadScene();
  engine::Routine ReportLoading();

  engine::Tween loadingAnimSequence_;
};

}  // namespace foundation
