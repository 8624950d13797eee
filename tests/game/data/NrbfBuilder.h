/*
 * Calls append bytes to one growing vector and return the builder, so a chain of calls spells out
 * an image in file order. The small appenders for a byte, an integer and a string are the base
 * from which the record methods are composed. The class methods write only a class description, so
 * the caller must append the member values next, in the order the names were given. Ids, counts
 * and references go out as passed, unchecked, which lets a test build an inconsistent file as
 * easily as a sound one.
 */
#pragma once
// Builds record file images by hand, record by record, for the reader's tests:
// the layouts another standard writer could choose (other ids, orders, record
// kinds) and damaged ones.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hotfix::testing {

class NrbfBuilder {
 public:
  NrbfBuilder& u8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  NrbfBuilder& i32(std::int32_t v) {
    // Low byte first; the unsigned cast makes the shifts well defined for negatives. 2025 (0x7E9)
    // gives E9 07 00 00, and -1 gives four FF bytes.
    for (int s = 0; s < 32; s += 8) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> s));
    return *this;
  }
  NrbfBuilder& str(std::string_view s) {
    std::uint32_t n = static_cast<std::uint32_t>(s.size());
    // The length prefix counts bytes, not characters, and goes out seven bits at a time, low group
    // first, with the high bit set while more follow. A length of 200 becomes C8 01; an empty
    // string is a single 0.
    while (n >= 0x80) {
      bytes.push_back(static_cast<std::uint8_t>(n | 0x80));
      n >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(n));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }

  // rootId must equal the id of the object meant as root, which need not be the first one written.
  NrbfBuilder& header(std::int32_t rootId = 1) { return u8(0).i32(rootId).i32(-1).i32(1).i32(0); }
  NrbfBuilder& library(std::int32_t id) {
    return u8(12).i32(id).str("hotfix, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  }
  NrbfBuilder& end() { return u8(11); }
  // The target may be written before or after the reference.
  NrbfBuilder& ref(std::int32_t id) { return u8(9).i32(id); }
  NrbfBuilder& null() { return u8(10); }
  NrbfBuilder& string(std::int32_t id, std::string_view s) { return u8(6).i32(id).str(s); }
  // Takes its member layout from the earlier object metadataId, so only values follow.
  NrbfBuilder& classWithId(std::int32_t id, std::int32_t metadataId) { return u8(1).i32(id).i32(metadataId); }

  // The class record of "hotfix.TiliTime", members in the given order (indexes 0..5 = year..second).
  NrbfBuilder& tiliTimeClass(std::int32_t id, std::int32_t libraryId, std::vector<int> order = {0, 1, 2, 3, 4, 5}) {
    static const char* names[] = {"year", "month", "day", "hour", "minute", "second"};
    u8(5).i32(id).str("hotfix.TiliTime").i32(static_cast<std::int32_t>(order.size()));
    // The values must follow this same order: {5, 4, 3, 2, 1, 0} means second first, year last. An
    // index outside 0..5 would read past names.
    for (int i : order) str(std::string("<") + names[i] + ">k__BackingField");
    for (std::size_t i = 0; i < order.size(); ++i) u8(0);
    for (std::size_t i = 0; i < order.size(); ++i) u8(8);
    return i32(libraryId);
  }

  // The class record of "hotfix.Game_Tili" (values follow).
  NrbfBuilder& gameTiliClass(std::int32_t id, std::int32_t libraryId) {
    u8(5).i32(id).str("hotfix.Game_Tili").i32(6);
    for (const char* n : {"tili", "maxtili", "time", "wxtlcount", "wxtltime", "haswx"}) str(n);
    u8(0).u8(0).u8(4).u8(0).u8(4).u8(0);
    // The kind bytes of all members come first, then their details in the same order: a primitive
    // (0) adds its type code, a class (4) its name and library id.
    u8(8).u8(8).str("hotfix.TiliTime").i32(libraryId).u8(8).str("hotfix.TiliTime").i32(libraryId).u8(1);
    return i32(libraryId);
  }

  // The class record of a list of string (values follow).
  NrbfBuilder& stringListClass(std::int32_t id) {
    u8(4).i32(id).str(
        "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]");
    // A string array (6) adds no detail, so only the two ints get a type code. Record kind 4 also
    // ends without a library id, unlike kind 5.
    i32(3).str("_items").str("_size").str("_version").u8(6).u8(0).u8(0).u8(8).u8(8);
    return *this;
  }

  // The class record of "hotfix.GArchiveConfig" (values follow).
  NrbfBuilder& configClass(std::int32_t id, std::int32_t libraryId) {
    u8(5).i32(id).str("hotfix.GArchiveConfig").i32(8);
    for (const char* n : {"sound1", "sound2", "window", "color", "indexlv", "lastlevel", "newplay", "lvidlist"}) str(n);
    u8(0).u8(0).u8(0).u8(1).u8(0).u8(1).u8(0).u8(3);
    // Six details serve eight members, because the two strings (kind 1) have none.
    u8(11).u8(11).u8(1).u8(8).u8(1);
    str("System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]");
    return i32(libraryId);
  }

  // "hotfix.GArchiveBag" (value: the reference to its list follows).
  NrbfBuilder& bagClass(std::int32_t id, std::int32_t libraryId) {
    return u8(5).i32(id).str("hotfix.GArchiveBag").i32(1).str("baglist").u8(3).str(bagListName).i32(libraryId);
  }
  // The list of "hotfix.BagConfigData" (values follow).
  NrbfBuilder& bagListClass(std::int32_t id, std::int32_t libraryId) {
    u8(4).i32(id).str(bagListName).i32(3).str("_items").str("_size").str("_version");
    return u8(4).u8(0).u8(0).str("hotfix.BagConfigData[]").i32(libraryId).u8(8).u8(8);
  }
  // "hotfix.BagConfigData" (values follow).
  NrbfBuilder& bagEntryClass(std::int32_t id, std::int32_t libraryId) {
    u8(5).i32(id).str("hotfix.BagConfigData").i32(5);
    for (const char* n : {"bagid", "buy", "maxcount", "opencount", "idlist"}) str(n);
    u8(0).u8(0).u8(0).u8(0).u8(3).u8(8).u8(8).u8(8).u8(8).str(intListName);
    return i32(libraryId);
  }
  // The list of int (values follow).
  NrbfBuilder& intListClass(std::int32_t id) {
    u8(4).i32(id).str(intListName).i32(3).str("_items").str("_size").str("_version");
    // The first 8 is the element type of the int array (7); the other two belong to _size and
    // _version.
    return u8(7).u8(0).u8(0).u8(8).u8(8).u8(8);
  }

  static constexpr std::string_view bagListName =
      "System.Collections.Generic.List`1[[hotfix.BagConfigData, hotfix, Version=0.0.0.0, Culture=neutral, "
      "PublicKeyToken=null]]";
  static constexpr std::string_view intListName =
      "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
      "PublicKeyToken=b77a5c561934e089]]";

  std::vector<std::uint8_t> bytes;
};

}  // namespace hotfix::testing
