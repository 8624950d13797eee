#pragma once
// The game's shared state: the configuration read at home start, the pack and
// level in play with its puzzle record, the board objects, the play or look
// mode, the board size bounds and why an advert dialog was opened. Fields are
// read and written directly by the parts of the game that own them; the only
// logic here is the stamina tick of the frame loop.
//
// Ownership: the configuration records, the level parameters and the puzzle
// record are shared (others keep them too); `indexbag` points into
// `bagconfig->bags`, which is never replaced once read; the board and backdrop
// belong to the world scene and live for the whole run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/BagConfigNodeVO.h"
#include "game/data/BagConfigVO.h"
#include "game/data/LevelConfigVO.h"
#include "game/data/LevelVO.h"
#include "game/data/SectionVO.h"

namespace smap {
struct SArchiveMapData;
}

namespace hotfix {

class Scene_Game;
class Scene_Back;

class GData {
 public:
  static inline std::shared_ptr<LevelConfigVO> levelconfig;
  static inline std::vector<SectionVO> svolist;  // never filled
  static inline std::shared_ptr<BagConfigVO> bagconfig;
  static inline BagConfigNodeVO* indexbag = nullptr;  // the chosen pack, inside bagconfig->bags
  static inline float scenew = 12;
  static inline float sceneh = 24;
  static inline std::int32_t GameW = 15;  // upper bound of the cut parameters maxcell and maxw
  static inline std::int32_t GameH = 15;  // upper bound of the cut parameter maxh
  static inline std::shared_ptr<smap::SArchiveMapData> asmapdata;  // the puzzle record in play
  static inline std::string nextlevel;
  static inline std::shared_ptr<LevelVO> levelvo;
  static inline std::int32_t gamemode = 1;  // 1 play, 2 look
  static inline Scene_Back* back = nullptr;
  static inline Scene_Game* scene = nullptr;
  static inline bool islookmode = false;
  static inline std::int32_t playtiliADType = 1;  // 1 stamina bar, 2 level list, 3 restart after time-out
  static inline std::int32_t playtimeADType = 1;  // 1 add-time button, 2 time ran out

  // Once per frame with the frame time in seconds: every 10 s of summed frame
  // time the stamina regenerates (and is saved when it grew). The time beyond
  // 10 s is dropped, so one frame of 12 s fires once and starts again from 0.
  static void run(float deltaTime);

  // The section with this id in svolist, or nullptr (always, as it stays empty).
  static SectionVO* getsvo(std::int32_t id);

 private:
  static inline float tiliruntime = 0;
};

}  // namespace hotfix
