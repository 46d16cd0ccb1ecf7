/*
 * Parses a stream in one forward pass into objects stored by id. The constructor checks the header
 * and reads records until the end mark, and ReadObject and ReadValue call each other for records
 * that stand inside others. Every read goes through Take, which moves rest_ forward, so the order
 * of the calls is the format itself. References are not followed here, so they may point to
 * objects that come later. Whatever does not fit throws NrbfError.
 */
#include "platform/nrbf/object_table.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

// Far beyond any graph of ours, and small enough to keep a hostile stream cheap.
constexpr int kMaxNesting = 16;
constexpr std::int32_t kMaxMembers = 16;

constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;  // The end of the year 9999.

void Require(bool condition, const char* problem) {
  if (!condition) throw NrbfError(problem);
}

}  // namespace

NrbfObjectTable::NrbfObjectTable(ByteView stream) : rest_(stream) {
  Require(NrbfTag{Byte()} == NrbfTag::Header, "the header is missing");
  rootId_ = Int32();
  Int32();  // The header id, which only remote calls use.
  // && fixes the order of the two reads, major before minor.
  Require(Int32() == kNrbfMajorVersion && Int32() == kNrbfMinorVersion, "the version is unknown");
  for (NrbfTag type; (type = NextRecordType()) != NrbfTag::MessageEnd;) ReadObject(type, 0);
}

// A library record may stand before any other, and any library is accepted.
NrbfTag NrbfObjectTable::NextRecordType() {
  NrbfTag type{Byte()};
  for (; type == NrbfTag::Library; type = NrbfTag{Byte()}) {
    Int32();
    Text();
  }
  return type;
}

// A nested object is stored in the table and comes back as a Reference, so a slot looks the same
// whether its object stood inline or elsewhere.
NrbfObjectTable::Slot NrbfObjectTable::ReadValue(NrbfTag type, int depth) {
  if (type == NrbfTag::Null) return Null{};
  if (type == NrbfTag::MemberReference) return Reference{Int32()};
  if (type == NrbfTag::MemberPrimitiveTyped) return ReadPrimitive(NrbfPrimitive{Byte()});
  return ReadObject(type, depth + 1);
}

NrbfObjectTable::Slot NrbfObjectTable::ReadObject(NrbfTag type, int depth) {
  // The outermost records have depth 0, so the bound also limits how far ReadObject and ReadValue
  // can recurse.
  Require(depth <= kMaxNesting, "records are nested too deeply");
  const std::int32_t id = Int32();
  Object object;
  switch (type) {
    case NrbfTag::String:
      object = Text();
      break;
    case NrbfTag::ClassWithId:
    case NrbfTag::SystemClassWithMembersAndTypes:
    case NrbfTag::ClassWithMembersAndTypes:
      object = ReadInstance(ReadLayout(id, type), depth);
      break;
    case NrbfTag::BinaryArray:
    case NrbfTag::ArraySingleString:
      object = ReadArray(type, depth);
      break;
    default:
      throw NrbfError("a record is of an unexpected type");
  }
  // An object is stored after its contents, so inner objects enter the table before the one that
  // holds them.
  Require(objects_.emplace(id, std::move(object)).second, "two objects share an id");
  return Reference{id};
}

// A class is described once, under the id of its first object. If that is object 5, a later
// ClassWithId record gives its own id and then 5, and its values follow directly.
const NrbfObjectTable::ClassLayout& NrbfObjectTable::ReadLayout(std::int32_t id, NrbfTag type) {
  if (type == NrbfTag::ClassWithId) {
    const auto described = layouts_.find(Int32());
    Require(described != layouts_.end(), "an object's class was never described");
    return described->second;
  }
  ClassLayout layout{Text(), {}};
  const std::int32_t count = Int32();
  Require(count >= 0 && count <= kMaxMembers, "a class has too many members");
  layout.members.resize(static_cast<std::size_t>(count));
  // The stream lists all names, then all kinds, then all details, so these loops cannot be merged.
  for (auto& member : layout.members) member.name = Text();
  for (auto& member : layout.members) member.kind = NrbfKind{Byte()};
  for (auto& member : layout.members) ReadTypeDetail(member);
  if (type == NrbfTag::ClassWithMembersAndTypes) Int32();  // Its library.
  // Stored before the values are read, so that objects nested in this one can already refer to its
  // class. Instances keep a pointer to the layout, which stays valid because a map does not move
  // its entries as it grows.
  return layouts_.emplace(id, std::move(layout)).first->second;
}

// Declared class names are skipped: what counts is the class of the object that is really there.
void NrbfObjectTable::ReadTypeDetail(ClassLayout::Member& member) {
  switch (member.kind) {
    case NrbfKind::Primitive:
      member.primitive = NrbfPrimitive{Byte()};
      return;
    case NrbfKind::SystemClass:
      Text();
      return;
    case NrbfKind::Class:
      Text();
      Int32();
      return;
    case NrbfKind::String:
    case NrbfKind::Object:
    case NrbfKind::StringArray:
      return;
  }
  throw NrbfError("a member is of an unexpected kind");
}

