// What the foundation needs of the folders after it. `app/` implements each of these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "foundation/json.h"

namespace foundation {

class GameCanvasManager;
class StorageManager;

// From services/

class LoginPort {
 public:
  virtual ~LoginPort() = default;
  // Starts the game clock and the login. `onTime` hears once whether a trusted time could be had.
  virtual void Init(engine::Callback<bool> onTime) = 0;
  virtual bool IsGetServerTime() = 0;
  virtual engine::DateTime GetRealUTCDateTime() = 0;
};

struct EventParameter {
  std::string name;
  std::variant<std::int64_t, double> value;
};

class AnalyticsPort {
 public:
  virtual ~AnalyticsPort() = default;
  // Sends the event with the general parameters and these.
  virtual void Report(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

class RemoteSettingsPort {
 public:
  virtual ~RemoteSettingsPort() = default;
  // Empty while the remote settings are not ready.
  virtual std::optional<std::int64_t> GetLongValue(const std::string& key) = 0;
};

enum class SavedType { Int, Float, String };

class CloudKeysPort {
 public:
  virtual ~CloudKeysPort() = default;
  // Whether the cloud save exists and has the name on its built-in list of that type.
  virtual bool IsBuiltIn(SavedType type, std::string_view key) = 0;
};

// From campus/

class AreasPort {
 public:
  virtual ~AreasPort() = default;
  // Creates the 21 areas, unlocks the first classroom and gate, and loads their saved states.
  virtual void CreateAreas() = 0;
  virtual void SaveAllStatusToLocal() = 0;
};

class CityPort {
 public:
  virtual ~CityPort() = default;
  // How many classroom sites the current city shows.
  virtual int GetShowLessonNum() = 0;
  virtual engine::Event<>& OnUnlockNewCity() = 0;
};

// The route states to which the tutorial sends its first student.
enum class GuidedMove {
  NewGuideTrainUnloadFirstPlaceToMove,
  DomitoryEntranceToBed,
  DomitoryBedToExit,
  ClassEntraceToQueueOrWandering,
};

class GuidedCampusPort {
 public:
  virtual ~GuidedCampusPort() = default;
  virtual engine::Node* Locomotive() = 0;
  // `student` is what was given to NewGuideHelper::SetFirstStudent.
  virtual void MoveStudent(engine::Component& student, GuidedMove move) = 0;
};

// From store/

class StorePort {
 public:
  virtual ~StorePort() = default;
  // Creates the store's storage controller and registers it.
  virtual void RegisterStorage(StorageManager& manager) = 0;
  // The loader calls these three once, in this order.
  virtual void InitStoreConfig(const Json& config) = 0;
  virtual void InitCardConfig(const Json& config) = 0;
  virtual void InitStoreData() = 0;
};

// From rewards/

class AdsPort {
 public:
  virtual ~AdsPort() = default;
  // Creates the rewarded-ad service.
  virtual void Init() = 0;
  // The two are called whenever a rewarded video opens and closes.
  virtual void AddVideoListeners(engine::Callback<> onOpen, engine::Callback<> onClose) = 0;
};

class CompensationPort {
 public:
  virtual ~CompensationPort() = default;
  virtual bool IsPanelOpening() = 0;
};

// From screens/

class TutorialPort {
 public:
  virtual ~TutorialPort() = default;
  virtual bool Step1_IsFinish() = 0;
  bool IsMainStepsFinish() { return Step1_IsFinish(); }
};

class SoundSwitchesPort {
 public:
  virtual ~SoundSwitchesPort() = default;
  virtual bool GetStatusBGM() = 0;
  virtual bool GetStatusSFX() = 0;
};

class AreaPanelsPort {
 public:
  virtual ~AreaPanelsPort() = default;
  virtual void ShowEnrollmentPanel() = 0;
  virtual void ShowStatsPanel() = 0;
  virtual void OpenLessonPanel(int index) = 0;
  virtual void ShowTrainPanel() = 0;
  virtual void ShowPortalPanel(int index) = 0;
};

// From app/

// The panels of the campus scene, in the fixed orders in which the canvas hub deals with them.
class PanelRosterPort {
 public:
  virtual ~PanelRosterPort() = default;
  virtual void HandOverViews(GameCanvasManager& hub) = 0;
  virtual std::vector<engine::Handle<engine::Component>> ModalViews(GameCanvasManager& hub) = 0;
  virtual void StartControllers() = 0;
  virtual void HideAllPanels() = 0;
};

inline void RequirePorts() {
  engine::Require<LoginPort, AnalyticsPort, RemoteSettingsPort, CloudKeysPort, AreasPort, CityPort,
                  GuidedCampusPort, StorePort, AdsPort, CompensationPort, TutorialPort,
                  SoundSwitchesPort, AreaPanelsPort, PanelRosterPort>();
}

}  // namespace foundation
