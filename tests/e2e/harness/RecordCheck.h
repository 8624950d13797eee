#pragma once
// RecordCheck: every file of a data directory read with the game's record reader (without
// setting anything aside), each record checked on its own, and the records checked against
// each other.
//
// `faults` are records that do not read back, records that contradict themselves, files set
// aside as damaged and files the game never writes. `mismatches` are records that read back
// but disagree with each other (a completed level missing from the settings, say); the game
// writes them one after the other, so a process killed between two writes may leave one.
#include <filesystem>
#include <map>
#include <optional>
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

RecordSet readRecords(const std::filesystem::path& dataDir);

}  // namespace e2e
