/*
 * Parses a binary record stream into a table of objects keyed by id, checking each class against
 * the schemas the caller supplies. NrbfDocument::parse runs a one-use NrbfParser that moves a
 * single read position forward through the bytes, from the header to the MessageEnd record. Nested
 * objects are read by recursion, yet each lands in the same flat table, and its holder keeps just
 * a reference by id. References are not resolved here, so they may point forwards. Any mismatch
 * throws NrbfError with a byte offset, which leaves the caller without a partial document.
 */
#include "game/data/NrbfDocument.h"

#include <bit>
#include <limits>
#include <unordered_set>

#include "game/data/NrbfError.h"

namespace hotfix::nrbf {

namespace {

std::string describeType(const MemberType& type) {
  switch (type.binary) {
    case BinaryType::Primitive: return "primitive type " + std::to_string(static_cast<int>(type.primitive));
    case BinaryType::String: return "a string";
    case BinaryType::Object: return "an object";
    case BinaryType::SystemClass: return "system class \"" + type.className + "\"";
    case BinaryType::Class: return "class \"" + type.className + "\"";
    case BinaryType::ObjectArray: return "an object array";
    case BinaryType::StringArray: return "a string array";
    case BinaryType::PrimitiveArray:
      return "an array of primitive type " + std::to_string(static_cast<int>(type.primitive));
  }
  // Reached when a byte cast to BinaryType matches no case above; the number still gets into the
  // message.
  return "type kind " + std::to_string(static_cast<int>(type.binary));
}

// A class may be named as a system class or as a class of a library: the name decides.
bool sameType(const MemberType& expected, const MemberType& stored) {
  bool expectedClass = expected.binary == BinaryType::Class || expected.binary == BinaryType::SystemClass;
  bool storedClass = stored.binary == BinaryType::Class || stored.binary == BinaryType::SystemClass;
  if (expectedClass || storedClass) return expectedClass && storedClass && expected.className == stored.className;
  return expected == stored;
}

// Strings are left out although they carry an id too: they are allowed in different places from
// classes and arrays, so the callers test for them separately.
bool isObjectRecord(RecordType type) {
  switch (type) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleString:
      return true;
    default:
      return false;
  }
}

}  // namespace

class NrbfParser {
 public:
  NrbfParser(std::span<const std::uint8_t> bytes, const SchemaSet& schemas, NrbfDocument& document)
      : bytes_(bytes), schemas_(schemas), document_(document) {}

  // Top-level objects start at depth 0. Reading stops at MessageEnd, and bytes after it are not
  // looked at.
  void run() {
    readHeader();
    for (;;) {
      std::size_t at = pos_;
      if (pos_ >= bytes_.size()) fail(at, "the file ends before its MessageEnd record");
      auto type = static_cast<RecordType>(u8("a record kind"));
      if (type == RecordType::MessageEnd) return;
      if (type == RecordType::BinaryLibrary) {
        readLibrary(at);
      } else if (type == RecordType::BinaryObjectString) {
        readStringObject(at);
      } else if (isObjectRecord(type)) {
        readObject(type, at, 0);
      } else {
        fail(at, "record kind " + std::to_string(static_cast<int>(type)) + " cannot stand here");
      }
    }
  }

 private:
  // How the members of one class follow each other in the file.
  struct ClassLayout {
    // Points into the caller's schemas, as Object::schema does later, so those schemas must
    // outlive the parsed document.
    const ClassSchema* schema;
    std::vector<std::size_t> schemaIndex;  // file member i -> schema member
  };

  enum class ElementKind { String, Record };

  // ---- bytes ----

  [[noreturn]] void fail(std::size_t at, const std::string& what) {
    throw NrbfError("byte " + std::to_string(at) + ": " + what);
  }

  void need(std::size_t count, const char* what) {
    // pos_ never passes the end of the bytes, so this subtraction cannot wrap, whereas pos_ +
    // count could overflow for a huge count.
    if (bytes_.size() - pos_ < count) fail(pos_, std::string("the file ends inside ") + what);
  }

  std::uint8_t u8(const char* what) {
    need(1, what);
    return bytes_[pos_++];
  }

  std::uint32_t u32(const char* what) {
    need(4, what);
    std::uint32_t value = 0;
    // Least significant byte first, whatever the host's byte order: 2C 01 00 00 gives 44 + (1 <<
    // 8) = 300.
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return value;
  }

