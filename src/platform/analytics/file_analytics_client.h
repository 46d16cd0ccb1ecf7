// Analytics that stay on the machine: each event is a line {"name": ..., "params": {...}} of
// analytics.jsonl in the player's folder.
#pragma once

#include <map>
#include <string>

#include "platform/analytics/analytics_client.h"
#include "platform/calls/service_calls.h"
#include "platform/files/capped_file.h"
#include "platform/files/player_folder.h"

namespace platform {

class FileAnalyticsClient : public AnalyticsClient {
 public:
  static constexpr char kFileName[] = "analytics.jsonl";

  FileAnalyticsClient(ServiceCalls& calls, const PlayerFolder& folder)
      : calls_(calls), file_(folder.PathOf(kFileName)) {}

  void CheckReadiness(engine::Callback<bool> answer) override;
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void SetUserId(const std::string& id) override { userId = id; }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    userProperties[name] = value;
  }

  // The file is one player's already, so these are not written into it.
  std::string userId;
  std::map<std::string, std::string> userProperties;

 private:
  ServiceCalls& calls_;
  CappedFile file_;
};

}  // namespace platform
