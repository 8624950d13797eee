#include "game/data/TiliManage.h"

#include <algorithm>
#include <string>

#include "engine/platform/LocalClock.h"
#include "game/data/GArchive.h"

namespace hotfix {

void TiliManage::read() {
  if (std::optional<Game_Tili> stored = GArchive::read<Game_Tili>(std::string(tileFileName))) tili = std::move(*stored);
  formatTili();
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
  bool added = AddTimeTili(false);
  if (reset || added) save();
}

void TiliManage::save() { GArchive::save(tili, std::string(tileFileName)); }

void TiliManage::useTili() {
  tili.tili -= 1;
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
  tili.tili = static_cast<std::int32_t>(std::min<std::int64_t>(static_cast<std::int64_t>(tili.tili) + steps, tili.maxtili));
  // The seconds beyond the last whole step are dropped.
  tili.time = now;
  if (savedata) save();
  return true;
}

void TiliManage::AddADTili(std::int32_t tilicount, std::int32_t playADCount) {
  tili.tili += tilicount;
  tili.wxtlcount += playADCount;
  if (tili.wxtlcount >= wxtlcount) {
    tili.wxtltime = getnewtime();
    tili.haswx = true;
  }
  save();
}

}  // namespace hotfix
