// Mail to the support address, written in the player's own mail program.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/state.h"
#include "engine/scene/component.h"

namespace services {

class MailUtils {
 public:
  static void SendEmail(std::string_view email, std::string_view subject, std::string_view body);
  // Percent-encodes all that may not stand in a URL; a blank becomes "%20".
  static std::string MyEscapeURL(std::string_view url);
};

class MailController : public engine::Component, public engine::Singleton<MailController> {
 public:
  MailController();

  void Awake() override { RegisterInstance(); }
  void Send();

  // Starts as the deployment's support address.
  std::string mailAddress;
  std::string subject = "Report With Pellmoor";
  // {0} is the player id.
  std::string body = "Hello, My UserID is {0}\n...";
};

}  // namespace services
