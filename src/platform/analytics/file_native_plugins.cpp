/*
 * Records plugin calls as lines of JSON, unless the service calls report a fault.
 */
#include "platform/analytics/file_native_plugins.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {

void FileNativePlugins::CallStatic(std::string_view className, std::string_view method,
                                   const std::vector<std::string>& arguments) {
  // Thrown before the append, so a failed call leaves no line.
  if (const auto fault = calls_.StartNow(kCall)) throw std::runtime_error(fault->message);
  const nlohmann::ordered_json call = {
      {"class", className}, {"method", method}, {"args", arguments}};
  file_.AppendLine(call.dump());
}

}  // namespace platform
