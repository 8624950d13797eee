#pragma once
// The stored shape of one class: its name, and each member's name and type as a
// class record states them. Built from RecordTraits for record classes and from
// the element type for lists; the writer emits class records from it and the
// reader checks a file's class records against it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/NrbfFormat.h"
#include "game/data/RecordTraits.h"

namespace hotfix::nrbf {

struct MemberType {
  BinaryType binary = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::None;  // for Primitive and PrimitiveArray
  std::string className;                          // for SystemClass and Class
  bool operator==(const MemberType&) const = default;
};

struct ClassSchema {
  std::string name;
  bool isSystem = false;  // a class of the system library: its record carries no library id
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;
};

// Every class a reader may meet in one kind of file, by stored name.
using SchemaSet = std::map<std::string, const ClassSchema*, std::less<>>;

// ---- stored names ----------------------------------------------------------

// The element type as a list type's name qualifies it.
template <ListElement E>
std::string qualifiedElementName() {
  if constexpr (std::same_as<E, std::int32_t>) {
    return "System.Int32" + std::string(systemLibrarySuffix);
  } else if constexpr (std::same_as<E, std::string>) {
    return "System.String" + std::string(systemLibrarySuffix);
  } else {
    return std::string(RecordTraits<E>::className) + ", " + std::string(libraryName);
  }
}

template <ListElement E>
const std::string& listTypeName() {
  static const std::string name =
      std::string(listTypePrefix) + qualifiedElementName<E>() + std::string(listTypeSuffix);
  return name;
}

// ---- member types ----------------------------------------------------------

template <class T>
MemberType memberTypeOf() {
  if constexpr (std::same_as<T, bool>) {
    return {BinaryType::Primitive, PrimitiveType::Boolean, {}};
  } else if constexpr (std::same_as<T, std::int32_t>) {
    return {BinaryType::Primitive, PrimitiveType::Int32, {}};
  } else if constexpr (std::same_as<T, std::uint32_t>) {
    return {BinaryType::Primitive, PrimitiveType::UInt32, {}};
  } else if constexpr (std::same_as<T, float>) {
    return {BinaryType::Primitive, PrimitiveType::Single, {}};
  } else if constexpr (std::same_as<T, std::string>) {
    return {BinaryType::String, PrimitiveType::None, {}};
  } else if constexpr (RecordClass<T>) {
    return {BinaryType::Class, PrimitiveType::None, std::string(RecordTraits<T>::className)};
  } else if constexpr (NullableRecordField<T>) {
    return memberTypeOf<typename NullableRecord<T>::Record>();
  } else if constexpr (ListField<T>) {
    return {BinaryType::SystemClass, PrimitiveType::None, listTypeName<typename ListOf<T>::Element>()};
  } else {
    static_assert(sizeof(T) == 0, "this field type has no stored form");
  }
}

// The type of a list's "_items" member: its storage array.
template <ListElement E>
MemberType storageArrayType() {
  if constexpr (std::same_as<E, std::int32_t>) {
    return {BinaryType::PrimitiveArray, PrimitiveType::Int32, {}};
  } else if constexpr (std::same_as<E, std::string>) {
    return {BinaryType::StringArray, PrimitiveType::None, {}};
  } else {
    return {BinaryType::Class, PrimitiveType::None, std::string(RecordTraits<E>::className) + "[]"};
  }
}

// ---- schemas ---------------------------------------------------------------

namespace detail {
struct SchemaCollector {
  ClassSchema& schema;
  template <class T>
  void operator()(std::string_view name, T&) {
    schema.memberNames.emplace_back(name);
    schema.memberTypes.push_back(memberTypeOf<T>());
  }
};
}  // namespace detail

template <RecordClass R>
const ClassSchema& recordSchema() {
  static const ClassSchema schema = [] {
    ClassSchema s;
    s.name = std::string(RecordTraits<R>::className);
    R sample{};
    detail::SchemaCollector collector{s};
    RecordTraits<R>::describe(collector, sample);
    return s;
  }();
  return schema;
}

// A list is stored as an object of three members: "_items" (its storage array,
// whose length is the capacity), "_size" and "_version".
template <ListElement E>
const ClassSchema& listSchema() {
  static const ClassSchema schema = [] {
    ClassSchema s;
    s.name = listTypeName<E>();
    s.isSystem = true;
    s.memberNames = {"_items", "_size", "_version"};
    s.memberTypes = {storageArrayType<E>(), memberTypeOf<std::int32_t>(), memberTypeOf<std::int32_t>()};
    return s;
  }();
  return schema;
}

// Adds the schemas of T and of every class reachable from it.
template <class T>
void addSchemas(SchemaSet& set);

namespace detail {
struct SchemaWalker {
  SchemaSet& set;
  template <class T>
  void operator()(std::string_view, T&) {
    addSchemas<T>(set);
  }
};
}  // namespace detail

template <class T>
void addSchemas(SchemaSet& set) {
  if constexpr (RecordClass<T>) {
    const ClassSchema& schema = recordSchema<T>();
    if (!set.emplace(schema.name, &schema).second) return;
    T sample{};
    detail::SchemaWalker walker{set};
    RecordTraits<T>::describe(walker, sample);
  } else if constexpr (NullableRecordField<T>) {
    addSchemas<typename NullableRecord<T>::Record>(set);
  } else if constexpr (ListField<T>) {
    using E = typename ListOf<T>::Element;
    const ClassSchema& schema = listSchema<E>();
    if (set.emplace(schema.name, &schema).second) addSchemas<E>(set);
  }
}

}  // namespace hotfix::nrbf
