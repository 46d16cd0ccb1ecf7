// The president's building in the campus. A tap on it opens the statistics panel.
#pragma once

#include "engine/scene/component.h"

namespace foundation {
class ClickAreaManager;
}

namespace screens {

class PersidentController : public engine::Component {
 public:
  static void onClick();

  void Awake() override;

  engine::Handle<foundation::ClickAreaManager> clickAreaManager;
};

}  // namespace screens
