#pragma once
// Writes one record (an object graph rooted at a record class) as a record file
// image in the binary record layout: stream header, library, then the objects
// breadth first from the root, then MessageEnd.
//
// Object ids follow the standard writer's numbering, so our files match its
// files byte for byte: one counter hands out ids; every lookup of an object
// (new or already numbered) advances it, except a lookup of the very object
// looked up just before. Identity: every record and list is its own object;
// every string field and every list of strings holds its own string objects,
// so equal texts in two fields are written twice, as the game's two separate
// strings are; only members that a record class declares as sharing strings
// (RecordTraits::sharedStrings) hold one string object per distinct text,
// written in place the first time and referenced after. All never-added lists
// of one element type share one empty storage array.
//
// The writer never fails: every value of the record types has a stored form.
// It does not touch files (the record store does).
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ClassSchema.h"

namespace hotfix {

class NrbfWriter {
 public:
  template <RecordClass R>
  static std::vector<std::uint8_t> write(const R& root) {
    NrbfWriter writer;
    std::int32_t rootId = writer.lookup(objectKey(nrbf::recordSchema<R>().name, &root)).id;
    writer.writeHeader(rootId);
    writer.enqueue(rootId, [&writer, &root](std::int32_t id) { writer.writeRecord(root, id); });
    writer.drain();
    writer.writeMessageEnd();
    return std::move(writer.out_);
  }

 private:
  struct Lookup {
    std::int32_t id;
    bool isNew;
  };

  // A list seen through its stored numbers, whatever its C++ type.
  template <class E>
  struct ListView {
    const std::vector<E>* items;
    std::int32_t capacity;
    std::int32_t version;
    const void* identity;
    std::string stringScope;  // which string objects its elements are (lists of string)
  };

  // ---- the object graph (templates) ----

  template <RecordClass R>
  void writeRecord(const R& record, std::int32_t id) {
    beginClass(nrbf::recordSchema<R>(), id);
    MemberWriter<R> members{*this, record};
    RecordTraits<R>::describe(members, record);
  }

  template <RecordClass R>
  struct MemberWriter {
    NrbfWriter& writer;
    const R& record;
    template <class T>
    void operator()(std::string_view name, const T& field) {
      if constexpr (std::same_as<T, std::string> || nrbf::ListField<T>) {
        writer.writeMember(field, stringScope(record, name, &field));
      } else {
        writer.writeMember(field);
      }
    }
  };

  // The string objects of one member: the record's shared ones when the class
  // declares the member as sharing, else the member's own.
  template <RecordClass R>
  static std::string stringScope(const R& record, std::string_view member, const void* field) {
    if constexpr (requires { RecordTraits<R>::sharedStrings; }) {
      for (std::string_view shared : RecordTraits<R>::sharedStrings) {
        if (shared == member) return objectKey("shared strings", &record);
      }
    }
    return objectKey("strings", field);
  }

  void writeMember(bool value) { u8(value ? 1 : 0); }
  void writeMember(std::int32_t value) { i32(value); }
  void writeMember(std::uint32_t value) { u32(value); }
  void writeMember(float value) { f32(value); }
  void writeMember(const std::string& value, const std::string& scope) { writeString(value, scope); }

  template <RecordClass R>
  void writeMember(const R& record) {
    writeReference(record);
  }

  template <nrbf::NullableRecordField T>
  void writeMember(const T& field) {
    if (field) {
      writeReference(*field);
    } else {
      writeNull();
    }
  }

  template <class E>
  void writeMember(const RecordList<E>& list, const std::string& scope) {
    writeListReference(ListView<E>{&list.items(), list.capacity(), list.version(), &list, scope});
  }

  // A plain vector stores the numbers a list would have after adding its
  // elements one by one to an empty list.
  template <class E>
  void writeMember(const std::vector<E>& items, const std::string& scope) {
    std::int32_t capacity = 0;
    while (static_cast<std::size_t>(capacity) < items.size()) capacity = RecordList<E>::grownCapacity(capacity);
    writeListReference(ListView<E>{&items, capacity, static_cast<std::int32_t>(items.size()), &items, scope});
  }

