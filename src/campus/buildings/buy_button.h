// The buttons that stand in the campus and buy something. They follow the wallet, and look the
// same while held as while the money does not suffice.
#pragma once

#include <optional>

#include "campus/buildings/tap_listener.h"
#include "engine/scene/component.h"

namespace campus {

class BuyButton : public engine::Component, public TapListener {
 public:
  virtual bool isAvailable() const;
  void onMoneyChanged(double /*money*/) { Refresh(); }
  void UpdateUnlockCost();
  void buttonAvailable() { ShowReady(true); }
  void buttonUnavailable() { ShowReady(false); }

  void OnPointerDown() override;
  void OnPointerUp() override;

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool /*focused*/) override { Refresh(); }
  void OnMessage(std::string_view name) override { HearTapMessage(name); }

  engine::Handle<engine::Node> buttonImage;

 protected:
  virtual void Refresh() { ShowReady(isAvailable()); }

 private:
  virtual double UnlockCost() const = 0;
  virtual engine::Label& PriceLabel() const = 0;
  virtual engine::Node& DimmedImage() const = 0;
  void ShowReady(bool ready);

  std::optional<double> shownCost_;
};

// One of a row of building sites, which shows a lock until its turn has come.
class SiteButton : public BuyButton {
 public:
  virtual bool isLocked() const = 0;
  bool isAvailable() const override { return !isLocked() && BuyButton::isAvailable(); }

  void Awake() override;

  engine::Handle<engine::Node> buttonImagePressed;
  // The price and both images.
  engine::Handle<engine::Node> buttonArea;
  engine::Handle<engine::Node> lockImage;
  engine::Handle<engine::Label> worldLabel;
  // The lock's caption.
  engine::Handle<engine::Label> unlockText;

 protected:
  // New parts take this long to fade in.
  static constexpr float kBuildSeconds = 1.5f;

 private:
  void Refresh() override;
  engine::Label& PriceLabel() const override { return *worldLabel; }
  engine::Node& DimmedImage() const override { return *buttonImagePressed; }
};

}  // namespace campus
