/*
 * Checks a data directory in two stages: each record on its own, then the records against each
 * other. readRecords picks a record type from the file name, readOne decodes it, and the check
 * functions append what they find to the shared fault list. crossCheck runs last, because it needs
 * every level loaded, and fills the separate mismatch list. A record that cannot be decoded stays
 * absent from the set, so one damaged file can cause mismatches in addition to its own fault.
 */
#include "tests/e2e/harness/RecordCheck.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "game/data/NrbfReader.h"
#include "game/data/SArchiveRecordTraits.h"
#include "tests/common/PuzzleAnswer.h"

namespace e2e {
namespace {

// A file that cannot be opened gives no bytes, so readOne reports it as empty too.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Adds a fault naming the file when it is empty or the reader rejects it. Callers run their
// content checks only when a record comes back.
template <class R>
std::optional<R> readOne(const std::filesystem::path& path, std::vector<std::string>& faults) {
  const std::vector<std::uint8_t> bytes = bytesOf(path);
  if (bytes.empty()) {
    faults.push_back(path.filename().string() + ": empty");
    return std::nullopt;
  }
  hotfix::NrbfResult<R> result = hotfix::NrbfReader::read<R>(bytes);
  if (!result) faults.push_back(path.filename().string() + ": " + result.error);
  return std::move(result.record);
}

// A set drops repeats, so the sizes differ when there are some: 3, 5, 3 leaves two values out of
// three.
template <class List>
bool unique(const List& list) {
  std::set<typename List::value_type> seen(list.begin(), list.end());
  return seen.size() == list.size();
}

void checkPuzzle(const std::string& name, const smap::SArchiveMap& map, const smap::SArchiveGameMap& puzzle,
                 std::vector<std::string>& faults) {
  // Region ids start at 1 and serve as an index into the map's groups after subtracting one. An id
  // outside 1 to the group count must stop here, before the lookup below.
  if (puzzle.id < 1 || puzzle.id > static_cast<int>(map.groups.size())) {
    faults.push_back(name + ": the puzzle names region " + std::to_string(puzzle.id) + ", which the map lacks");
    return;
  }
  const smap::SArchiveMapGroup& group = map.groups[puzzle.id - 1];
  if (puzzle.tiles.size() != group.tiles.size())
    faults.push_back(name + ": the puzzle of region " + std::to_string(puzzle.id) + " has " +
                     std::to_string(puzzle.tiles.size()) + " tiles, the region " + std::to_string(group.tiles.size()));
  for (const std::string& fault : testsupport::answerOf(puzzle).faults) faults.push_back(name + ": " + fault);
}

void checkLevel(const std::string& name, const smap::SArchiveMapData& level, std::vector<std::string>& faults) {
  // Every later check reads the map, so nothing more can be said about a level without one.
  if (!level.am) {
    faults.push_back(name + ": no region map");
    return;
  }
  const smap::SArchiveMap& map = *level.am;
  if (map.w <= 0 || map.h <= 0 || map.groups.empty()) faults.push_back(name + ": an empty region map");
  int all = 0;
  for (std::size_t i = 0; i < map.groups.size(); ++i) {
    // Ids must run 1, 2, 3 in list order, because completed regions and the puzzle are looked up
    // by position as id minus one.
    if (map.groups[i].id != static_cast<int>(i) + 1) faults.push_back(name + ": region ids out of order");
    all += static_cast<int>(map.groups[i].tiles.size());
  }
  // The stored totals are recomputed from the map. With regions of 12, 9 and 15 tiles allcount
  // must be 36, and with regions 1 and 3 completed finishcount must be 27.
  if (level.allcount != all) faults.push_back(name + ": allcount is not the tile count of the map");
  if (!unique(level.cglist)) faults.push_back(name + ": a region completed twice");
  int finished = 0;
  for (int id : level.cglist) {
    if (id < 1 || id > static_cast<int>(map.groups.size())) {
      faults.push_back(name + ": completed region " + std::to_string(id) + " is not in the map");
      // Skipping the id avoids reading outside the groups. Its tiles are not counted, so the
      // finishcount comparison below may report the same level again.
      continue;
    }
    finished += static_cast<int>(map.groups[id - 1].tiles.size());
  }
  if (level.finishcount != finished) faults.push_back(name + ": finishcount is not the tile count of the completed regions");
  // A level record without a puzzle is accepted.
  if (level.gamemap) checkPuzzle(name, map, *level.gamemap, faults);
}

void checkSettings(const hotfix::GArchiveConfig& saved, std::vector<std::string>& faults) {
  if (!unique(saved.lvidlist)) faults.push_back("saved.dat: a level completed twice");
  // An empty lastlevel is valid and means no level has to be found in the list.
  if (!saved.lastlevel.empty() && !saved.lvidlist.contains(saved.lastlevel))
    faults.push_back("saved.dat: the showcase level " + saved.lastlevel + " is not a completed level");
  if (saved.sound1 < 0 || saved.sound1 > 1 || saved.sound2 < 0 || saved.sound2 > 1)
    faults.push_back("saved.dat: a volume outside 0..1");
}

void checkBags(const hotfix::GArchiveBag& bags, std::vector<std::string>& faults) {
  std::set<int> ids;
  for (const auto& bag : bags.baglist) {
    const std::string name = "bagdatas.dat: pack " + std::to_string(bag.bagid);
    // insert reports false for an id already seen. The entry's other checks still run, so a
    // repeated pack can give several faults.
    if (!ids.insert(bag.bagid).second) faults.push_back(name + " is there twice");
    if (bag.opencount != static_cast<int>(bag.idlist.size())) faults.push_back(name + ": opencount is not the list's size");
    if (!unique(bag.idlist)) faults.push_back(name + ": a level recorded twice");
  }
}

// Zero stamina is valid, and so is an amount above maxtili; only negative counts or a maximum
// below 1 are faults.
void checkStamina(const hotfix::Game_Tili& tili, std::vector<std::string>& faults) {
  if (tili.tili < 0 || tili.maxtili < 1 || tili.wxtlcount < 0) faults.push_back("gametilidata.dat: stamina out of range");
}

void checkAdverts(const hotfix::Game_AD& ad, std::vector<std::string>& faults) {
  // Each list is checked within itself, so a level that stands in both is accepted.
  if (!unique(ad.adidlist) || !unique(ad.lvidlist)) faults.push_back("gameaddata.dat: a level unlocked twice");
}

// The pack id and level number of a level name "lv<pack>_<number>"; nullopt for any other name.
std::optional<std::pair<int, int>> placeOf(const std::string& name) {
  int pack = 0;
  int number = 0;
  char end = 0;
  // The trailing %c catches extra text. "lv2_15" fills two fields and is accepted, "lv2_15x" fills
  // three and "lv2" only one, and both are refused.
  if (std::sscanf(name.c_str(), "lv%d_%d%c", &pack, &number, &end) != 2) return std::nullopt;
  return std::make_pair(pack, number);
}

std::string levelName(int pack, int number) { return "lv" + std::to_string(pack) + "_" + std::to_string(number); }

// Both ways: every level whose record holds every region is listed as finished in "saved",
// in its pack's entry of "bagdatas" and by the opening of the next level in "gameaddata"; and
// every such claim is backed by the level's record (a level being replayed excepted: its
// record starts again from nothing while it stays finished).
void crossCheck(RecordSet& set, const std::set<std::string>& replaying) {
  // A record that was not loaded counts as listing nothing, here and in the two lookups below. If
  // saved.dat is absent, each finished level with a valid name therefore gives a mismatch.
  const auto inSaved = [&](const std::string& level) { return set.saved && set.saved->lvidlist.contains(level); };
  const auto inPack = [&](int pack, int number) {
    return set.bagdatas && std::any_of(set.bagdatas->baglist.begin(), set.bagdatas->baglist.end(), [&](const auto& bag) {
             return bag.bagid == pack && bag.idlist.contains(number);
           });
  };
  const auto opened = [&](const std::string& level) { return set.ad && set.ad->lvidlist.contains(level); };
  const auto backed = [&](const std::string& level) { return set.levelFinished(level) || replaying.count(level) > 0; };

  for (const auto& [name, level] : set.levels) {
    const auto place = placeOf(name);
    // Names that do not fit the pattern are passed over here, since no pack or next level can be
    // derived from them.
    if (!place || !set.levelFinished(name)) continue;
    // Finishing lv2_7 must have opened lv2_8. The rule looks only at the number, so it applies to
    // the last level of a pack as well.
    const std::string next = levelName(place->first, place->second + 1);
    if (!inSaved(name)) set.mismatches.push_back(name + " is finished but saved.dat does not list it");
    if (!inPack(place->first, place->second)) set.mismatches.push_back(name + " is finished but bagdatas.dat does not list it");
    if (!opened(next)) set.mismatches.push_back(name + " is finished but gameaddata.dat does not open " + next);
  }
  // From here the claims are checked the other way round, starting from the lists and looking for
  // a level record behind each entry.
  if (set.saved)
    for (const std::string& name : set.saved->lvidlist)
      if (!backed(name)) set.mismatches.push_back("saved.dat lists " + name + ", whose record does not hold every region");
  if (set.bagdatas)
    for (const auto& bag : set.bagdatas->baglist)
      for (int id : bag.idlist)
        if (!backed(levelName(bag.bagid, id)))
          set.mismatches.push_back("bagdatas.dat lists " + levelName(bag.bagid, id) + ", whose record does not hold every region");
  if (set.ad)
    for (const std::string& name : set.ad->lvidlist) {
      const auto place = placeOf(name);
      // An entry that opens lv3_5 needs lv3_4 finished or being replayed. A name that cannot be
      // parsed is always a mismatch, and the question mark stands for the unknown level before it.
      const std::string before = place ? levelName(place->first, place->second - 1) : std::string("?");
      if (!place || !backed(before))
        set.mismatches.push_back("gameaddata.dat opens " + name + " but " + before + " is not finished");
    }
}

}  // namespace

// The text is empty when there are no faults or mismatches. Leftover files do not appear in it.
std::string RecordSet::report() const {
  std::string text;
  for (const auto& line : faults) text += "fault: " + line + "\n";
  for (const auto& line : mismatches) text += "mismatch: " + line + "\n";
  return text;
}

std::vector<int> RecordSet::completed(const std::string& level) const {
  auto it = levels.find(level);
  // An unknown level and a level with no completed region both give an empty list.
  return it == levels.end() ? std::vector<int>{} : it->second.cglist;
}

bool RecordSet::levelFinished(const std::string& level) const {
  auto it = levels.find(level);
  // Relies on the stored totals, not on the list of completed regions; checkLevel is what compares
  // those totals with the map.
  return it != levels.end() && it->second.am && it->second.finishcount >= it->second.allcount;
}

RecordSet readRecords(const std::filesystem::path& dataDir, const std::set<std::string>& replaying) {
  RecordSet set;
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // With the error code, a directory that cannot be opened yields no entries instead of throwing,
  // and the error is reported after the loop. Subdirectories are not entered.
  for (const auto& entry : std::filesystem::directory_iterator(dataDir, error))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // The order of a directory listing is unspecified; sorting keeps the report the same from run to
  // run.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    const std::string file = path.filename().string();
    // The stem of a level file, such as "lv2_7" from "lv2_7.dat", is also its key in the level map
    // and the name that crossCheck parses.
    const std::string stem = path.stem().string();
    if (path.extension() == ".png") {
      continue;  // the picture capture
    } else if (path.extension() == ".tmp") {
      // Extensions are tested before names, so an unfinished write is listed here and never
      // decoded, whichever record it belongs to.
      set.leftovers.push_back(file);
    } else if (path.extension() == ".bad") {
      set.faults.push_back(file + ": a record was set aside as damaged");
    } else if (path.extension() != ".dat") {
      set.faults.push_back(file + ": not a record file");
    } else if (stem == "saved") {
      // The assignment stores the record and tests it in one step, so the check never touches an
      // absent record.
      if ((set.saved = readOne<hotfix::GArchiveConfig>(path, set.faults))) checkSettings(*set.saved, set.faults);
    } else if (stem == "bagdatas") {
      if ((set.bagdatas = readOne<hotfix::GArchiveBag>(path, set.faults))) checkBags(*set.bagdatas, set.faults);
    } else if (stem == "gametilidata") {
      if ((set.tili = readOne<hotfix::Game_Tili>(path, set.faults))) checkStamina(*set.tili, set.faults);
    } else if (stem == "gameaddata") {
      if ((set.ad = readOne<hotfix::Game_AD>(path, set.faults))) checkAdverts(*set.ad, set.faults);
    } else if (stem.rfind("lv", 0) == 0) {
      if (auto level = readOne<smap::SArchiveMapData>(path, set.faults)) {
        // The check must come before the move below, which takes the level's contents. A level
        // with faults is still added and takes part in the cross-check.
        checkLevel(stem, *level, set.faults);
        set.levels.emplace(stem, std::move(*level));
      }
    } else {
      set.faults.push_back(file + ": not a record the game writes");
    }
  }
  if (error) set.faults.push_back(dataDir.string() + ": " + error.message());
  // This cannot be done inside the loop: in sorted order bagdatas.dat and gameaddata.dat are read
  // before the level files they are compared with.
  crossCheck(set, replaying);
  return set;
}

}  // namespace e2e
