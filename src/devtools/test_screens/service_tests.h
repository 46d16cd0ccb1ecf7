// Small test screens of the outside services: analytics, ads and the clipboard.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text_field.h"

namespace devtools {

// Talks to the analytics client directly, past the game's queue and general parameters.
class FireBaseTest : public engine::Component {
 public:
  void OnClick() const;

  void Awake() override { environment = "Android"; }

  engine::Handle<engine::TextField> FoodInput;
  engine::Handle<engine::TextField> ColorInput;
  std::string environment = "Editor";
};

class AnalyticsTest : public engine::Component {
 public:
  // The game's way.
  static void Test();
  // Straight to the client.
  static void Test2();
};

// Its scene has a button for each slot, none of which does anything yet.
class ADTest : public engine::Component {
 public:
  static constexpr char kRewardVideoSlot[] = "test_reward_video";
  static constexpr char kInterstitialSlot[] = "test_interstitial";
  static constexpr char kBannerSlot[] = "test_banner";

  static std::string GetAndroidID();

  void Awake() override;
};

struct ClipboardExtension {
  static void CopyToClipboard(const std::string& text);
};

}  // namespace devtools
