#pragma once
// The fill check's memory: by covered set (a fixed number of 64-bit words), how many
// complete tilings lie below a fully searched node. Open addressing; slots are stamped with
// the current run, so a new run starts empty without clearing, and the table keeps its
// size between runs. When full it starts over, which only costs time.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace smap {

class TileCoverMemo {
 public:
  // Empties the table for keys of `words` words.
  void begin(int words) {
    if (static_cast<size_t>(words) != words_) {
      words_ = static_cast<size_t>(words);
      capacity_ = 0;
    }
    if (capacity_ == 0) {
      allocate(kMinSlots);
    } else {
      nextRun();
    }
  }

  const std::uint64_t* find(const std::uint64_t* key) const {
    for (size_t slot = hash(key) & (capacity_ - 1);; slot = (slot + 1) & (capacity_ - 1)) {
      if (stamps_[slot] != run_) return nullptr;
      if (std::equal(key, key + words_, &keys_[slot * words_])) return &values_[slot];
    }
  }

  void insert(const std::uint64_t* key, std::uint64_t value) {
    if ((size_ + 1) * 2 > capacity_) {
      if (capacity_ >= maxSlots()) {
        nextRun();
      } else {
        grow();
      }
    }
    place(key, value);
  }

 private:
  static constexpr size_t kMinSlots = 64;
  static constexpr size_t kMaxBytes = size_t{64} << 20;

  // The table stays below kMaxBytes whatever the key width.
  size_t maxSlots() const {
    const size_t perSlot = words_ * sizeof(std::uint64_t) + sizeof(std::uint64_t) + sizeof(std::uint32_t);
    size_t slots = kMinSlots;
    while (slots * 2 * perSlot <= kMaxBytes) slots *= 2;
    return slots;
  }

  size_t hash(const std::uint64_t* key) const {
    std::uint64_t h = 0x243F6A8885A308D3ull;
    for (size_t i = 0; i < words_; ++i) {
      h ^= key[i];
      h *= 0x9E3779B97F4A7C15ull;
      h ^= h >> 31;
    }
    return static_cast<size_t>(h);
  }

  void place(const std::uint64_t* key, std::uint64_t value) {
    size_t slot = hash(key) & (capacity_ - 1);
    while (stamps_[slot] == run_) {
      if (std::equal(key, key + words_, &keys_[slot * words_])) {
        values_[slot] = value;
        return;
      }
      slot = (slot + 1) & (capacity_ - 1);
    }
    stamps_[slot] = run_;
    std::copy(key, key + words_, &keys_[slot * words_]);
    values_[slot] = value;
    ++size_;
  }

  void nextRun() {
    size_ = 0;
    if (++run_ == 0) {  // the stamps wrapped: clear them once
      std::fill(stamps_.begin(), stamps_.end(), 0);
      run_ = 1;
    }
  }

  void allocate(size_t capacity) {
    capacity_ = capacity;
    size_ = 0;
    run_ = 1;
    keys_.assign(capacity_ * words_, 0);
    values_.assign(capacity_, 0);
    stamps_.assign(capacity_, 0);
  }

  void grow() {
    std::vector<std::uint64_t> keys = std::move(keys_);
    std::vector<std::uint64_t> values = std::move(values_);
    std::vector<std::uint32_t> stamps = std::move(stamps_);
    const std::uint32_t live = run_;
    const size_t old = capacity_;
    allocate(capacity_ * 2);
    for (size_t s = 0; s < old; ++s) {
      if (stamps[s] == live) place(&keys[s * words_], values[s]);
    }
  }

  size_t words_ = 0;
  size_t capacity_ = 0;
  size_t size_ = 0;
  std::uint32_t run_ = 1;
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint64_t> values_;
  std::vector<std::uint32_t> stamps_;
};

}  // namespace smap
