// Network time by SNTP (RFC 4330). A worker thread asks the servers one after another; the first
// reply that passes the checks counts. With no servers the report is a failure in the next frame.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/calls/service_calls.h"
#include "platform/time/network_time.h"

namespace platform {

class SntpClient : public NetworkTime {
 public:
  // The loading screen waits for the report.
  static constexpr std::chrono::milliseconds kDefaultTimeLimit{1900};

  // A server is "host", "host:port" or "[address]:port". They share `timeLimit` between them.
  SntpClient(ServiceCalls& calls, std::vector<std::string> servers,
             std::chrono::milliseconds timeLimit = kDefaultTimeLimit)
      : calls_(calls), servers_(std::move(servers)), timeLimit_(timeLimit) {}

  void Request(Callback report) override;
  bool IsAsking() const override { return openRequests_ > 0; }

 private:
  ServiceCalls& calls_;
  std::vector<std::string> servers_;
  std::chrono::milliseconds timeLimit_;
  int openRequests_ = 0;
};

}  // namespace platform
