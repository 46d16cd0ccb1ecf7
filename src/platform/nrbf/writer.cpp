#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <deque>
#include <functional>
#include <limits>
#include <map>

#include "platform/nrbf/format.h"
#include "platform/nrbf/nrbf.h"

namespace platform {
namespace {

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaderId = -1;
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The capacity of a list that grew to `count` one element at a time.
std::size_t CapacityFor(std::size_t count) {
  constexpr std::size_t kFirstCapacity = 4;
  return count == 0 ? 0 : std::max(kFirstCapacity, std::bit_ceil(count));
}

// Objects are written breadth first: one that is met gets the next id and joins a queue.
class Writer {
 public:
  explicit Writer(std::string_view libraryName)
      : library_(fmt::format("{}, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
                             libraryName)) {}

  Bytes Run(const NrbfSchema& schema, const NrbfRecord& root) {
    Tag(NrbfTag::Header);
    for (const std::int32_t field : {kRootId, kNoHeaderId, kNrbfMajorVersion, kNrbfMinorVersion}) {
      Int32(field);
    }
    Tag(NrbfTag::Library);
    Int32(kLibraryId);
    Text(library_);
    WriteRecord(kRootId, schema, root);
    for (; !queue_.empty(); queue_.pop_front()) queue_.front()();
    Tag(NrbfTag::MessageEnd);
    return std::move(out_);
  }

 private:
  void WriteRecord(std::int32_t id, const NrbfSchema& schema, const NrbfRecord& record) {
    const auto fits = [](const NrbfSchema::Member& member, const NrbfValue& value) {
      return value.index() == static_cast<std::size_t>(member.type);
    };
    if (!std::ranges::equal(schema.members, record.members, fits)) {
      throw std::invalid_argument("the values do not fit " + schema.className);
    }
    if (!ReuseClass(id, schema.className)) DescribeClass(id, schema);
    for (std::size_t i = 0; i < record.members.size(); ++i) {
      std::visit([&](const auto& value) { WriteValue(schema.members[i], value); },
                 record.members[i]);
    }
  }

  // Only the first object of a class describes it; the others point at that one.
  bool ReuseClass(std::int32_t id, const std::string& className) {
    const auto [first, isNew] = firstOfClass_.emplace(className, id);
    if (isNew) return false;
    Tag(NrbfTag::ClassWithId);
    Int32(id);
    Int32(first->second);
    return true;
  }

  void DescribeClass(std::int32_t id, const NrbfSchema& schema) {
    Tag(NrbfTag::ClassWithMembersAndTypes);
    Int32(id);
    Text(schema.className);
    Int32(schema.members.size());
    for (const auto& member : schema.members) Text(member.name);
    for (const auto& member : schema.members) Tag(KindOf(member.type));
    for (const auto& member : schema.members) {
      if (member.type == NrbfType::Int32) Tag(NrbfPrimitive::Int32);
      if (member.type == NrbfType::Single) Tag(NrbfPrimitive::Single);
      if (member.type == NrbfType::DateTime) Tag(NrbfPrimitive::DateTime);
      if (KindOf(member.type) == NrbfKind::SystemClass) Text(ListClassName(member.element));
    }
    Int32(kLibraryId);
  }

  static NrbfKind KindOf(NrbfType type) {
    if (type == NrbfType::String) return NrbfKind::String;
    const bool isList = type == NrbfType::StringList || type == NrbfType::RecordList;
    return isList ? NrbfKind::SystemClass : NrbfKind::Primitive;
  }

  // A null `element` stands for texts, here and below.
  std::string ListClassName(const NrbfSchema* element) const {
    return element ? fmt::format("{}{}, {}]]", kListClassPrefix, element->className, library_)
                   : fmt::format("{}{}, {}]]", kListClassPrefix, kStringClass, kSystemLibrary);
  }

  void DescribeList(std::int32_t id, const NrbfSchema* element) {
    Tag(NrbfTag::SystemClassWithMembersAndTypes);
    Int32(id);
    Text(ListClassName(element));
    const auto members = {kListItems, kListSize, kListVersion};
    Int32(members.size());
    for (const std::string_view name : members) Text(name);
    Tag(element ? NrbfKind::Class : NrbfKind::StringArray);
    Tag(NrbfKind::Primitive);
    Tag(NrbfKind::Primitive);
    if (element) {
      Text(element->className + "[]");
      Int32(kLibraryId);
    }
    Tag(NrbfPrimitive::Int32);
    Tag(NrbfPrimitive::Int32);
  }

