/*
 * Builds a "mailto:" address and hands it to the device to open. MailController fills the player
 * id into the body first and MailUtils encodes afterwards, so the inserted id is encoded too.
 */
#include "services/support/mail.h"

#include <fmt/format.h>

#include "foundation/save/user_info.h"
#include "foundation/text/placeholders.h"
#include "platform/deployment.h"
#include "platform/device/device.h"

namespace services {

void MailUtils::SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
  platform::ThisDevice().OpenUrl(
      fmt::format("mailto:{}?subject={}&body={}", email, MyEscapeURL(subject), MyEscapeURL(body)));
}

std::string MailUtils::MyEscapeURL(std::string_view url) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (const char byte : url) {
    if (kUnreserved.find(byte) != std::string_view::npos) {
      escaped += byte;
    } else {
      // The cast keeps bytes above 7F from being formatted as negative numbers where char is
      // signed. "é" in UTF-8 becomes "%C3%A9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return escaped;
}

MailController::MailController() : mailAddress(platform::Deployment().support_address) {}

void MailController::Send() {
  const std::string arguments[] = {foundation::UserInfo::ID()};
  MailUtils::SendEmail(mailAddress, subject,
                       foundation::FillPlaceholders(body, arguments).value_or(body));
}

}  // namespace services