  std::int32_t i32(const char* what) { return static_cast<std::int32_t>(u32(what)); }
  float f32(const char* what) { return std::bit_cast<float>(u32(what)); }

  // The length comes in groups of 7 bits, lowest first, and a set top bit means another byte
  // follows. AC 02 gives 44 + (2 << 7) = 300 bytes of text.
  std::string text(const char* what) {
    std::size_t at = pos_;
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
      // The shifts 0, 7, 14, 21 and 28 cover five bytes; at 35 the loop fails before it reads a
      // sixth.
      if (shift > 28) fail(at, std::string("the length of ") + what + " takes more than five bytes");
      std::uint8_t part = u8(what);
      length |= static_cast<std::uint64_t>(part & 0x7F) << shift;
      if ((part & 0x80) == 0) break;
    }
    // Five groups hold 35 bits, more than a 32-bit length can, which is why the sum is kept in 64
    // bits and bounded here.
    if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      fail(at, std::string("the length of ") + what + " is beyond 2^31");
    }
    // Must come before the string is built, so that a length larger than the rest of the file
    // fails without allocating that much.
    need(static_cast<std::size_t>(length), what);
    std::string value(reinterpret_cast<const char*>(bytes_.data() + pos_), static_cast<std::size_t>(length));
    pos_ += static_cast<std::size_t>(length);
    return value;
  }

  // `at` is the start of the array's record, not of the length field, so messages point to the
  // record as a whole.
  std::int32_t length(std::size_t at, std::int32_t limit) {
    std::int32_t n = i32("an array length");
    if (n < 0) fail(at, "negative array length " + std::to_string(n));
    if (n > limit) fail(at, "array length " + std::to_string(n) + " is beyond " + std::to_string(limit));
    return n;
  }

  // ---- records ----

  void readHeader() {
    if (bytes_.empty()) fail(0, "the file is empty");
    auto type = static_cast<RecordType>(u8("the stream header"));
    if (type != RecordType::SerializedStreamHeader) {
      fail(0, "not a record file: it starts with record kind " + std::to_string(static_cast<int>(type)));
    }
    document_.rootId_ = i32("the stream header");
    i32("the stream header");  // header id: unused
    std::int32_t major = i32("the stream header");
    std::int32_t minor = i32("the stream header");
    if (major != 1 || minor != 0) {
      fail(1, "format version " + std::to_string(major) + "." + std::to_string(minor) + ", expected 1.0");
    }
  }

  void readLibrary(std::size_t at) {
    std::int32_t id = i32("a library record");
    // The name is read just to move past it; only the id is kept, for checkLibrary.
    text("a library name");
    if (!libraries_.insert(id).second) fail(at, "library id " + std::to_string(id) + " is used twice");
  }

  void checkLibrary(std::size_t at, std::int32_t id) {
    if (!libraries_.contains(id)) fail(at, "library id " + std::to_string(id) + " names no library before it");
  }

  // The next record's kind and offset, reading any library records before it.
  std::pair<RecordType, std::size_t> nextRecord(const char* what) {
    // Library records can stand directly before a value or an element, so they are consumed here
    // and the loop goes on to the record that holds the value.
    for (;;) {
      std::size_t at = pos_;
      auto type = static_cast<RecordType>(u8(what));
      if (type != RecordType::BinaryLibrary) return {type, at};
      readLibrary(at);
    }
  }

  Object& addObject(std::int32_t id, std::size_t at, Object::Kind kind) {
    if (id == 0) fail(at, "object id 0");
    // Callers keep the returned reference while nested reads add more objects, so the container
    // behind objects_ must not move its entries on insertion.
    auto [entry, isNew] = document_.objects_.try_emplace(id);
    if (!isNew) fail(at, "object id " + std::to_string(id) + " is used twice");
    entry->second.kind = kind;
    entry->second.offset = at;
    return entry->second;
  }

  std::int32_t readStringObject(std::size_t at) {
    std::int32_t id = i32("a string record");
    std::string value = text("a string");
    addObject(id, at, Object::Kind::String).text = std::move(value);
    return id;
  }

  std::int32_t readObject(RecordType type, std::size_t at, int depth) {
    // Each nested object adds a level of recursion, so this limit also bounds the use of the call
    // stack.
    if (depth > NrbfDocument::maxNesting) fail(at, "objects nested more than " + std::to_string(NrbfDocument::maxNesting) + " deep");
    switch (type) {
      case RecordType::ClassWithId: return readClassWithId(at, depth);
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: return readClass(type, at, depth);
      case RecordType::ArraySinglePrimitive: return readIntArray(at);
      case RecordType::ArraySingleString: return readStringArray(at, depth);
      case RecordType::BinaryArray: return readBinaryArray(at, depth);
      default: fail(at, "record kind " + std::to_string(static_cast<int>(type)) + " is no object");
    }
  }

  // Consumes exactly the extra bytes that each kind carries. Reading too few or too many would
  // shift everything after them, so an unknown kind has to fail.
  MemberType readTypeInfo(BinaryType binary, std::size_t at) {
    MemberType type;
    type.binary = binary;
    switch (binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        type.primitive = static_cast<PrimitiveType>(u8("a primitive type"));
        break;
      case BinaryType::SystemClass:
        type.className = text("a class name");
        break;
      case BinaryType::Class:
        type.className = text("a class name");
        checkLibrary(at, i32("a library id"));
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
      default:
        fail(at, "unknown member type kind " + std::to_string(static_cast<int>(binary)));
    }
    return type;
  }

  std::int32_t readClass(RecordType type, std::size_t at, int depth) {
    std::int32_t id = i32("a class record");
    std::string name = text("a class name");
    auto known = schemas_.find(name);
    if (known == schemas_.end()) fail(at, "class \"" + name + "\" is not one of this record's classes");
    const ClassSchema& schema = *known->second;
    std::int32_t count = i32("a member count");
    // Equal counts, together with the checks below for unknown and repeated names, ensure that
    // every schema member appears exactly once, in whatever order the file has.
    if (count < 0 || static_cast<std::size_t>(count) != schema.memberNames.size()) {
      fail(at, "class \"" + name + "\" has " + std::to_string(count) + " members, expected " +
                   std::to_string(schema.memberNames.size()));
    }
    ClassLayout layout{&schema, {}};
    std::vector<bool> seen(schema.memberNames.size(), false);
    for (std::int32_t i = 0; i < count; ++i) {
      std::string member = text("a member name");
      std::size_t index = 0;
      while (index < schema.memberNames.size() && schema.memberNames[index] != member) ++index;
      if (index == schema.memberNames.size()) fail(at, "class \"" + name + "\" has no member \"" + member + "\"");
      if (seen[index]) fail(at, "class \"" + name + "\" names member \"" + member + "\" twice");
      seen[index] = true;
      // With schema members tili, maxtili and a file that lists maxtili, tili, schemaIndex becomes
      // {1, 0}.
      layout.schemaIndex.push_back(index);
    }
    std::vector<BinaryType> kinds;
    // The file holds the kind bytes of all members first and their extra information afterwards,
    // hence two loops instead of one.
    for (std::int32_t i = 0; i < count; ++i) kinds.push_back(static_cast<BinaryType>(u8("a member type")));
    for (std::int32_t i = 0; i < count; ++i) {
      MemberType stored = readTypeInfo(kinds[i], at);
      const MemberType& expected = schema.memberTypes[layout.schemaIndex[i]];
      if (!sameType(expected, stored)) {
        fail(at, "member \"" + schema.memberNames[layout.schemaIndex[i]] + "\" of \"" + name + "\" is " +
                     describeType(stored) + ", expected " + describeType(expected));
      }
    }
    // A system class record has no library id at this point; reading one would swallow the first
    // member's bytes.
    if (type == RecordType::ClassWithMembersAndTypes) checkLibrary(at, i32("a library id"));
    Object& object = addObject(id, at, Object::Kind::Class);
    // Must happen before the members are read: a nested ClassWithId record may already name this
    // object as the source of its layout.
    layouts_.emplace(id, layout);
    readMembers(object, layout, depth);
    return id;
  }

  std::int32_t readClassWithId(std::size_t at, int depth) {
    std::int32_t id = i32("a class record");
    std::int32_t metadataId = i32("a class record");
    auto layout = layouts_.find(metadataId);
    if (layout == layouts_.end()) {
      fail(at, "object " + std::to_string(id) + " takes its class from object " + std::to_string(metadataId) +
                   ", which no class record before it describes");
    }
    Object& object = addObject(id, at, Object::Kind::Class);
    // Nested class records may add to layouts_ during this call. Rehashing an unordered_map
    // invalidates iterators but not references to its elements, so the layout passed here stays
    // valid.
    readMembers(object, layout->second, depth);
    return id;
  }

  void readMembers(Object& object, const ClassLayout& layout, int depth) {
    object.schema = layout.schema;
    object.members.resize(layout.schema->memberNames.size());
    for (std::size_t index : layout.schemaIndex) {
      // Values arrive in file order but are stored at their schema position, so later code can
      // index members without knowing the file's order.
      object.members[index] = readValue(layout.schema->memberTypes[index], depth, layout.schema->memberNames[index]);
    }
  }

  Value readValue(const MemberType& type, int depth, const std::string& member) {
    Value value;
    // Primitive values stand in the file as bare bytes with no record kind before them, so they
    // must be handled before nextRecord is called.
    if (type.binary == BinaryType::Primitive) {
      switch (type.primitive) {
        case PrimitiveType::Boolean:
          value.kind = Value::Kind::Boolean;
          // Any non-zero byte counts as true and is stored as 1.
          value.i = u8("a boolean") != 0 ? 1 : 0;
          break;
        case PrimitiveType::Int32:
          value.kind = Value::Kind::Int32;
          value.i = i32("an integer");
          break;
        case PrimitiveType::UInt32:
          value.kind = Value::Kind::UInt32;
          value.u = u32("an integer");
          break;
        case PrimitiveType::Single:
          value.kind = Value::Kind::Single;
          value.f = f32("a number");
          break;
        default:
          fail(pos_, "member \"" + member + "\" has a primitive type these records do not use");
      }
      return value;
    }
    auto [record, at] = nextRecord("a member value");
    bool wantsString = type.binary == BinaryType::String;
    if (record == RecordType::MemberReference) {
      value.kind = Value::Kind::Reference;
      // The id is stored unchecked; its object may come later in the file or not at all.
      value.i = i32("a reference");
    } else if (record == RecordType::ObjectNull) {
      value.kind = Value::Kind::Null;
    } else if (record == RecordType::BinaryObjectString && wantsString) {
      value.kind = Value::Kind::Reference;
      // An inline string becomes an object of its own and the member refers to it, so inline and
      // shared strings look alike to whoever reads the document.
      value.i = readStringObject(at);
    } else if (isObjectRecord(record) && !wantsString) {
      value.kind = Value::Kind::Reference;
      value.i = readObject(record, at, depth + 1);
    } else {
      fail(at, "record kind " + std::to_string(static_cast<int>(record)) + " cannot be the value of member \"" +
                   member + "\" (" + describeType(type) + ")");
    }
    return value;
  }

  std::int32_t readIntArray(std::size_t at) {
    std::int32_t id = i32("an array record");
    // No fixed limit is needed, because readInts compares the length with the bytes that are left.
    std::int32_t n = length(at, std::numeric_limits<std::int32_t>::max());
    auto primitive = static_cast<PrimitiveType>(u8("an array's element type"));
    if (primitive != PrimitiveType::Int32) {
      fail(at, "arrays of primitive type " + std::to_string(static_cast<int>(primitive)) + " do not occur in these records");
    }
    return readInts(id, at, n);
  }

  std::int32_t readInts(std::int32_t id, std::size_t at, std::int32_t n) {
    // Dividing the remaining bytes avoids overflow in n * 4, and testing before reserve keeps a
    // false length from allocating. With 10 bytes left, 10 / 4 = 2, so n = 3 fails.
    if ((bytes_.size() - pos_) / 4 < static_cast<std::size_t>(n)) fail(pos_, "the file ends inside an integer array");
    Object& object = addObject(id, at, Object::Kind::IntArray);
    object.length = n;
    object.ints.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) object.ints.push_back(i32("an integer array"));
    return id;
  }

  std::int32_t readStringArray(std::size_t at, int depth) {
    std::int32_t id = i32("an array record");
    // A null run lets a few bytes stand for a vast number of elements, so the file's size cannot
    // bound this length and a fixed limit does.
    std::int32_t n = length(at, NrbfDocument::maxArrayLength);
    Object& object = addObject(id, at, Object::Kind::StringArray);
    object.length = n;
    readElements(object, ElementKind::String, depth);
    return id;
  }

  std::int32_t readBinaryArray(std::size_t at, int depth) {
    std::int32_t id = i32("an array record");
    std::uint8_t arrayType = u8("an array record");
    if (arrayType != binaryArraySingle) {
      fail(at, "array type " + std::to_string(arrayType) + " (only one-dimensional, zero-based arrays occur)");
    }
    std::int32_t rank = i32("an array rank");
    if (rank != 1) fail(at, "array of rank " + std::to_string(rank) + " (only rank 1 occurs)");
    // The length precedes the element type in the file. It is therefore accepted up to the 32-bit
    // maximum here, and the tighter limit follows once integer arrays have branched off.
    std::int32_t n = length(at, std::numeric_limits<std::int32_t>::max());
    MemberType element = readTypeInfo(static_cast<BinaryType>(u8("an array's element type")), at);
    if (element.binary == BinaryType::Primitive && element.primitive == PrimitiveType::Int32) return readInts(id, at, n);
    if (n > NrbfDocument::maxArrayLength) {
      fail(at, "array length " + std::to_string(n) + " is beyond " + std::to_string(NrbfDocument::maxArrayLength));
    }
    if (element.binary == BinaryType::String) {
      Object& object = addObject(id, at, Object::Kind::StringArray);
      object.length = n;
      readElements(object, ElementKind::String, depth);
      return id;
    }
    if (element.binary == BinaryType::Class || element.binary == BinaryType::SystemClass) {
      // An unknown element class is refused even when the array is empty or holds nothing but
      // nulls.
      if (!schemas_.contains(element.className)) {
        fail(at, "array of class \"" + element.className + "\", which is not one of this record's classes");
      }
      Object& object = addObject(id, at, Object::Kind::RecordArray);
      object.length = n;
      object.elementClass = element.className;
      readElements(object, ElementKind::Record, depth);
      return id;
    }
    fail(at, "array of " + describeType(element) + " does not occur in these records");
  }

  // Stores non-null elements only, each with its index; array.length tells how many there are in
  // total. For length 5, a null run of 2, a string and a null run of 2 leave one entry, at index
  // 2.
  void readElements(Object& array, ElementKind kind, int depth) {
    // 64 bits wide, so that adding a run of nearly 2^31 cannot overflow before the bounds check.
    std::int64_t index = 0;
    while (index < array.length) {
      auto [record, at] = nextRecord("an array element");
      Value value;
      value.kind = Value::Kind::Reference;
      switch (record) {
        case RecordType::ObjectNull:
          index += 1;
          continue;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          std::int64_t run = record == RecordType::ObjectNullMultiple256 ? u8("a null run") : i32("a null run");
          // A run of 0 would make no progress, and a negative one would move the index back over
          // elements already stored.
          if (run <= 0) fail(at, "a null run of " + std::to_string(run));
          index += run;
          if (index > array.length) fail(at, "a null run passes the end of its array");
          continue;
        }
        case RecordType::MemberReference:
          value.i = i32("a reference");
          break;
        case RecordType::BinaryObjectString:
          if (kind != ElementKind::String) fail(at, "a string inside an array of records");
          value.i = readStringObject(at);
          break;
        default:
          // An array of strings accepts no object record; an array of records accepts any object
          // kind here, without comparing it with elementClass.
          if (!isObjectRecord(record) || kind == ElementKind::String) {
            fail(at, "record kind " + std::to_string(static_cast<int>(record)) + " cannot be an element of this array");
          }
          value.i = readObject(record, at, depth + 1);
          break;
      }
      array.elements.emplace_back(static_cast<std::int32_t>(index), value);
      index += 1;
    }
  }

  std::span<const std::uint8_t> bytes_;
  // Held by reference, like the document below, which is enough because the parser lives for a
  // single statement in parse.
  const SchemaSet& schemas_;
  NrbfDocument& document_;
  std::size_t pos_ = 0;
  std::unordered_set<std::int32_t> libraries_;
  std::unordered_map<std::int32_t, ClassLayout> layouts_;  // by the id of a class's first object
};

NrbfDocument NrbfDocument::parse(std::span<const std::uint8_t> bytes, const SchemaSet& schemas) {
  NrbfDocument document;
  NrbfParser(bytes, schemas, document).run();
  return document;
}

// Since parsing does not check that references lead anywhere, a caller that follows one must
// expect nullptr.
const Object* NrbfDocument::find(std::int32_t id) const {
  auto entry = objects_.find(id);
  return entry == objects_.end() ? nullptr : &entry->second;
}

}  // namespace hotfix::nrbf