NrbfObjectTable::Instance NrbfObjectTable::ReadInstance(const ClassLayout& layout, int depth) {
  Instance instance{&layout, {}};
  for (const auto& member : layout.members) {
    // A plain value stands bare, its type known from the layout, while any other member is a
    // record with its own tag. Slots keep the order of layout.members.
    instance.slots.push_back(member.kind == NrbfKind::Primitive
                                 ? ReadPrimitive(member.primitive)
                                 : ReadValue(NextRecordType(), depth));
  }
  return instance;
}

// A BinaryArray gives its shape, its length and then its element type; an ArraySingleString gives
// only the length.
NrbfObjectTable::Array NrbfObjectTable::ReadArray(NrbfTag type, int depth) {
  const bool describesItself = type == NrbfTag::BinaryArray;
  if (describesItself) {
    Require(Byte() == kSingleDimensionArray && Int32() == 1, "an array has several dimensions");
  }
  Array array{Int32(), {}};
  Require(array.length >= 0, "an array has a negative length");
  if (describesItself) {
    ClassLayout::Member element{.name = {}, .kind = NrbfKind{Byte()}};
    Require(element.kind != NrbfKind::Primitive, "an array holds plain values");
    ReadTypeDetail(element);
  }
  // The length only bounds the loop and reserves nothing. Elements keep their index: A, null, B,
  // null is stored as A at 0 and B at 2.
  for (std::int32_t index = 0; index < array.length;) {
    const NrbfTag next = NextRecordType();
    if (next == NrbfTag::NullMultiple256 || next == NrbfTag::NullMultiple) {
      const std::int32_t run = next == NrbfTag::NullMultiple ? Int32() : Byte();
      // With a length of 10 and index at 3, a run may be at most 7. Subtracting avoids the
      // overflow that index + run could cause, and a run of 0 is refused because it makes no
      // progress.
      Require(run > 0 && run <= array.length - index, "a run of nulls does not fit its array");
      index += run;
      continue;
    }
    const Slot element = ReadValue(next, depth);
    if (!std::holds_alternative<Null>(element)) array.elements.emplace_back(index, element);
    ++index;
  }
  return array;
}

NrbfObjectTable::Slot NrbfObjectTable::ReadPrimitive(NrbfPrimitive type) {
  switch (type) {
    case NrbfPrimitive::Int32:
      return Int32();
    case NrbfPrimitive::Single:
      // The four bytes are the float's bit pattern, so 0x3F800000 becomes 1.0.
      return std::bit_cast<float>(Int32());
    case NrbfPrimitive::DateTime: {
      const std::uint64_t bits = LittleEndian(sizeof bits);
      // The low 62 bits are the ticks and the top two the kind: 0x4000000000000005 is 5 ticks,
      // Utc.
      const auto ticks = static_cast<std::int64_t>(bits & ((1ULL << kDateTimeKindShift) - 1));
      Require(ticks <= kLastTick, "a date is out of range");
      // The fourth kind is local time too, in the hour that repeats when the clocks go back.
      const auto kind = static_cast<NrbfDateTime::Kind>(bits >> kDateTimeKindShift);
      return NrbfDateTime{ticks, std::min(kind, NrbfDateTime::Kind::Local)};
    }
  }
  throw NrbfError("a value is of an unexpected type");
}

ByteView NrbfObjectTable::Take(std::size_t count) {
  // Checked before the view is cut, since first() must not be asked for more bytes than there are.
  Require(count <= rest_.size(), "the stream ends too early");
  const ByteView taken = rest_.first(count);
  rest_ = rest_.subspan(count);
  return taken;
}

std::uint64_t NrbfObjectTable::LittleEndian(std::size_t byteCount) {
  const ByteView bytes = Take(byteCount);
  std::uint64_t value = 0;
  // The first byte is the lowest: 01 02 00 00 gives 513. Each byte is widened before the shift,
  // which for eight bytes goes up to 56.
  for (std::size_t i = 0; i < byteCount; ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
  return value;
}

// The text is a view into the stream, not a copy. Its length comes first: AC 02 gives 44 + (2 <<
// 7) = 300.
std::string_view NrbfObjectTable::Text() {
  constexpr int kMaxLengthBytes = 5;
  std::uint64_t length = 0;
  // Five bytes carry up to 35 bits, more than 32 can hold, hence the 64-bit length.
  for (int i = 0; i < kMaxLengthBytes; ++i) {
    const std::uint8_t byte = Byte();
    length |= static_cast<std::uint64_t>(byte & ~kLengthContinues) << (kLengthBitsPerByte * i);
    if (!(byte & kLengthContinues)) return AsText(Take(length));
  }
  throw NrbfError("a text's length does not end");
}

}  // namespace platform
