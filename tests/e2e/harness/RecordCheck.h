#pragma once
// RecordCheck: every file of a data directory read with the game's record reader (without
// setting anything aside), each record checked on its own, and the records checked against
// each other.
//
// `faults` are records that do not read back, records that contradict themselves, files set
// aside as damaged and files the game never writes. `mismatches` are records that read back
// but disagree with each other on which levels are finished, in either direction: a level
// whose record holds every region but that "saved", "bagdatas" or "gameaddata" (the opening of
// the next level) does not list, or a level they list whose record does not hold every region.
// The game writes them one after the other, so a process stopped between two writes may leave
// one, which the next start mends. A level being replayed (`replaying`) stays finished while
// its record starts again from nothing.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/data/GArchiveBag.h"
#include "game/data/GArchiveConfig.h"
#include "game/data/Game_AD.h"
#include "game/data/Game_Tili.h"
#include "puzzle/SArchiveMapData.h"

namespace e2e {

struct RecordSet {
  std::optional<hotfix::GArchiveConfig> saved;
  std::optional<hotfix::GArchiveBag> bagdatas;
  std::optional<hotfix::Game_Tili> tili;
  std::optional<hotfix::Game_AD> ad;
  std::map<std::string, smap::SArchiveMapData> levels;  // by level name
  std::vector<std::string> leftovers;                   // temporary files of unfinished writes
  std::vector<std::string> faults;
  std::vector<std::string> mismatches;

  bool sound() const { return faults.empty(); }
  bool consistent() const { return faults.empty() && mismatches.empty(); }
  // Every fault and mismatch, one a line.
  std::string report() const;
  // The regions completed in a level (empty when it has no record).
  std::vector<int> completed(const std::string& level) const;
  bool levelFinished(const std::string& level) const;
};

RecordSet readRecords(const std::filesystem::path& dataDir, const std::set<std::string>& replaying = {});

}  // namespace e2e
