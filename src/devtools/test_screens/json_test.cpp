/*
 * Reads shipped JSON documents through typed accessors and reports what it finds. Awake prints the
 * sample file's values to both the label and the log, while the two record checks look up one area
 * in the game data and only log. All of them go through one reader that turns a config error into
 * a log entry.
 */
#include "devtools/test_screens/json_test.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/text/label.h"
#include "foundation/config/game_config.h"
#include "foundation/config/text_asset.h"
#include "foundation/text/number_format.h"

namespace devtools {
using namespace engine;
using foundation::ConfigValue;
using foundation::FormatGeneral;

namespace {

constexpr char kSampleFile[] = "JsonTest.json";
constexpr char kRule[] = "**************************************";

// What would stop the game is only a finding here.
template <class Reader>
void ReadShipped(const char* file, Reader read) {
  // Covers the parsing as well as the reads in the callback. An error part-way abandons the rest
  // of that callback, but lines already printed stay.
  try {
    const foundation::Json document = foundation::TextAsset{file}.Parse();
    read(ConfigValue(file, document));
  } catch (const foundation::ConfigError& error) {
    Log::Error("{}", error.what());
  }
}

template <class Reader>
void ReadArea(const std::string& id, Reader read) {
  ReadShipped(foundation::GameConfig::GAME_DATA_FIRE_NAME,
              [&](const ConfigValue& root) { read(root["gameData"]["generators"][id]); });
}

// The order is a contract with PrintGroup, which picks each value's type by its position: string,
// float, int, double, bool.
std::vector<ConfigValue> TypedMembers(const ConfigValue& object) {
  return {object["StringKey"], object["FloatKey"], object["IntKey"], object["DoubleKey"],
          object["BoolKey"]};
}

}  // namespace

// Designated initializers must follow the declaration order of the members, so reorder both
// together.
TestConfig TestConfig::FromJson(const ConfigValue& record) {
  return {.id = record.Get<std::string>("id"),
          .requirement = record.Get<std::string>("requirement"),
          .build_cost = record.Get<double>("build_cost"),
          .base_cost = record.Get<double>("base_cost"),
          .grow_cost = record.Get<double>("grow_cost"),
          .grow_production = record.Get<double>("grow_production")};
}

std::string TestConfig::ToString() const {
  return fmt::format(
      "id={} requirement={} build_cost={} base_cost={} grow_cost={} grow_production={}", id,
      requirement, build_cost, base_cost, grow_cost, grow_production);
}

void JsonTest::Awake() {
  ReadShipped(kSampleFile, [this](const ConfigValue& root) {
    Print(kRule);
    PrintGroup(TypedMembers(root));
    PrintGroup(TypedMembers(root["ObjectKey"]));
    PrintGroup(root["ArrayKey"].Items());
    // Kept last, so that a ConfigError raised for this key cannot cost the output of the groups
    // above.
    Print(root["NotExistKey"].As<std::string>());
  });
}

void JsonTest::LogMappedRecord() const {
  ReadArea(mappedArea, [](const ConfigValue& record) {
    Log::Info("config {}", TestConfig::FromJson(record).ToString());
  });
}

void JsonTest::LogRecordId() const {
  ReadArea(namedArea,
           [](const ConfigValue& record) { Log::Info("{}", record["id"].As<std::string>()); });
}

// Expects at least five values. With fewer, at() throws std::out_of_range, which is not the
// ConfigError that ReadShipped handles.
void JsonTest::PrintGroup(const std::vector<ConfigValue>& values) {
  Print(values.at(0).As<std::string>());
  Print(FormatGeneral(values.at(1).As<float>()));
  Print(std::to_string(values.at(2).As<int>()));
  Print(FormatGeneral(values.at(3).As<double>()));
  Print(values.at(4).As<bool>() ? "True" : "False");
  Print(kRule);
}

void JsonTest::Print(const std::string& line) {
  Log::Info("{}", line);
  // The label is appended to, never cleared, so groups accumulate in reading order.
  Output->SetText(Output->Text() + line + "\n");
}

}  // namespace devtools
