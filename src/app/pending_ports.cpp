// Neutral answers for the ports whose real ones are not written yet. Each block goes when its port
// is wired, and this file with the last of them.

#include "app/wiring/wiring.h"
#include "campus/ports.h"
#include "foundation/ports.h"
#include "services/ports.h"
#include "store/ports.h"
#include "rewards/ports.h"

namespace app {

using namespace engine;

void WirePendingPorts() {
  // From screens/

  {
    struct Neutral : rewards::QuestHelpPort {
      void StartGoAction(int) override {}
    };
    Wire<rewards::QuestHelpPort, Neutral>();
  }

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
