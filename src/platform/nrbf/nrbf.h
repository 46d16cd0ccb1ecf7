// Reads and writes [MS-NRBF] streams of the one shape our save files have: a root record whose
// members are plain values or generic lists, of texts or of records of plain values.
//
// A Schema describes that shape and a Record holds the values in the schema's order:
//
//   const nrbf::Schema kEntry{"Save+Entry", {{"id", nrbf::Type::kInt32}}};
//   const nrbf::Schema kSave{"Save", {{"entries", nrbf::Type::kRecordList, &kEntry}}};
//   Bytes file = nrbf::Write(kSave, {{std::vector<nrbf::Record>{{{7}}}}}, library_name);
//   int id = nrbf::Read(kSave, file).Get<std::vector<nrbf::Record>>(0)[0].Get<int>(0);
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/files/bytes.h"

namespace platform::nrbf {

struct DateTime {
  enum class Kind : std::uint8_t { kUnspecified = 0, kUtc = 1, kLocal = 2 };

  std::int64_t ticks = 0;  // Of 100 ns, since 0001-01-01.
  Kind kind = Kind::kUnspecified;

  bool operator==(const DateTime&) const = default;
};

// In the order of Value's alternatives.
enum class Type { kInt32, kSingle, kDateTime, kString, kStringList, kRecordList };

struct Record;
using Value = std::variant<std::int32_t, float, DateTime, std::string, std::vector<std::string>,
                           std::vector<Record>>;

struct Record {
  std::vector<Value> members;

  template <typename T>
  const T& Get(std::size_t index) const {
    return std::get<T>(members.at(index));
  }

  bool operator==(const Record&) const = default;
};

struct Schema {
  struct Member {
    std::string name;
    Type type;
    const Schema* element = nullptr;  // Of a kRecordList.
  };

  std::string class_name;  // Nested classes are joined with "+".
  std::vector<Member> members;
};

// The stream is damaged, too large or holds another graph.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `library_name` is the bare name; version, culture and key token are added. Throws
// std::invalid_argument when `root` does not fit the schema.
Bytes Write(const Schema& schema, const Record& root, std::string_view library_name);

// Takes any valid stream of the schema's graph, whatever its ids, capacities, record order and
// library; bytes after its end are ignored. A null text or list reads as empty and null elements
// of a list are left out. Throws FormatError.
Record Read(const Schema& schema, ByteView stream);

}  // namespace platform::nrbf
