#pragma once
// Which levels are finished, kept in agreement across the record files. A level is finished
// when its own record holds every region; three other records say so as well: the completed
// list of "saved" (with the showcase), its pack's entry in "bagdatas" and the opening of the
// next level in "gameaddata".
//
// Writing: the level's record first, then "saved", "bagdatas" and "gameaddata", each only
// once the one before it is written. A stop between two writes, or a failed write, therefore
// leaves no record saying more than the ones before it; and the records in memory keep to what
// was written (see GArchive).
//
// Reading mends what a stop or a failed write left: a level that one record says is finished
// (its own record holding every region, or "saved" or "bagdatas" listing it) is made finished
// in all of them, with one log line. At start-up this covers every level of the packs, so a
// "saved" or "bagdatas" set aside as damaged is rebuilt from the others; the level list mends
// the levels it shows.
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/BagConfigVO.h"
#include "puzzle/SArchiveMapData.h"

namespace hotfix {

// One level and where it stands: its pack, its number in it and the level after it.
struct LevelPlace {
  std::string name;  // "lv<pack id>_<number>"
  std::int32_t bagid = 0;
  std::int32_t bagcount = 0;
  std::int32_t id = 0;
  std::string next;  // the next level's name, which finishing this one opens

  static LevelPlace of(const BagConfigNodeVO& pack, std::int32_t id);
};

class FinishedLevels {
 public:
  // After a finished region: writes the level's record and, when it holds every region, records
  // the level finished in the other three. False when a write failed; the writes after it are
  // then not made.
  static bool saveRegion(const smap::SArchiveMapData& record, const LevelPlace& level);

  // Records the levels finished wherever that is missing; one log line names the levels and
  // what was missing. False when a write failed.
  static bool mend(const std::vector<LevelPlace>& finished);

  // The level list's check of one level it shows, with the record it read (null: none).
  static void mendShown(const smap::SArchiveMapData* record, const LevelPlace& level);

  // At start-up, once the records are read: every level of the packs that any record says is
  // finished is made finished in all of them.
  static void mendAll(const BagConfigVO& packs);

 private:
  // True when some record other than the level's own lists the level as finished.
  static bool listed(const LevelPlace& level);
  // What of the finishing the records lack, as a text for the log; empty when nothing.
  static std::string missing(const LevelPlace& level);
  static bool record(const std::vector<LevelPlace>& finished);
};

}  // namespace hotfix
