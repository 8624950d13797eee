// The replacement operators new and delete behind AllocationMeter. While no
// meter lives they only forward to malloc and free.
#include "tests/game/data/AllocationMeter.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

std::atomic<bool> metering{false};
// Goes below zero when blocks allocated before the meter started are freed while it runs.
std::atomic<std::int64_t> held{0};
std::atomic<std::int64_t> peak{0};
std::atomic<std::int64_t> limit{std::numeric_limits<std::int64_t>::max()};

void* allocate(std::size_t size) {
  // malloc(0) may return null, which would be taken for a failure below, while operator new must
  // return a real pointer.
  if (size == 0) size = 1;
  // Read once, so that the limit check and the count agree for this block even if metering changes
  // in between.
  bool counted = metering.load(std::memory_order_relaxed);
  if (counted && held.load() + static_cast<std::int64_t>(size) > limit.load()) throw std::bad_alloc();
  void* block = std::malloc(size);
  if (!block) throw std::bad_alloc();
  if (counted) {
    // fetch_add returns the value before the addition, so the block's size is added again to get
    // the new total.
    std::int64_t now = held.fetch_add(static_cast<std::int64_t>(malloc_usable_size(block))) +
                       static_cast<std::int64_t>(malloc_usable_size(block));
    std::int64_t highest = peak.load();
    // A failed exchange reloads highest, so the loop ends once this total is stored or another
    // thread has stored one at least as high.
    while (now > highest && !peak.compare_exchange_weak(highest, now)) {
    }
  }
  return block;
}

void release(void* block) noexcept {
  if (!block) return;
  // Takes off the same usable size that was added, since a delete may not be told the size.
  if (metering.load(std::memory_order_relaxed)) held.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)));
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release(block); }

namespace hotfix::testing {

AllocationMeter::AllocationMeter() {
  reset();
  metering = true;
}

AllocationMeter::~AllocationMeter() {
  metering = false;
  // Lifts the limit so that it does not carry over to the next meter.
  limit = std::numeric_limits<std::int64_t>::max();
}

std::size_t AllocationMeter::peakBytes() const { return static_cast<std::size_t>(std::max<std::int64_t>(peak.load(), 0)); }

// Leaves the limit as it is, because that is an absolute figure.
void AllocationMeter::reset() {
  held = 0;
  peak = 0;
}

// With 300 bytes held, failBeyond(1000) sets the limit to 1300.
void AllocationMeter::failBeyond(std::size_t bytes) { limit = held.load() + static_cast<std::int64_t>(bytes); }

}  // namespace hotfix::testing
