// Neutral answers for the ports whose real ones are not written yet. Each block goes when its port
// is wired, and this file with the last of them.

#include "app/wiring/wiring.h"
#include "campus/ports.h"
#include "foundation/ports.h"
#include "services/ports.h"
#include "store/ports.h"

namespace app {

using namespace engine;

void WirePendingPorts() {
  // From rewards/

  {
    struct Neutral : store::AdPort {
      bool IsRewardReady() override { return false; }
      void PlayRewardVideo(store::RewardCallbacks) override {}
    };
    Wire<store::AdPort, Neutral>();
  }

  {
    struct Neutral : foundation::AdsPort {
      void Init() override {}
      void AddVideoListeners(Callback<>, Callback<>) override {}
    };
    Wire<foundation::AdsPort, Neutral>();
  }

  {
    struct Neutral : foundation::CompensationPort {
      bool IsPanelOpening() override { return false; }
    };
    Wire<foundation::CompensationPort, Neutral>();
  }

  {
    struct Neutral : campus::BoostPort {
      double GetCurrentMainADFactor() const override { return 1; }
      bool IsShopsBoostHappening() const override { return false; }
      bool IsCheckoutsBoostHappening() const override { return false; }
      int GetBusBoostValue() override { return 0; }
    };
    Wire<campus::BoostPort, Neutral>();
  }

  {
    struct Neutral : campus::StreetRewardPort {
      float GetStartTime() override { return 1e9f; }
      float GetWaitTime() override { return 1e9f; }
      void Reset() override {}
      double GetMoneyValue() override { return 0; }
      double GetDiamondValue() override { return 0; }
    };
    Wire<campus::StreetRewardPort, Neutral>();
  }

  {
    struct Neutral : campus::QuestPort {
      void OnLessonFinishTeachStudent(int) override {}
    };
    Wire<campus::QuestPort, Neutral>();
  }

  {
    struct Neutral : campus::ExitTimePort {
      void RecordExitGameTimeStamp() override {}
      void OnLoadSceneTrigger() override {}
    };
    Wire<campus::ExitTimePort, Neutral>();
  }

  // From screens/

  {
    struct Neutral : store::TutorialPort {
      bool StepStore_IsRunning() override { return false; }
    };
    Wire<store::TutorialPort, Neutral>();
  }

  {
    struct Neutral : foundation::SoundSwitchesPort {
      bool GetStatusBGM() override { return true; }
      bool GetStatusSFX() override { return true; }
    };
    Wire<foundation::SoundSwitchesPort, Neutral>();
  }

  {
    struct Neutral : foundation::TutorialPort {
      bool Step1_IsFinish() override { return true; }
    };
    Wire<foundation::TutorialPort, Neutral>();
  }

  {
    struct Neutral : campus::TutorialPort {
      bool Step1_IsFinish() const override { return true; }
      void SetBlockMask(bool) override {}
    };
    Wire<campus::TutorialPort, Neutral>();
  }
}

}  // namespace app
