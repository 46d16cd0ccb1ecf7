// Reads a configuration document and knows where in it it stands, so that a member that is missing
// or of the wrong kind stops the game with a message that names the file and the member:
//
//   const ConfigValue room = GameConfig::GameData()["generators"][id];
//   base_cost = room["base_cost"].As<double>();
//   bonus_level = room.Get<std::vector<double>>("bonus_level", {});
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "foundation/json.h"

namespace foundation {

// Ends the game before anything is flushed: a broken installation must not cost the save.
class ConfigError : public engine::FatalError {
 public:
  ConfigError(std::string_view file, std::string_view problem);
};

// A view: the document has to outlive it.
class ConfigValue {
 public:
  ConfigValue(std::string file, const Json& document) : file_(std::move(file)), json_(&document) {}

  // False for a member that is null.
  bool Has(std::string_view member) const;
  ConfigValue operator[](std::string_view member) const;
  // The elements of an array.
  std::vector<ConfigValue> Items() const;
  // The members of an object, in the document's order.
  std::vector<std::pair<std::string, ConfigValue>> Members() const;

  // T is bool, int, std::int64_t, float, double, std::string or a std::vector of one of them.
  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }
  // For a member that may be left out.
  template <class T>
  T Get(std::string_view member, T fallback = {}) const {
    return Has(member) ? (*this)[member].template As<T>() : std::move(fallback);
  }
  // What `read` makes of each element of an array that may be left out.
  template <class Record>
  std::vector<Record> GetRecords(std::string_view member,
                                 Record (*read)(const ConfigValue&)) const {
    std::vector<Record> records;
    if (!Has(member)) return records;
    for (const ConfigValue& item : (*this)[member].Items()) records.push_back(read(item));
    return records;
  }

  const Json& json() const { return *json_; }
  // For the reader's own checks: Fail("must not be empty").
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  ConfigValue Below(const Json& json, std::string path) const;
  std::string PathOf(std::string_view member) const;

  void Read(bool& value) const;
  void Read(int& value) const;
  void Read(std::int64_t& value) const;
  void Read(float& value) const;
  void Read(double& value) const;
  void Read(std::string& value) const;
  template <class T>
  void Read(std::vector<T>& values) const {
    for (const ConfigValue& item : Items()) values.push_back(item.As<T>());
  }

  std::string file_;
  std::string path_;
  const Json* json_;
};

}  // namespace foundation
