// The two records of the cloud save and their binary form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/bytes.h"

namespace services {

// The names of the saved values, by type: the contents of the registry file.
struct SaveKeyList {
  std::vector<std::string> intKey;
  std::vector<std::string> floatKey;
  std::vector<std::string> stringKey;

  platform::Bytes Serialize() const;
  // Throws platform::NrbfError.
  static SaveKeyList Parse(platform::ByteView file);

  bool operator==(const SaveKeyList&) const = default;
};

// The saved values themselves: the contents of the cloud file.
struct SaveKeyValue {
  template <class T>
  struct Pair {
    std::string key;
    T value;

    bool operator==(const Pair&) const = default;
  };
  using KeyValueIntPair = Pair<std::int32_t>;
  using KeyValueFloatPair = Pair<float>;
  using KeyValueStringPair = Pair<std::string>;

  std::vector<KeyValueIntPair> intKeyValues;
  std::vector<KeyValueFloatPair> floatKeyValues;
  std::vector<KeyValueStringPair> stringKeyValues;

  platform::Bytes GetPayload() const;
  // Throws platform::NrbfError.
  static SaveKeyValue ParsePayload(platform::ByteView payload);

  bool operator==(const SaveKeyValue&) const = default;
};

}  // namespace services