  template <RecordClass R>
  void writeReference(const R& record) {
    Lookup found = lookup(objectKey(nrbf::recordSchema<R>().name, &record));
    if (found.isNew) enqueue(found.id, [this, &record](std::int32_t id) { writeRecord(record, id); });
    writeMemberReference(found.id);
  }

  template <class E>
  void writeListReference(ListView<E> list) {
    Lookup found = lookup(objectKey(nrbf::listTypeName<E>(), list.identity));
    if (found.isNew) enqueue(found.id, [this, list](std::int32_t id) { writeList(list, id); });
    writeMemberReference(found.id);
  }

  template <class E>
  void writeList(ListView<E> list, std::int32_t id) {
    beginClass(nrbf::listSchema<E>(), id);
    // A never-added list has the element type's one shared empty array.
    std::string arrayKey = list.capacity == 0 ? "empty " + nrbf::listTypeName<E>()
                                              : objectKey(nrbf::listTypeName<E>() + "[]", list.identity);
    Lookup array = lookup(arrayKey);
    if (array.isNew) enqueue(array.id, [this, list](std::int32_t arrayId) { writeStorageArray(list, arrayId); });
    writeMemberReference(array.id);
    i32(static_cast<std::int32_t>(list.items->size()));
    i32(list.version);
  }

  template <class E>
  void writeStorageArray(ListView<E> list, std::int32_t id) {
    const std::vector<E>& items = *list.items;
    std::int32_t unused = list.capacity - static_cast<std::int32_t>(items.size());
    if constexpr (std::same_as<E, std::int32_t>) {
      beginPrimitiveArray(id, list.capacity);
      for (std::int32_t value : items) i32(value);
      for (std::int32_t i = 0; i < unused; ++i) i32(0);
    } else if constexpr (std::same_as<E, std::string>) {
      beginStringArray(id, list.capacity);
      for (const std::string& value : items) writeString(value, list.stringScope);
      writeNullRun(unused);
    } else {
      beginRecordArray(id, list.capacity, RecordTraits<E>::className);
      for (const E& record : items) writeReference(record);
      writeNullRun(unused);
    }
  }

  // ---- ids and the queue ----

  static std::string objectKey(std::string_view typeName, const void* address);
  Lookup lookup(const std::string& key);
  void enqueue(std::int32_t id, std::function<void(std::int32_t)> write);
  void drain();

  // ---- records ----

  void writeHeader(std::int32_t rootId);
  void writeMessageEnd();
  void ensureLibrary();
  // The class record of an object: its full description the first time the
  // class appears in the file, afterwards a ClassWithId pointing at that first object.
  void beginClass(const nrbf::ClassSchema& schema, std::int32_t id);
  void beginPrimitiveArray(std::int32_t id, std::int32_t length);
  void beginStringArray(std::int32_t id, std::int32_t length);
  void beginRecordArray(std::int32_t id, std::int32_t length, std::string_view elementClass);
  // `scope` names the string objects the value is one of (see stringScope).
  void writeString(const std::string& value, const std::string& scope);
  void writeMemberReference(std::int32_t id);
  void writeNull();
  void writeNullRun(std::int32_t count);

  // ---- bytes ----

  void u8(std::uint8_t value) { out_.push_back(value); }
  void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
  void u32(std::uint32_t value);
  void f32(float value);
  void text(std::string_view value);  // length-prefixed UTF-8

  std::vector<std::uint8_t> out_;
  std::int32_t nextId_ = 1;
  std::string previousKey_;
  std::int32_t previousId_ = 0;
  std::map<std::string, std::int32_t> ids_;
  std::map<std::string, std::int32_t, std::less<>> classIds_;  // class name -> first object of it
  std::int32_t libraryId_ = 0;
  std::deque<std::pair<std::int32_t, std::function<void(std::int32_t)>>> queue_;
};

}  // namespace hotfix
