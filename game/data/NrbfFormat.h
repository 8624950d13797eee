#pragma once
// The constants of the binary record file layout (MS-NRBF): record kinds, member
// type kinds and primitive type codes, and the fixed names this game's files
// carry. Only the codes that this game's record classes can meet are listed.
#include <cstdint>
#include <string_view>

namespace hotfix::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

// How a member's type is given in a class record (BinaryTypeEnumeration).
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// PrimitiveTypeEnumeration, the four that the records use.
enum class PrimitiveType : std::uint8_t {
  None = 0,
  Boolean = 1,
  Int32 = 8,
  Single = 11,
  UInt32 = 15,
};

// BinaryArrayTypeEnumeration: only one-dimensional, zero-based arrays occur.
inline constexpr std::uint8_t binaryArraySingle = 0;

// The library (assembly) that holds every game record class, game and puzzle alike.
inline constexpr std::string_view libraryName = "hotfix, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The system library's qualification of the element types of lists.
inline constexpr std::string_view systemLibrarySuffix =
    ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view listTypePrefix = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view listTypeSuffix = "]]";

}  // namespace hotfix::nrbf
