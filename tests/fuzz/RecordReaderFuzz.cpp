// Feeds arbitrary bytes to the record file reader as each kind of record file.
// The reader must refuse or accept without crashing, hanging or allocating past
// the run's limits; whatever it accepts must survive a write and a second read
// unchanged (written again, it gives the same bytes).
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/data/NrbfReader.h"
#include "game/data/NrbfWriter.h"
#include "tests/fuzz/FuzzRecords.h"

namespace {

template <class R>
void readAs(std::span<const std::uint8_t> bytes) {
  hotfix::NrbfResult<R> first = hotfix::NrbfReader::read<R>(bytes);
  if (!first) return;
  std::vector<std::uint8_t> written = hotfix::NrbfWriter::write(*first.record);
  hotfix::NrbfResult<R> second = hotfix::NrbfReader::read<R>(written);
  if (!second || hotfix::NrbfWriter::write(*second.record) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  readAs<hotfix::GArchiveConfig>(bytes);
  readAs<hotfix::GArchiveBag>(bytes);
  readAs<hotfix::Game_Tili>(bytes);
  readAs<hotfix::Game_AD>(bytes);
  readAs<smap::SArchiveMapData>(bytes);
  return 0;
}
