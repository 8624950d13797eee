#pragma once
// Reads one record file image back into its record: parses the file (checking
// its structure against the classes reachable from R), then builds the record
// from the root object, resolving references forward and back.
//
// What it accepts is what a standard writer can produce for these classes: any
// object ids, full class records or ClassWithId, strings in place or by
// reference, null runs, library records anywhere, objects in place of
// references. Everything else is refused with an error that says what and
// where; reading never asserts and never recurses without bound (cycles are
// refused).
//
// Memory: the record built holds at most 16 bytes per byte of the file (plus
// 64 KiB), whatever the file shares. Every object a file refers to many times
// is built once per reference, so each record, list element and byte of text
// is charged to that budget before it is made. With the parsed file (at most
// some 45 bytes per byte, for a file of nothing but empty strings) a read
// stays within memoryBoundFor(file size). An allocation that fails all the
// same is a refusal like any other: the result holds an error, nothing is
// thrown.
//
// Not accepted: a null where a record (not a list or string) is required, or a
// null element inside a list of records; these records never hold either.
#include <cstdint>
#include <new>
#include <optional>
#include <stdexcept>
#include <span>
#include <string>
#include <vector>

#include "game/data/NrbfDocument.h"
#include "game/data/NrbfError.h"

namespace hotfix {

template <class R>
struct NrbfResult {
  std::optional<R> record;
  std::string error;  // empty on success
  explicit operator bool() const { return record.has_value(); }
};

class NrbfReader {
 public:
  // The most heap memory reading a file of `fileSize` bytes takes (see above).
  static constexpr std::size_t memoryBoundFor(std::size_t fileSize) { return 64 * fileSize + 256 * 1024; }

  template <RecordClass R>
  static NrbfResult<R> read(std::span<const std::uint8_t> bytes) {
    NrbfResult<R> result;
    try {
      nrbf::SchemaSet schemas;
      nrbf::addSchemas<R>(schemas);
      nrbf::NrbfDocument document = nrbf::NrbfDocument::parse(bytes, schemas);
      NrbfReader reader(document, budgetFor(bytes.size()));
      R record{};
      reader.bindRecord(document.rootId(), record, "the root");
      result.record = std::move(record);
    } catch (const NrbfError& error) {
      result.error = error.what();
    } catch (const std::bad_alloc&) {
      result.error = "there is not enough memory to read it";
    } catch (const std::length_error&) {
      result.error = "there is not enough memory to read it";
    }
    return result;
  }

 private:
  NrbfReader(const nrbf::NrbfDocument& document, std::int64_t budget) : document_(document), budget_(budget) {}

  static constexpr std::int64_t budgetPerFileByte = 16;
  static constexpr std::int64_t budgetBase = 64 * 1024;
  static std::int64_t budgetFor(std::size_t fileSize) {
    return budgetPerFileByte * static_cast<std::int64_t>(fileSize) + budgetBase;
  }

  // ---- failures ----

  [[noreturn]] static void fail(const std::string& where, const std::string& what) { throw NrbfError(where + ": " + what); }

  static std::string describe(const nrbf::Object& object, std::int32_t id) {
    std::string text = "object " + std::to_string(id);
    if (object.kind == nrbf::Object::Kind::Class) text += " (" + object.schema->name + ")";
    return text + " at byte " + std::to_string(object.offset);
  }

  const nrbf::Object& objectFor(std::int32_t id, const std::string& where) {
    const nrbf::Object* object = document_.find(id);
    if (!object) fail(where, "refers to object " + std::to_string(id) + ", which the file does not hold");
    return *object;
  }

  // Takes `bytes` of the record being built from the budget, before they are allocated.
  void charge(std::int64_t bytes, const std::string& where) {
    budget_ -= bytes;
    if (budget_ < 0) {
      fail(where, "refers to its objects and text so often that they take more than a file of this size can hold unshared");
    }
  }

  // ---- records ----

  template <RecordClass R>
  void bindRecord(std::int32_t id, R& out, const std::string& where) {
    const nrbf::Object& object = objectFor(id, where);
    const std::string& expected = nrbf::recordSchema<R>().name;
    if (object.kind != nrbf::Object::Kind::Class || object.schema->name != expected) {
      fail(where, describe(object, id) + " is not a \"" + expected + "\"");
    }
    for (std::int32_t open : open_) {
      if (open == id) fail(where, describe(object, id) + " contains itself");
    }
    charge(static_cast<std::int64_t>(sizeof(R)), where);
    open_.push_back(id);
    MemberReader members{*this, object, describe(object, id), 0};
    RecordTraits<R>::describe(members, out);
    open_.pop_back();
  }

  struct MemberReader {
    NrbfReader& reader;
    const nrbf::Object& object;
    std::string owner;
    std::size_t index;
    template <class T>
    void operator()(std::string_view name, T& field) {
      std::string where = owner + ", member \"" + std::string(name) + "\"";
      reader.bindMember(object.members[index++], field, where);
    }
  };

  static void expectKind(const nrbf::Value& value, nrbf::Value::Kind kind, const std::string& where) {
    if (value.kind != kind) fail(where, "holds a value of the wrong kind");
  }

  void bindMember(const nrbf::Value& value, bool& field, const std::string& where) {
    expectKind(value, nrbf::Value::Kind::Boolean, where);
    field = value.i != 0;
  }
  void bindMember(const nrbf::Value& value, std::int32_t& field, const std::string& where) {
    expectKind(value, nrbf::Value::Kind::Int32, where);
    field = value.i;
  }
  void bindMember(const nrbf::Value& value, std::uint32_t& field, const std::string& where) {
    expectKind(value, nrbf::Value::Kind::UInt32, where);
    field = value.u;
  }
  void bindMember(const nrbf::Value& value, float& field, const std::string& where) {
    expectKind(value, nrbf::Value::Kind::Single, where);
    field = value.f;
  }

