#pragma once
// How a record class is stored: each record class specialises RecordTraits with
// its stored class name and one `describe` function that names its members in
// stored order and hands each field to a visitor:
//
//   template <> struct RecordTraits<BagConfigData> {
//     static constexpr std::string_view className = "hotfix.BagConfigData";
//     template <class V, class R> static void describe(V& v, R& r) {
//       v("bagid", r.bagid);  v("buy", r.buy);  ...
//     }
//   };
//
// A class may also list `sharedStrings`, the members (string fields and lists of
// string) whose equal texts are one string object in the game, as when a field
// is set to the very string just added to a list:
//
//     static constexpr std::string_view sharedStrings[] = {"lastlevel", "lvidlist"};
//
// Every other string field and list keeps its own string objects (see NrbfWriter).
//
// The writer, the reader and the class schemas all come from that one list, so
// a member is described once. Classes defined elsewhere (the puzzle records) are
// described the same way from outside, without touching their definitions.
//
// Field types and how they are stored:
//   bool, std::int32_t, std::uint32_t, float   primitive Boolean, Int32, UInt32, Single
//   std::string                                a string object (null reads as "")
//   a record class R                           a reference to its object, never null
//   std::optional<R>, std::shared_ptr<R>,
//   std::unique_ptr<R>                         a reference, or null when empty
//   RecordList<E>, std::vector<E>              a list of E (E: std::int32_t, std::string
//                                              or a record class); a vector's stored capacity
//                                              and change counter follow from its size
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/data/RecordList.h"

namespace hotfix {

template <class T>
struct RecordTraits;

template <class T>
concept RecordClass = requires {
  { RecordTraits<T>::className } -> std::convertible_to<std::string_view>;
};

namespace nrbf {

template <class T>
struct ListOf {
  static constexpr bool isList = false;
};
template <class E>
struct ListOf<RecordList<E>> {
  static constexpr bool isList = true;
  using Element = E;
};
template <class E>
struct ListOf<std::vector<E>> {
  static constexpr bool isList = true;
  using Element = E;
};

template <class T>
struct NullableRecord {
  static constexpr bool isNullable = false;
};
template <class R>
struct NullableRecord<std::optional<R>> {
  static constexpr bool isNullable = true;
  using Record = R;
};
template <class R>
struct NullableRecord<std::shared_ptr<R>> {
  static constexpr bool isNullable = true;
  using Record = R;
};
template <class R>
struct NullableRecord<std::unique_ptr<R>> {
  static constexpr bool isNullable = true;
  using Record = R;
};

template <class T>
concept ListField = ListOf<T>::isList;
template <class T>
concept NullableRecordField = NullableRecord<T>::isNullable && RecordClass<typename NullableRecord<T>::Record>;

template <class E>
concept ListElement = std::same_as<E, std::int32_t> || std::same_as<E, std::string> || RecordClass<E>;

}  // namespace nrbf
}  // namespace hotfix
