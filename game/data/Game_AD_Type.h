#pragma once
// The kinds of rewarded advert. Other values can arrive as plain ints and are
// handled as "no kind" where the managers say so.
namespace hotfix {

enum class Game_AD_Type : int {
  tili = 1,   // stamina, or entering a level without stamina
  level = 2,  // unlocks a level for good
  tishi = 3,  // a hint on the board
  time = 4,   // 60 s more on the region timer
};

}  // namespace hotfix