  // A null string reads as the empty text.
  void bindMember(const nrbf::Value& value, std::string& field, const std::string& where) {
    if (value.kind == nrbf::Value::Kind::Null) {
      field.clear();
      return;
    }
    expectKind(value, nrbf::Value::Kind::Reference, where);
    const nrbf::Object& object = objectFor(value.i, where);
    if (object.kind != nrbf::Object::Kind::String) fail(where, describe(object, value.i) + " is not a string");
    charge(static_cast<std::int64_t>(object.text.size()), where);
    field = object.text;
  }

  template <RecordClass R>
  void bindMember(const nrbf::Value& value, R& field, const std::string& where) {
    if (value.kind == nrbf::Value::Kind::Null) fail(where, "is null, but a \"" + nrbf::recordSchema<R>().name + "\" is required");
    expectKind(value, nrbf::Value::Kind::Reference, where);
    bindRecord(value.i, field, where);
  }

  template <nrbf::NullableRecordField T>
  void bindMember(const nrbf::Value& value, T& field, const std::string& where) {
    using R = typename nrbf::NullableRecord<T>::Record;
    if (value.kind == nrbf::Value::Kind::Null) {
      field = T{};
      return;
    }
    expectKind(value, nrbf::Value::Kind::Reference, where);
    R record{};
    bindRecord(value.i, record, where);
    if constexpr (std::same_as<T, std::optional<R>>) {
      field = std::move(record);
    } else {
      field = T(new R(std::move(record)));
    }
  }

  template <class E>
  void bindMember(const nrbf::Value& value, RecordList<E>& field, const std::string& where) {
    StoredList<E> stored = bindList<E>(value, where);
    field = RecordList<E>::restored(std::move(stored.items), stored.capacity, stored.version);
  }

  template <class E>
  void bindMember(const nrbf::Value& value, std::vector<E>& field, const std::string& where) {
    field = std::move(bindList<E>(value, where).items);
  }

  // ---- lists ----

  template <class E>
  struct StoredList {
    std::vector<E> items;
    std::int32_t capacity = 0;
    std::int32_t version = 0;
  };

  // A null list reads as a never-added one.
  template <class E>
  StoredList<E> bindList(const nrbf::Value& value, const std::string& where) {
    StoredList<E> list;
    if (value.kind == nrbf::Value::Kind::Null) return list;
    expectKind(value, nrbf::Value::Kind::Reference, where);
    const nrbf::Object& object = objectFor(value.i, where);
    const std::string& expected = nrbf::listTypeName<E>();
    if (object.kind != nrbf::Object::Kind::Class || object.schema->name != expected) {
      fail(where, describe(object, value.i) + " is not a \"" + expected + "\"");
    }
    std::string owner = describe(object, value.i);
    const nrbf::Value& items = object.members[0];
    std::int32_t size = object.members[1].i;
    list.version = object.members[2].i;
    if (size < 0) fail(owner, "negative size " + std::to_string(size));
    if (items.kind == nrbf::Value::Kind::Null) {
      if (size != 0) fail(owner, "size " + std::to_string(size) + " without a storage array");
      return list;
    }
    const nrbf::Object& array = objectFor(items.i, owner + ", member \"_items\"");
    std::string arrayName = describe(array, items.i);
    if (!isStorageArrayOf<E>(array)) {
      fail(owner, arrayName + " is not the storage array this list needs");
    }
    if (size > array.length) {
      fail(owner, "size " + std::to_string(size) + " is beyond its storage array's length " + std::to_string(array.length));
    }
    charge(static_cast<std::int64_t>(size) * static_cast<std::int64_t>(sizeof(E)), owner);
    list.capacity = array.length;
    list.items.resize(static_cast<std::size_t>(size));
    if constexpr (std::same_as<E, std::int32_t>) {
      std::copy(array.ints.begin(), array.ints.begin() + size, list.items.begin());
    } else if constexpr (std::same_as<E, std::string>) {
      for (const auto& [index, element] : array.elements) {
        if (index >= size) break;
        bindMember(element, list.items[static_cast<std::size_t>(index)], arrayName + ", element " + std::to_string(index));
      }
    } else {
      std::int32_t expectedIndex = 0;
      for (const auto& [index, element] : array.elements) {
        if (index >= size) break;
        std::string elementWhere = arrayName + ", element " + std::to_string(index);
        if (index != expectedIndex) fail(arrayName + ", element " + std::to_string(expectedIndex), "is null");
        bindRecord(element.i, list.items[static_cast<std::size_t>(index)], elementWhere);
        ++expectedIndex;
      }
      if (expectedIndex != size) fail(arrayName + ", element " + std::to_string(expectedIndex), "is null");
    }
    return list;
  }

  template <class E>
  static bool isStorageArrayOf(const nrbf::Object& array) {
    if constexpr (std::same_as<E, std::int32_t>) {
      return array.kind == nrbf::Object::Kind::IntArray;
    } else if constexpr (std::same_as<E, std::string>) {
      return array.kind == nrbf::Object::Kind::StringArray;
    } else {
      return array.kind == nrbf::Object::Kind::RecordArray && array.elementClass == nrbf::recordSchema<E>().name;
    }
  }

  const nrbf::NrbfDocument& document_;
  std::int64_t budget_;
  std::vector<std::int32_t> open_;  // records being built, to refuse cycles
};

}  // namespace hotfix
