// The first half of reading a stream: its records as a flat table of objects that point at each
// other by id. Memory grows with the bytes that are there, never with what a length claims.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/nrbf/format.h"
#include "platform/nrbf/nrbf.h"

namespace platform {

class NrbfObjectTable {
 public:
  struct Null {};
  struct Reference {
    std::int32_t id;
  };
  using Slot = std::variant<Null, std::int32_t, float, NrbfDateTime, Reference>;

  struct ClassLayout {
    struct Member {
      std::string_view name;
      NrbfKind kind = NrbfKind::Object;
      NrbfPrimitive primitive = NrbfPrimitive::Int32;
    };
    std::string_view name;
    std::vector<Member> members;
  };
  struct Instance {
    const ClassLayout* layout;
    std::vector<Slot> slots;
  };
  struct Array {
    std::int32_t length;
    std::vector<std::pair<std::int32_t, Slot>> elements;  // With their index; nulls are left out.
  };
  using Object = std::variant<std::string_view, Instance, Array>;

  // The table points into `stream`. Throws NrbfError.
  explicit NrbfObjectTable(ByteView stream);

  Slot Root() const { return Reference{rootId_}; }

  // The object that `slot` refers to. Throws NrbfError when there is no such T.
  template <typename T>
  const T& Resolve(const Slot& slot) const {
    const auto* reference = std::get_if<Reference>(&slot);
    const auto found = reference ? objects_.find(reference->id) : objects_.end();
    if (found == objects_.end() || !std::holds_alternative<T>(found->second)) {
      throw NrbfError("a reference leads to nothing of the expected kind");
    }
    return std::get<T>(found->second);
  }

 private:
  NrbfTag NextRecordType();
  Slot ReadValue(NrbfTag type, int depth);
  Slot ReadObject(NrbfTag type, int depth);
  const ClassLayout& ReadLayout(std::int32_t id, NrbfTag type);
  void ReadTypeDetail(ClassLayout::Member& member);
  Instance ReadInstance(const ClassLayout& layout, int depth);
  Array ReadArray(NrbfTag type, int depth);
  Slot ReadPrimitive(NrbfPrimitive type);

  ByteView Take(std::size_t count);
  std::uint64_t LittleEndian(std::size_t byteCount);
  std::uint8_t Byte() { return Take(1)[0]; }
  std::int32_t Int32() { return static_cast<std::int32_t>(LittleEndian(sizeof(std::int32_t))); }
  std::string_view Text();

  ByteView rest_;
  std::int32_t rootId_ = 0;
  std::map<std::int32_t, ClassLayout> layouts_;
  std::map<std::int32_t, Object> objects_;
};

}  // namespace platform
