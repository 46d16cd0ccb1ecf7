// The platform's own game service, with which an iPhone signs its player in.
#pragma once

#include <string>

#include "engine/core/event.h"

namespace platform {

struct GameServiceUser {
  std::string id;
  std::string name;
  bool underage = false;
};

class GameService {
 public:
  // The name of the call in ServiceCalls.
  static constexpr char kAuthenticateCall[] = "game_service.authenticate";

  virtual ~GameService() = default;

  virtual void Authenticate(engine::Callback<bool> answer) = 0;
  // Empty until Authenticate has answered true.
  virtual const GameServiceUser& LocalUser() const = 0;
};

}  // namespace platform
