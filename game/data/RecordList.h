#pragma once
// The list type of the record classes. Besides its elements it keeps the two
// numbers a record file stores with every list: the capacity of its storage
// array (0 until the first addition, then 4, doubling whenever an addition
// finds it full) and a change counter that every addition raises. Both survive
// a write and a read, so a file read back and written again is unchanged.
//
// Elements are only ever added: the records grow, they are never edited in place
// through this type (operator[] gives write access for the readers and tests).
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace hotfix {

template <class T>
class RecordList {
 public:
  using value_type = T;

  RecordList() = default;

  // A list as it was stored: `capacity` is raised to the size when smaller.
  static RecordList restored(std::vector<T> items, std::int32_t capacity, std::int32_t version) {
    RecordList list;
    list.items_ = std::move(items);
    list.capacity_ = capacity < static_cast<std::int32_t>(list.items_.size())
                         ? static_cast<std::int32_t>(list.items_.size())
                         : capacity;
    list.version_ = version;
    return list;
  }

  void add(T value) {
    if (static_cast<std::int32_t>(items_.size()) == capacity_) capacity_ = grownCapacity(capacity_);
    items_.push_back(std::move(value));
    // The counter wraps like the stored 32-bit field instead of overflowing.
    version_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(version_) + 1u);
  }

  bool contains(const T& value) const {
    for (const T& item : items_) {
      if (item == value) return true;
    }
    return false;
  }

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& operator[](std::size_t i) const { return items_[i]; }
  T& operator[](std::size_t i) { return items_[i]; }
  const T& back() const { return items_.back(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  const std::vector<T>& items() const { return items_; }

  // Length of the storage array a file records for this list.
  std::int32_t capacity() const { return capacity_; }
  // Number of additions since the list was made (as stored).
  std::int32_t version() const { return version_; }

  bool operator==(const RecordList&) const = default;

  // The capacity after an addition to a full list of capacity `capacity`.
  static std::int32_t grownCapacity(std::int32_t capacity) {
    if (capacity == 0) return 4;
    if (capacity > std::numeric_limits<std::int32_t>::max() / 2) return std::numeric_limits<std::int32_t>::max();
    return capacity * 2;
  }

 private:
  std::vector<T> items_;
  std::int32_t capacity_ = 0;
  std::int32_t version_ = 0;
};

}  // namespace hotfix
