// The desktop has no plugins: each call becomes a line {"class": ..., "method": ..., "args": [...]}
// of native_report.jsonl in the player's folder.
#pragma once

#include "platform/analytics/native_plugins.h"
#include "platform/calls/service_calls.h"
#include "platform/files/capped_file.h"
#include "platform/files/player_folder.h"

namespace platform {

class FileNativePlugins : public NativePlugins {
 public:
  static constexpr char kFileName[] = "native_report.jsonl";

  FileNativePlugins(ServiceCalls& calls, const PlayerFolder& folder)
      : calls_(calls), file_(folder.PathOf(kFileName)) {}

  void CallStatic(std::string_view className, std::string_view method,
                  const std::vector<std::string>& arguments) override;

 private:
  ServiceCalls& calls_;
  CappedFile file_;
};

}  // namespace platform
