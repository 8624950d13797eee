#pragma once
// Rewarded adverts and which levels are open: asks for an advert and hands
// its outcome to the caller, counts watched adverts by kind, and keeps the two
// lists that open levels (opened by completing the level before, unlocked by
// an advert) in the advert record "gameaddata".
//
// On the desktop and in the editor no advert exists: PlayAD answers true at
// once, inside the call. On Android the request goes to the publisher SDK
// bridge (sdk::MarvekSDKManager::instance), or to `sdkPlayAD` when a test has
// put a stand-in there.
//
// The four advert counts may take any value of their 32-bit fields; a count
// at the top stays there instead of wrapping to 0.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Game_AD.h"
#include "game/data/Game_AD_Type.h"

namespace hotfix {

class Game_ADManage {
 public:
  // The record in use: empty until read() loads the stored one.
  static inline Game_AD ad;
  static constexpr std::string_view ADFileName = "gameaddata";

  using Callback = std::function<void(bool rewarded)>;
  // A stand-in for the bridge's advert call (empty: the bridge itself): the
  // position text and a callback that it calls at most once, on the main
  // thread, with whether the reward was earned.
  using SdkPlayAD = std::function<void(const std::string& position, Callback done)>;
  static inline SdkPlayAD sdkPlayAD;

  static void read();
  // False when the record could not be written.
  static bool save();

  // Asks for a rewarded advert of `type`; `callback` learns the outcome.
  static void PlayAD(Game_AD_Type type, Callback callback);
  // The position text handed to the SDK: "无限体力", "开启关卡", "显示提示", "增加时间", else "AD".
  static std::string getADTypeName(Game_AD_Type type);
  // Counts a watched advert (and saves); a level advert also unlocks `levelid`.
  static void AddLockADCount(Game_AD_Type type, const std::string& levelid);
  // Marks a level as opened by completing the one before it; saves when new.
  // False when the write failed: the level is then not marked.
  static bool OpenLvid(const std::string& levelid);
  // OpenLvid for several levels with one write.
  static bool openLevels(const std::vector<std::string>& levelids);
  // 1 opened by completion, 2 unlocked by an advert, 0 closed.
  static std::int32_t getOpenType(const std::string& levelid);
};

}  // namespace hotfix
