// Calls into plugins written for the platform itself. The game has one, which takes its reports.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class NativePlugins {
 public:
  // The name of every call in ServiceCalls.
  static constexpr char kCall[] = "native.call";

  virtual ~NativePlugins() = default;

  // Opens the class, calls one of its static methods and releases the class again, also when the
  // call throws.
  virtual void CallStatic(std::string_view className, std::string_view method,
                          const std::vector<std::string>& arguments) = 0;
};

}  // namespace platform
