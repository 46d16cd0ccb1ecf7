// Reads and writes [MS-NRBF] streams of the one shape our save files have: a root record whose
// members are plain values or generic lists, of texts or of records of plain values.
//
// An NrbfSchema describes that shape and an NrbfRecord holds the values in the schema's order:
//
//   const NrbfSchema kEntry{"Save+Entry", {{"id", NrbfType::Int32}}};
//   const NrbfSchema kSave{"Save", {{"entries", NrbfType::RecordList, &kEntry}}};
//   Bytes file = WriteNrbf(kSave, {{std::vector<NrbfRecord>{{{7}}}}}, libraryName);
//   int id = ReadNrbf(kSave, file).Get<std::vector<NrbfRecord>>(0)[0].Get<int>(0);
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/files/bytes.h"

namespace platform {

struct NrbfDateTime {
  enum class Kind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

  std::int64_t ticks = 0;  // Of 100 ns, since 0001-01-01.
  Kind kind = Kind::Unspecified;

  bool operator==(const NrbfDateTime&) const = default;
};

// In the order of NrbfValue's alternatives.
enum class NrbfType { Int32, Single, DateTime, String, StringList, RecordList };

struct NrbfRecord;
using NrbfValue = std::variant<std::int32_t, float, NrbfDateTime, std::string,
                               std::vector<std::string>, std::vector<NrbfRecord>>;

struct NrbfRecord {
  std::vector<NrbfValue> members;

  template <typename T>
  const T& Get(std::size_t index) const {
    return std::get<T>(members.at(index));
  }

  bool operator==(const NrbfRecord&) const = default;
};

struct NrbfSchema {
  struct Member {
    std::string name;
    NrbfType type;
    const NrbfSchema* element = nullptr;  // Of a RecordList.
  };

  std::string className;  // Nested classes are joined with "+".
  std::vector<Member> members;
};

// The stream is damaged, too large or holds another graph.
class NrbfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `libraryName` is the bare name; version, culture and key token are added. Throws
// std::invalid_argument when `root` does not fit the schema.
Bytes WriteNrbf(const NrbfSchema& schema, const NrbfRecord& root, std::string_view libraryName);

// Takes any valid stream of the schema's graph, whatever its ids, capacities, record order and
// library; bytes after its end are ignored. A null text or list reads as empty and null elements
// of a list are left out. Throws NrbfError.
NrbfRecord ReadNrbf(const NrbfSchema& schema, ByteView stream);

}  // namespace platform
