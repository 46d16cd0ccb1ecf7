// The numbers and names of [MS-NRBF] that the writer and the reader share.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

enum class NrbfTag : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  Null = 10,
  MessageEnd = 11,
  Library = 12,
  NullMultiple256 = 13,
  NullMultiple = 14,
  ArraySingleString = 17,
};

enum class NrbfKind : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  StringArray = 6,
};

enum class NrbfPrimitive : std::uint8_t { Int32 = 8, Single = 11, DateTime = 13 };

inline constexpr std::int32_t kNrbfMajorVersion = 1;
inline constexpr std::int32_t kNrbfMinorVersion = 0;
inline constexpr std::uint8_t kSingleDimensionArray = 0;

// A date-time keeps its kind in the two bits above its ticks.
inline constexpr int kDateTimeKindShift = 62;

// Lengths of texts are written seven bits to a byte, low bits first.
inline constexpr int kLengthBitsPerByte = 7;
inline constexpr std::uint8_t kLengthContinues = 0x80;

inline constexpr std::string_view kListClassPrefix = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view kStringClass = "System.String";
inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kListVersion = "_version";

}  // namespace platform
