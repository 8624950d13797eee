#pragma once
// Stamina: entering a level costs one point; points come back by wall-clock
// time, one per 900 s up to the maximum; stamina adverts add points, and the
// fifth one in a day makes stamina unlimited until the daily reset, which
// runs when the stored record is loaded on another calendar date.
//
// Time is read only through getnewtime (the engine's local clock), so tests set
// the clock by hand. Every change is written to "gametilidata" at once.
//
// Elapsed regeneration steps are counted in 64 bits: a clock years in the past
// refills to the maximum instead of wrapping around.
//
// Counters stay inside the range the game can reach. A loaded record is
// clamped to it and every change stops at its ends, so no counter can wrap:
//   tili       0 to tiliLimit (spends stop at 0; adverts add at most five a day)
//   maxtili    always 3 (nothing changes it)
//   wxtlcount  0 to 5 (the advert dialog takes no advert after the fifth)
#include <cstdint>
#include <string_view>

#include "game/data/Game_Tili.h"
#include "game/data/TiliTime.h"

namespace hotfix {

class TiliManage {
 public:
  // The record in use: 3 of 3 with no clock and no stamp until read() loads the stored one.
  static inline Game_Tili tili;

  static constexpr std::string_view tileFileName = "gametilidata";
  static constexpr std::int32_t wxtlcount = 5;        // stamina adverts in a day that make stamina unlimited
  static constexpr std::int32_t recoveryTime = 900;  // seconds per regenerated point
  static constexpr std::int32_t tiliLimit = 999999;   // more than centuries of daily adverts could give

  // Loads the stored record when there is one (clamped as above), then formatTili.
  static void read();
  // The daily reset (on a date other than the stamp's) and the regeneration
  // after loading; writes the record when either changed anything.
  static void formatTili();
  static void save();
  // Spends one point (callers check tili first; at 0 it stays 0); a spend that
  // leaves stamina below the maximum restarts the regeneration clock.
  static void useTili();
  static TiliTime getnewtime();
  // Adds the whole 900 s steps elapsed since the clock (up to the maximum) and
  // restarts the clock; true when stamina was added. Nothing while unlimited.
  static bool AddTimeTili(bool savedata);
  // A stamina advert: adds `tilicount` points (no cap below tiliLimit) and
  // counts `playADCount` adverts; the fifth of the day turns unlimited stamina on.
  static void AddADTili(std::int32_t tilicount, std::int32_t playADCount);

 private:
  static void clampToReachable(Game_Tili& record);
};

}  // namespace hotfix
