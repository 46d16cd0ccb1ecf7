// What the rewards need of the main screen and the tutorial. app/ fills these in.
#pragma once

#include <vector>

#include "engine/core/state.h"
#include "engine/draw/sprite.h"
#include "engine/fwd.h"

namespace rewards {

// The income multiplier's badge. The image's node also carries a Button.
struct BoostBadge {
  engine::Handle<engine::Image> BoostImage;
  engine::Handle<engine::Label> BoostLeftTime;
  // One for each number of ads watched, from 1.
  std::vector<engine::Sprite> BoostSprites;
};

class MainScreenPort {
 public:
  virtual ~MainScreenPort() = default;
  virtual BoostBadge Badge() = 0;
  virtual engine::Button& DailyMainBtn() = 0;
  virtual engine::Image& DailyMainHint() = 0;
  virtual void SetQuestImg(bool finish) = 0;
  // Does nothing without a campus scene.
  virtual void SetMessageBtnVisible(bool visible) = 0;
};

// The tutorial shows the way for the first few quests.
class QuestHelpPort {
 public:
  static constexpr int kActionCount = 6;

  virtual ~QuestHelpPort() = default;
  // From 1 to kActionCount.
  virtual void StartGoAction(int number) = 0;
};

inline void RequirePorts() { engine::Require<MainScreenPort, QuestHelpPort>(); }

}  // namespace rewards
