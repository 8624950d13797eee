#pragma once
// A record file parsed into its objects, before they become records: every
// class object, string and storage array under its object id, with member
// values in the class schema's order. Parsing checks the whole file structure
// (record kinds, lengths, ids, class names, member names and types against the
// schemas the caller expects) and throws NrbfError saying what and at which
// byte offset. References are resolved later, by the binder, because a standard
// writer may point forward as well as back.
//
// Bounds: every length is checked against the bytes that remain (null runs
// are kept as gaps, not expanded), inline objects nest at most maxNesting deep,
// and reading stops at MessageEnd; later bytes are ignored.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/data/ClassSchema.h"

namespace hotfix::nrbf {

struct Value {
  enum class Kind : std::uint8_t { Null, Boolean, Int32, UInt32, Single, Reference };
  Kind kind = Kind::Null;
  std::int32_t i = 0;  // Boolean (0 or 1), Int32, or the referenced object id
  std::uint32_t u = 0;
  float f = 0;
};

struct Object {
  enum class Kind : std::uint8_t { Class, String, IntArray, StringArray, RecordArray };
  Kind kind = Kind::Class;
  std::size_t offset = 0;               // where the object's record begins
  const ClassSchema* schema = nullptr;  // Class
  std::vector<Value> members;           // Class: in schema order
  std::string text;                     // String
  std::string elementClass;             // RecordArray: the element class name
  std::int32_t length = 0;              // arrays
  std::vector<std::int32_t> ints;       // IntArray
  std::vector<std::pair<std::int32_t, Value>> elements;  // String/RecordArray: non-null elements, by index
};

class NrbfDocument {
 public:
  static constexpr int maxNesting = 64;
  // Longest storage array of strings or records accepted (its nulls take no room).
  static constexpr std::int32_t maxArrayLength = 1 << 24;

  static NrbfDocument parse(std::span<const std::uint8_t> bytes, const SchemaSet& schemas);

  std::int32_t rootId() const { return rootId_; }
  // The object with this id, or nullptr.
  const Object* find(std::int32_t id) const;
  std::size_t objectCount() const { return objects_.size(); }

 private:
  friend class NrbfParser;
  std::int32_t rootId_ = 0;
  std::unordered_map<std::int32_t, Object> objects_;
};

}  // namespace hotfix::nrbf