  void WriteValue(const NrbfSchema::Member&, std::int32_t value) { Int32(value); }
  void WriteValue(const NrbfSchema::Member&, float value) {
    LittleEndian(std::bit_cast<std::uint32_t>(value));
  }
  void WriteValue(const NrbfSchema::Member&, const NrbfDateTime& value) {
    LittleEndian(static_cast<std::uint64_t>(value.ticks) | static_cast<std::uint64_t>(value.kind)
                                                               << kDateTimeKindShift);
  }
  void WriteValue(const NrbfSchema::Member&, const std::string& value) { StringRecord(value); }

  template <typename Element>
  void WriteValue(const NrbfSchema::Member& member, const std::vector<Element>& list) {
    Refer([this, element = member.element, &list](std::int32_t id) {
      if (!ReuseClass(id, ListClassName(element))) DescribeList(id, element);
      Refer([this, element, &list](std::int32_t arrayId) {
        WriteArray(arrayId, element, list);
        Nulls(CapacityFor(list.size()) - list.size());
      });
      Int32(list.size());
      Int32(list.size());  // The change counter: one change for each element added.
    });
  }

  void WriteArray(std::int32_t id, const NrbfSchema*, const std::vector<std::string>& texts) {
    Tag(NrbfTag::ArraySingleString);
    Int32(id);
    Int32(CapacityFor(texts.size()));
    for (const std::string& text : texts) StringRecord(text);
  }

  void WriteArray(std::int32_t id, const NrbfSchema* element,
                  const std::vector<NrbfRecord>& records) {
    constexpr std::int32_t kRank = 1;
    Tag(NrbfTag::BinaryArray);
    Int32(id);
    out_.push_back(kSingleDimensionArray);
    Int32(kRank);
    Int32(CapacityFor(records.size()));
    Tag(NrbfKind::Class);
    Text(element->className);
    Int32(kLibraryId);
    for (const NrbfRecord& record : records) {
      Refer([this, element, &record](std::int32_t own) { WriteRecord(own, *element, record); });
    }
  }

  // Writes a reference now and the object it points at when its turn comes.
  void Refer(std::function<void(std::int32_t id)> writeObject) {
    const std::int32_t id = nextId_++;
    Tag(NrbfTag::MemberReference);
    Int32(id);
    queue_.emplace_back([id, write = std::move(writeObject)] { write(id); });
  }

  void StringRecord(std::string_view text) {
    Tag(NrbfTag::String);
    Int32(nextId_++);
    Text(text);
  }

  void Nulls(std::size_t count) {
    if (count == 1) {
      Tag(NrbfTag::Null);
    } else if (count > std::numeric_limits<std::uint8_t>::max()) {
      Tag(NrbfTag::NullMultiple);
      Int32(count);
    } else if (count > 1) {
      Tag(NrbfTag::NullMultiple256);
      out_.push_back(static_cast<std::uint8_t>(count));
    }
  }

  void Text(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= kLengthContinues; length >>= kLengthBitsPerByte) {
      out_.push_back(static_cast<std::uint8_t>(length | kLengthContinues));
    }
    out_.push_back(static_cast<std::uint8_t>(length));
    out_.insert(out_.end(), text.begin(), text.end());
  }

  void Tag(auto tag) { out_.push_back(static_cast<std::uint8_t>(tag)); }
  void Int32(std::integral auto value) { LittleEndian(static_cast<std::uint32_t>(value)); }
  void LittleEndian(std::unsigned_integral auto value) {
    for (std::size_t i = 0; i < sizeof value; ++i) {
      out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
  }

  const std::string library_;
  Bytes out_;
  std::int32_t nextId_ = kLibraryId + 1;
  std::deque<std::function<void()>> queue_;
  std::map<std::string, std::int32_t> firstOfClass_;
};

}  // namespace

Bytes WriteNrbf(const NrbfSchema& schema, const NrbfRecord& root, std::string_view libraryName) {
  return Writer(libraryName).Run(schema, root);
}

}  // namespace platform
