/*
 * Level places, built from a pack and a number, drive the checks and writes here. saveRegion
 * serves play: it writes the level's own record and goes on to record() once no region is missing.
 * The mending calls compare what the records say and pass the levels that lack something to the
 * same record(), so both routes share one write order. The state itself lives in GArchive and
 * Game_ADManage.
 */
#include "game/data/FinishedLevels.h"

#include "engine/platform/Log.h"
#include "game/data/GArchive.h"
#include "game/data/Game_ADManage.h"

namespace hotfix {

// Pack 2 with id 5 gives the name "lv2_5" and the next name "lv2_6".
LevelPlace LevelPlace::of(const BagConfigNodeVO& pack, std::int32_t id) {
  const std::string prefix = "lv" + std::to_string(pack.id) + "_";
  return {prefix + std::to_string(id), pack.id, pack.count, id, prefix + std::to_string(id + 1)};
}

bool FinishedLevels::saveRegion(const smap::SArchiveMapData& record, const LevelPlace& level) {
  if (!GArchive::save(record, level.name)) return false;
  if (!GArchive::holdsEveryRegion(record)) return true;
  return FinishedLevels::record({level});
}

bool FinishedLevels::record(const std::vector<LevelPlace>& finished) {
  std::vector<std::string> names;
  std::vector<GArchive::PackLevel> packLevels;
  std::vector<std::string> nextLevels;
  for (const LevelPlace& level : finished) {
    names.push_back(level.name);
    packLevels.push_back({level.bagid, level.bagcount, level.id});
    nextLevels.push_back(level.next);
  }
  // The && order is the write order, and a failed write stops the ones after it. addCompleted and
  // addPackLevels return true when they have nothing to add, so a repeated call still gets through
  // to the record that lacks the level.
  return GArchive::addCompleted(names) && GArchive::addPackLevels(packLevels) && Game_ADManage::openLevels(nextLevels);
}

bool FinishedLevels::listed(const LevelPlace& level) {
  return GArchive::isComplete(level.name) || GArchive::packLists(level.bagid, level.id);
}

std::string FinishedLevels::missing(const LevelPlace& level) {
  std::string lacks;
  auto add = [&lacks](const std::string& what) { lacks += (lacks.empty() ? "" : ", ") + what; };
  if (!GArchive::isComplete(level.name)) add("saved.dat");
  if (!GArchive::packLists(level.bagid, level.id)) add("bagdatas.dat");
  if (!Game_ADManage::ad.lvidlist.contains(level.next)) add("gameaddata.dat, which opens " + level.next);
  return lacks;
}

bool FinishedLevels::mend(const std::vector<LevelPlace>& finished) {
  std::vector<LevelPlace> lacking;
  std::string text;
  for (const LevelPlace& level : finished) {
    const std::string lacks = missing(level);
    if (lacks.empty()) continue;
    lacking.push_back(level);
    text += (text.empty() ? "" : "; ") + level.name + " was missing from " + lacks;
  }
  if (lacking.empty()) return true;
  engine::Log::error("the records disagreed on which levels are finished (a stop or a failed write between them): " +
                     text + "; recording them as finished");
  return record(lacking);
}

void FinishedLevels::mendShown(const smap::SArchiveMapData* record, const LevelPlace& level) {
  if ((record && GArchive::holdsEveryRegion(*record)) || listed(level)) mend({level});
}

void FinishedLevels::mendAll(const BagConfigVO& packs) {
  std::vector<LevelPlace> finished;
  for (const BagConfigNodeVO& pack : packs.bags) {
    for (std::int32_t id = 1; id <= pack.count; ++id) {
      LevelPlace level = LevelPlace::of(pack, id);
      // Asking the lists first saves reading the level's own file; a level they name is collected
      // even if that file is absent or incomplete.
      if (!listed(level)) {
        std::shared_ptr<smap::SArchiveMapData> record = GArchive::getArchiveMapData(level.name);
        if (!record || !GArchive::holdsEveryRegion(*record)) continue;
      }
      finished.push_back(std::move(level));
    }
  }
  // One call for the whole batch, so "saved" and "bagdatas" are written at most once however many
  // levels lack something.
  mend(finished);
}

}  // namespace hotfix
