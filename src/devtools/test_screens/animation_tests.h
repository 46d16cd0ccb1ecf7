// Test screens that only play something: a card dropping into a piggy bank, a flight of cards and a
// filling bar.
#pragma once

#include <string_view>

#include "engine/draw/look.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "foundation/config/text_asset.h"

namespace devtools {

class PiggyBankAnimationTest : public engine::Component {
 public:
  void OnClick() const;

  void Awake() override;

  foundation::TextAsset cardConfig;
  engine::Handle<engine::Node> from;
  engine::Handle<engine::Node> to;
};

// Needs the campus scene.
class CardAnimationTest : public engine::Component {
 public:
  static void OnClick();
};

class BarTest : public engine::Component {
 public:
  static constexpr std::string_view kCutoff = "_Cutoff";

  void Update() override;

  engine::MaterialPtr material;
};

}  // namespace devtools
