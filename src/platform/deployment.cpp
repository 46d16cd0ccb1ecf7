/*
 * Turns the deployment JSON into settings and looks up the running App's copy. Parsing stops at
 * the first member that cannot be read, so the caller gets either complete settings or an
 * exception.
 */
#include "platform/deployment.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/state.h"

namespace platform {

DeploymentSettings DeploymentSettings::Parse(std::string_view json) {
  // Without exceptions, broken JSON gives a discarded value, which is no object either, so the
  // next line reports both cases.
  const auto document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) throw std::runtime_error("deployment.json is not a JSON object");
  const auto read = [&](const char* member, auto& field) {
    try {
      // A missing member and a wrong type both throw here. A setting that may be empty must still
      // be written, as "".
      document.at(member).get_to(field);
    } catch (const nlohmann::json::exception&) {
      throw std::runtime_error(
          fmt::format("deployment.json: \"{}\" is missing or of the wrong type", member));
    }
  };
  DeploymentSettings settings;
  read("app_version", settings.app_version);
  read("backend_path", settings.backend_path);
  read("backend_title_id", settings.backend_title_id);
  read("developer_custom_id", settings.developer_custom_id);
  read("time_servers", settings.time_servers);
  read("store_page_url", settings.store_page_url);
  read("social_app_url", settings.social_app_url);
  read("social_page_url", settings.social_page_url);
  read("support_address", settings.support_address);
  read("ad_slot_id", settings.ad_slot_id);
  read("save_library_name", settings.save_library_name);
  return settings;
}

const DeploymentSettings& Deployment() { return engine::Use<DeploymentSettings>(); }

}  // namespace platform
