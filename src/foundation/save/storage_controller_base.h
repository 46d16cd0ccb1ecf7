// One part of the saved state, held in memory as a JSON object. A subclass reads and writes the
// members of `data`; StorageManager loads it and writes it under its key.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "foundation/json.h"

namespace foundation {

class StorageControllerBase : public engine::Object {
 public:
  explicit StorageControllerBase(std::string key) : storageKey(std::move(key)) {}

  std::string ExportJsonStr() const;
  virtual void LoadStorageDataDict(Json object) { data = std::move(object); }

  const std::string storageKey;
  Json data = Json::object();
};

}  // namespace foundation
