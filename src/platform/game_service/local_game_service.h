// The stand-in for the game service: its one player is the device.
#pragma once

#include "platform/calls/service_calls.h"
#include "platform/device/device.h"
#include "platform/game_service/game_service.h"

namespace platform {

class LocalGameService : public GameService {
 public:
  explicit LocalGameService(ServiceCalls& calls) : calls_(calls) {}

  void Authenticate(engine::Callback<bool> answer) override {
    calls_.Start(kAuthenticateCall, [this, answer](const ServiceCalls::Fault& fault) {
      if (!fault) user_ = {ThisDevice().DeviceId(), "local", false};
      answer(!fault);
    });
  }
  const GameServiceUser& LocalUser() const override { return user_; }

 private:
  ServiceCalls& calls_;
  GameServiceUser user_;
};

}  // namespace platform
