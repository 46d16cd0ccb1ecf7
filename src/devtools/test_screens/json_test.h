// A test screen that reads every kind of value from a shipped document, and one that is not there.
#pragma once

#include <string>

#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "foundation/config/config_value.h"

namespace devtools {

// The leading members of an area's record.
struct TestConfig {
  static TestConfig FromJson(const foundation::ConfigValue& record);
  std::string ToString() const;

  std::string id;
  std::string requirement;
  double build_cost = 0;
  double base_cost = 0;
  double grow_cost = 0;
  double grow_production = 0;
};

class JsonTest : public engine::Component {
 public:
  // Two checks of the game data; they answer in the log.
  void LogMappedRecord() const;
  void LogRecordId() const;

  void Awake() override;

  engine::Handle<engine::Label> Output;
  // The areas that the two checks look at.
  std::string mappedArea = "FRUIT";
  std::string namedArea = "PARKING";

 private:
  void PrintGroup(const std::vector<foundation::ConfigValue>& values);
  void Print(const std::string& line);
};

}  // namespace devtools
