/*
 * Keeps one static stamina record in step with the local clock and the stored file. Loading clamps
 * the record, then runs the daily reset before regeneration; later changes are made in memory and
 * the whole record is saved. read must come first, because a save before it would write the
 * defaults over the stored record.
 */
#include "game/data/TiliManage.h"

#include <algorithm>
#include <string>

#include "engine/platform/LocalClock.h"
#include "game/data/GArchive.h"
#include "game/data/Saturating.h"

namespace hotfix {

void TiliManage::read() {
  if (std::optional<Game_Tili> stored = GArchive::read<Game_Tili>(std::string(tileFileName))) {
    tili = std::move(*stored);
    clampToReachable(tili);
  }
  // Runs without a stored record too: the missing stamp then counts as another day, so a first
  // record is written.
  formatTili();
}

void TiliManage::clampToReachable(Game_Tili& record) {
  record.maxtili = Game_Tili{}.maxtili;
  record.tili = std::clamp(record.tili, 0, tiliLimit);
  record.wxtlcount = std::clamp(record.wxtlcount, 0, wxtlcount);
}

void TiliManage::formatTili() {
  TiliTime now = getnewtime();
  bool sameDay = tili.wxtltime && tili.wxtltime->year == now.year && tili.wxtltime->month == now.month &&
                 tili.wxtltime->day == now.day;
  bool reset = !sameDay;
  if (reset) {
    tili.wxtltime = now;
    // The day of unlimited stamina ends with full stamina.
    if (tili.haswx && tili.tili < tili.maxtili) tili.tili = tili.maxtili;
    tili.wxtlcount = 0;
    tili.haswx = false;
  }
  if (!tili.time) tili.time = getnewtime();
  // Passes false because the save below covers the reset and the added points in one write.
  bool added = AddTimeTili(false);
  if (reset || added) save();
}

void TiliManage::save() { GArchive::save(tili, std::string(tileFileName)); }

void TiliManage::useTili() {
  tili.tili = saturatingAdd(tili.tili, -1, 0, tiliLimit);
  // A spend from 4 to 3 leaves the clock alone; one from 3 to 2 starts it.
  if (tili.tili < tili.maxtili) tili.time = getnewtime();
  save();
}

TiliTime TiliManage::getnewtime() {
  engine::LocalDateTime now = engine::LocalClock::now();
  return TiliTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
}

bool TiliManage::AddTimeTili(bool savedata) {
  if (tili.tili >= tili.maxtili || tili.wxtlcount >= wxtlcount) return false;
  TiliTime now = getnewtime();
  std::int64_t steps = now.GetTimeDifferenceInSeconds(tili.time) / recoveryTime;
  // A clock in the future, or less than one step ago, adds nothing and stays.
  if (steps < 1) return false;
  // With 1 point and 2000 s elapsed, steps is 2 and stamina becomes 3.
  tili.tili = static_cast<std::int32_t>(std::min<std::int64_t>(static_cast<std::int64_t>(tili.tili) + steps, tili.maxtili));
  // The seconds beyond the last whole step are dropped.
  tili.time = now;
  if (savedata) save();
  return true;
}

void TiliManage::AddADTili(std::int32_t tilicount, std::int32_t playADCount) {
  tili.tili = saturatingAdd(tili.tili, tilicount, 0, tiliLimit);
  tili.wxtlcount = saturatingAdd(tili.wxtlcount, playADCount, 0, wxtlcount);
  if (tili.wxtlcount >= wxtlcount) {
    // Stamping the advert's own date keeps unlimited stamina for that day even if the record was
    // loaded before midnight.
    tili.wxtltime = getnewtime();
    tili.haswx = true;
  }
  save();
}

}  // namespace hotfix
