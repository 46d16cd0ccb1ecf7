/*
 * Runs the loading screen up to the switch into the next scene. Start begins the login and two
 * routines: StartInit walks a chain of steps, each awaited before the next, and ReportLoading
 * sends the time waited. The chain makes the startup objects, reads the configuration, sets up
 * store and ads, then waits in InitScene for the server time or for PlayOn before LoadScene runs.
 * IsWaitingForTime links the login answer, the button and that wait.
 */
#include "foundation/startup/game_loader.h"

#include <fmt/format.h>
#include <string_view>

#include "engine/app.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/time/time.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "foundation/config/game_config.h"
#include "foundation/config/text_asset_helper.h"
#include "foundation/ports.h"
#include "foundation/startup/graphic_quality_controller.h"
#include "platform/device/device.h"

namespace foundation {
namespace {

using namespace engine;

constexpr int kStartFrameRate = 60;
// Between the steps of the chain, so that the screen keeps moving.
constexpr double kStepSeconds = 0.1;
constexpr double kReportSeconds = 5;
// From here on the scene only has to be switched in.
constexpr float kLoadedProgress = 0.9f;
constexpr float kDotPauseSeconds = 0.5f;
constexpr float kDotGrowSeconds = 0.1f;
constexpr float kDotScale = 0.6f;

struct LoadingStart {
  double seconds = 0;
};

// Not translation keys: the message may be due before any translation is loaded.
std::string_view NetworkErrorMessage(platform::DeviceLanguage language) {
  using enum platform::DeviceLanguage;
  static constexpr std::pair<platform::DeviceLanguage, std::string_view> kMessages[] = {
      {Chinese, "请检查您的网络！"},
      {ChineseSimplified, "请检查您的网络！"},
      {ChineseTraditional, "請檢查您的網絡！"},
      {French, "S'il vous plaît vérifier votre réseau!"},
      {German, "Bitte überprüfen Sie Ihr Netzwerk!"},
      {Indonesian, "Silakan periksa jaringan Anda!"},
      {Italian, "Controlla la tua rete!"},
      {Japanese, "ネットワークを確認してください！"},
      {Korean, "네트워크를 확인하십시오!"},
      {Portuguese, "Por favor, verifique sua rede!"},
      {Russian, "Пожалуйста, проверьте вашу сеть!"},
      {Spanish, "Por favor revise su red!"},
      {Thai, "กรุณาตรวจสอบเครือข่ายของคุณ!"},
      {Vietnamese, "Vui lòng kiểm tra mạng của bạn!"},
  };
  // A language outside the table gets the English text.
  for (const auto& [spoken, message] : kMessages) {
    if (spoken == language) return message;
  }
  return "Please check your network!";
}

// Whatever a reader finds wrong with a document must reach the player with the file's name, and not
// leave the loading screen spinning for ever.
template <class Reader>
void ReadDocument(const TextAsset& document, Reader read) {
  try {
    read();
  } catch (const FatalError&) {
    // A FatalError goes on unchanged; other standard exceptions become a ConfigError that names
    // the file.
    throw;
  } catch (const std::exception& error) {
    throw ConfigError(document.file, error.what());
  }
}

}  // namespace

double GameLoader::EnterLoadingCostTimeSec() { return State<LoadingStart>().seconds; }

void GameLoader::Awake() {
  GraphicQualityController::ChangeFrameRate(kStartFrameRate);
  App::Current().keepScreenAwake = true;
  // Comes after the fixed rate, so that the choice made for the device model has the last word.
  GraphicQualityController::ChangeFrameRateByModel();
}

void GameLoader::Start() {
  NetworkErrorObject->SetActive(false);
  PlayOnBtn->SetActive(false);
  PlayOnBtn->onClick.Add(this, &GameLoader::PlayOn);
  LoadingPointsAnim();
  if (LoginObjectTemplate) Scenes::Persistent().Instantiate(LoginObjectTemplate);
  Use<LoginPort>().Init({this, &GameLoader::OnLoginAnswer});
  StartRoutine(ReportLoading());
  StartRoutine(StartInit());
}

void GameLoader::OnLoginAnswer(bool hasTime) {
  // A late failure is ignored once the player has chosen to go on.
  if (hasTime || !IsWaitingForTime) return;
  SetNetworkErrorText();
  NetworkErrorObject->SetActive(true);
}

void GameLoader::SetNetworkErrorText() {
  const std::string_view message = NetworkErrorMessage(platform::ThisDevice().Language());
  Loading->SetText(message);
  NetworkErrorText->SetText(message);
}

void GameLoader::PlayOn() {
  // Ends the wait in InitScene. The button is only shown there, after the configuration is read,
  // so the translation below can be looked up.
  IsWaitingForTime = false;
  NetworkErrorObject->SetActive(false);
  Loading->SetText(GameConfig::GetTranslation("loading_main"));
}

void GameLoader::LoadGameScene() {
  nextSceneName = kGameSceneName;
  StartRoutine(LoadScene());
}

void GameLoader::StopLoadingAnim() { loadingAnimSequence_.Kill(); }

void GameLoader::LoadingPointsAnim() {
  const auto hideDots = [this] {
    for (const auto& dot : LoadingPoints) dot->SetScale(0);
  };
  // Hidden at once as well, or the dots would show during the first pause.
  hideDots();
  loadingAnimSequence_ = Sequence(this).AppendInterval(kDotPauseSeconds);
  for (const auto& dot : LoadingPoints) {
    loadingAnimSequence_.Append(TweenScale(*dot, kDotScale, kDotGrowSeconds))
        .AppendInterval(kDotPauseSeconds);
  }
  // With three dots a round takes 0.5 + 3 × (0.1 + 0.5) + 0.5 = 2.8 seconds. The two pauses of 0.5
  // meet between rounds, so the screen is without dots for one second.
  loadingAnimSequence_.AppendCallback(hideDots)
      .AppendInterval(kDotPauseSeconds)
      .SetLoops(Tween::kForever);
}

Routine GameLoader::StartInit() {
  // Taken before the first await, because the report below and ReportLoading both use it.
  State<LoadingStart>().seconds = Time::RealtimeSinceStartup();
  Use<AnalyticsPort>().Report("enter_loading_scene", {{"t", EnterLoadingCostTimeSec()}});
  co_await Seconds(kStepSeconds);
  co_await InitStartupObjects();
  // The steps after this one need it: the text below comes from the translations, and the store
  // gets its JSON from GameConfig.
  co_await InitGameConfig();
  Loading->SetText(GameConfig::GetTranslation("loading_main"));
  co_await InitStoreConfig();
  co_await InitAD();
  co_await InitScene();
}

Routine GameLoader::InitStartupObjects() {
  for (const Template& object : StartupTemplates) {
    co_await Seconds(kStepSeconds);
    if (object) Scenes::Persistent().Instantiate(object);
  }
}

Routine GameLoader::InitGameConfig() {
  co_await Seconds(kStepSeconds);
  ReadDocument(TextAssetHelper::Instance().game_data0, GameConfig::init);
}

Routine GameLoader::InitStoreConfig() {
  co_await Seconds(kStepSeconds);
  const TextAssetHelper& assets = TextAssetHelper::Instance();
  StorePort& store = Use<StorePort>();
  // The JSON is fetched inside the lambda, so an error in fetching it is also reported under the
  // file's name.
  ReadDocument(assets.shop_data, [&] { store.InitStoreConfig(GameConfig::storeConfigJObject()); });
  ReadDocument(assets.card_data, [&] { store.InitCardConfig(GameConfig::cardConfigJObject()); });
  ReadDocument(assets.shop_data, [&] { store.InitStoreData(); });
}

Routine GameLoader::InitAD() {
  co_await Seconds(kStepSeconds);
  Use<AdsPort>().Init();
}

Routine GameLoader::InitScene() {
  PlayOnBtn->SetActive(true);
  while (IsWaitingForTime && !Use<LoginPort>().IsGetServerTime()) co_await NextFrame();
  co_await Seconds(kStepSeconds);
  co_await LoadScene();
}

Routine GameLoader::LoadScene() {
  Scenes::LoadAsync(nextSceneName);
  while (Scenes::IsLoading()) {
    const bool loaded = Scenes::LoadProgress() >= kLoadedProgress;
    if (loaded) StopLoadingAnim();
    // A progress of 0.5 shows as "50 %", and from 0.9 on the bar jumps to "100 %", since only the
    // switch is left.
    progressBar->SetValue(loaded ? 1 : Scenes::LoadProgress());
    progress->SetText(fmt::format("{} %", static_cast<int>(progressBar->Value() * 100)));
    co_await NextFrame();
  }
}

Routine GameLoader::ReportLoading() {
  while (true) {
    // The wait comes first, so the reports give about 5, 10, 15 seconds and so on.
    co_await Seconds(kReportSeconds);
    const double waited = Time::RealtimeSinceStartup() - EnterLoadingCostTimeSec();
    Use<AnalyticsPort>().Report("stay_loading_scene", {{"t", waited}});
  }
}

}  // namespace foundation
