// The addresses and ids that differ from one release of the game to another, as written in
// data/deployment.json.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DeploymentSettings {
  // Throws std::runtime_error, naming the member that is missing or of the wrong type.
  static DeploymentSettings Parse(std::string_view json);

  std::string app_version;
  // A relative path starts at the folder that holds the player's folder.
  std::string backend_path;
  std::string backend_title_id;
  std::string developer_custom_id;
  // "host" or "host:port", tried in order.
  std::vector<std::string> time_servers;
  std::string store_page_url;
  // The same page in the social network's own app; empty where there is none.
  std::string social_app_url;
  std::string social_page_url;
  std::string support_address;
  std::string ad_slot_id;
  // The code library that binary save files name as the home of their records.
  std::string save_library_name;
};

// The running App's settings.
const DeploymentSettings& Deployment();

}  // namespace platform
