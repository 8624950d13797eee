/*
 * Numbers objects, queues their writing and emits the bytes of each record kind for the templates
 * in the header. The root is numbered first, then the stream header is written, the queue drained
 * and the end marker appended. Each queued write may look up and queue further objects, so the
 * queue empties only when the whole graph is out. Records append straight to one buffer and are
 * never patched, so whatever a record needs ahead of it, such as the library, must go out before
 * its first byte.
 */
#include "game/data/NrbfWriter.h"

#include <bit>
#include <cstring>

namespace hotfix {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// The type name is part of the key because an object and its first member can share an address.
// The raw address bytes have a fixed length, so text appended after them cannot blur two keys.
std::string NrbfWriter::objectKey(std::string_view typeName, const void* address) {
  std::string key(typeName);
  key += '@';
  char bytes[sizeof(address)];
  std::memcpy(bytes, &address, sizeof(address));
  key.append(bytes, sizeof(bytes));
  return key;
}

NrbfWriter::Lookup NrbfWriter::lookup(const std::string& key) {
  // A repeat of the last key uses up no number. The empty check covers the first call, when no
  // previous id exists.
  if (!previousKey_.empty() && key == previousKey_) return {previousId_, false};
  auto [entry, isNew] = ids_.try_emplace(key, nextId_);
  // Advances even when the key was known: looking up A, B, A, C gives 1, 2, 1, 4.
  ++nextId_;
  previousKey_ = key;
  previousId_ = entry->second;
  return {entry->second, isNew};
}

void NrbfWriter::enqueue(std::int32_t id, std::function<void(std::int32_t)> write) {
  queue_.emplace_back(id, std::move(write));
}

void NrbfWriter::drain() {
  while (!queue_.empty()) {
    // Moved out before the pop destroys the entry; the write may then append to the queue freely.
    auto [id, write] = std::move(queue_.front());
    queue_.pop_front();
    write(id);
  }
}

void NrbfWriter::writeHeader(std::int32_t rootId) {
  u8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
  i32(rootId);
  i32(-1);  // header id
  i32(1);   // major version
  i32(0);   // minor version
}

void NrbfWriter::writeMessageEnd() { u8(static_cast<std::uint8_t>(RecordType::MessageEnd)); }

void NrbfWriter::ensureLibrary() {
  // Ids start at 1, so 0 means the library is not yet written.
  if (libraryId_ != 0) return;
  libraryId_ = lookup("library " + std::string(nrbf::libraryName)).id;
  u8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
  i32(libraryId_);
  text(nrbf::libraryName);
}

void NrbfWriter::beginClass(const nrbf::ClassSchema& schema, std::int32_t id) {
  if (!schema.isSystem) ensureLibrary();
  auto first = classIds_.find(schema.name);
  if (first != classIds_.end()) {
    u8(static_cast<std::uint8_t>(RecordType::ClassWithId));
    i32(id);
    i32(first->second);
    return;
  }
  classIds_.emplace(schema.name, id);
  // A system class can still have a member whose type names the library. Its record must come out
  // here, before this class record's first byte, or it would land inside it.
  for (const nrbf::MemberType& type : schema.memberTypes) {
    if (type.binary == BinaryType::Class) ensureLibrary();
  }
  u8(static_cast<std::uint8_t>(schema.isSystem ? RecordType::SystemClassWithMembersAndTypes
                                               : RecordType::ClassWithMembersAndTypes));
  i32(id);
  text(schema.name);
  i32(static_cast<std::int32_t>(schema.memberNames.size()));
  for (const std::string& name : schema.memberNames) text(name);
  for (const nrbf::MemberType& type : schema.memberTypes) u8(static_cast<std::uint8_t>(type.binary));
  // Extra type details follow all the type bytes, in member order; kinds in the default case have
  // none.
  for (const nrbf::MemberType& type : schema.memberTypes) {
    switch (type.binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        u8(static_cast<std::uint8_t>(type.primitive));
        break;
      case BinaryType::SystemClass:
        text(type.className);
        break;
      case BinaryType::Class:
        text(type.className);
        i32(libraryId_);
        break;
      default:
        break;
    }
  }
  if (!schema.isSystem) i32(libraryId_);
}

void NrbfWriter::beginPrimitiveArray(std::int32_t id, std::int32_t length) {
  u8(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
  i32(id);
  i32(length);
  u8(static_cast<std::uint8_t>(PrimitiveType::Int32));
}

void NrbfWriter::beginStringArray(std::int32_t id, std::int32_t length) {
  u8(static_cast<std::uint8_t>(RecordType::ArraySingleString));
  i32(id);
  i32(length);
}

void NrbfWriter::beginRecordArray(std::int32_t id, std::int32_t length, std::string_view elementClass) {
  ensureLibrary();
  u8(static_cast<std::uint8_t>(RecordType::BinaryArray));
  i32(id);
  u8(nrbf::binaryArraySingle);
  i32(1);  // rank
  i32(length);
  u8(static_cast<std::uint8_t>(BinaryType::Class));
  text(elementClass);
  i32(libraryId_);
}

void NrbfWriter::writeString(const std::string& value, const std::string& scope) {
  // Within one scope, a text seen before becomes a reference; the same text under another scope is
  // a new object.
  Lookup found = lookup(scope + value);
  if (!found.isNew) {
    writeMemberReference(found.id);
    return;
  }
  u8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
  i32(found.id);
  text(value);
}

void NrbfWriter::writeMemberReference(std::int32_t id) {
  u8(static_cast<std::uint8_t>(RecordType::MemberReference));
  i32(id);
}

void NrbfWriter::writeNull() { u8(static_cast<std::uint8_t>(RecordType::ObjectNull)); }

void NrbfWriter::writeNullRun(std::int32_t count) {
  // A storage array with no unused slots ends up here with 0 and needs no record.
  if (count <= 0) return;
  if (count == 1) {
    writeNull();
  } else if (count < 256) {
    u8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
    u8(static_cast<std::uint8_t>(count));
  } else {
    u8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
    i32(count);
  }
}

void NrbfWriter::u32(std::uint32_t value) {
  // Low byte first: 0x01020304 is stored as 04 03 02 01.
  for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<std::uint8_t>(value >> shift));
}

void NrbfWriter::f32(float value) { u32(std::bit_cast<std::uint32_t>(value)); }

// The length is the UTF-8 byte count in 7-bit groups, low group first, the top
// bit of each byte saying that another group follows.
void NrbfWriter::text(std::string_view value) {
  std::uint32_t length = static_cast<std::uint32_t>(value.size());
  // For 300, the first byte is 0xAC (low seven bits 0x2C plus the top bit), then 300 >> 7 leaves
  // 0x02. Lengths below 128, including 0, take one byte.
  while (length >= 0x80) {
    out_.push_back(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  out_.push_back(static_cast<std::uint8_t>(length));
  out_.insert(out_.end(), value.begin(), value.end());
}

}  // namespace hotfix
