// Feeds arbitrary bytes to the record file reader as each kind of record file.
// The reader must refuse or accept without crashing, hanging or allocating past
// the run's limits; a read must stay within the memory bound the reader
// promises for a file of that size; whatever it accepts must survive a write
// and a second read unchanged (written again, it gives the same bytes).
#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "game/data/NrbfReader.h"
#include "game/data/NrbfWriter.h"
#include "tests/fuzz/FuzzRecords.h"

namespace {

// Heap bytes held, counted by the sanitizer's allocation hooks while `metering`.
std::atomic<bool> metering{false};
std::atomic<std::int64_t> held{0};
std::atomic<std::int64_t> peak{0};

void onAllocate(const volatile void*, std::size_t size) {
  if (!metering.load(std::memory_order_relaxed)) return;
  std::int64_t now = held.fetch_add(static_cast<std::int64_t>(size)) + static_cast<std::int64_t>(size);
  std::int64_t highest = peak.load();
  while (now > highest && !peak.compare_exchange_weak(highest, now)) {
  }
}

void onFree(const volatile void* block) {
  if (!metering.load(std::memory_order_relaxed) || !block) return;
  held.fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(const_cast<const void*>(block))));
}

template <class R>
hotfix::NrbfResult<R> meteredRead(std::span<const std::uint8_t> bytes) {
  held = 0;
  peak = 0;
  metering = true;
  hotfix::NrbfResult<R> result = hotfix::NrbfReader::read<R>(bytes);
  metering = false;
  if (static_cast<std::size_t>(peak.load()) > hotfix::NrbfReader::memoryBoundFor(bytes.size())) {
    std::fprintf(stderr, "reading %zu bytes held %lld bytes at once, beyond the bound of %zu\n", bytes.size(),
                 static_cast<long long>(peak.load()), hotfix::NrbfReader::memoryBoundFor(bytes.size()));
    std::abort();
  }
  return result;
}

template <class R>
void readAs(std::span<const std::uint8_t> bytes) {
  hotfix::NrbfResult<R> first = meteredRead<R>(bytes);
  if (!first) return;
  std::vector<std::uint8_t> written = hotfix::NrbfWriter::write(*first.record);
  hotfix::NrbfResult<R> second = hotfix::NrbfReader::read<R>(written);
  if (!second || hotfix::NrbfWriter::write(*second.record) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  __sanitizer_install_malloc_and_free_hooks(onAllocate, onFree);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  readAs<hotfix::GArchiveConfig>(bytes);
  readAs<hotfix::GArchiveBag>(bytes);
  readAs<hotfix::Game_Tili>(bytes);
  readAs<hotfix::Game_AD>(bytes);
  readAs<smap::SArchiveMapData>(bytes);
  return 0;
}
