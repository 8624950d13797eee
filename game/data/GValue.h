#pragma once
// Named constants: view layer numbers, template and sprite names, sound clip
// names, the canvas board's cell size and two colours.
#include "engine/util/Math.h"

namespace hotfix {

class GValue {
 public:
  // ---- view layers ----
  static constexpr int Layer_black = 2;  // unused
  // The layer numbers run from 2 to 9 without a gap, so a new layer between two of them means
  // renumbering those above it.
  static constexpr int Layer_scene = 3;  // loading and home
  static constexpr int layer_level = 4;  // pack list and level list
  static constexpr int layer_leveltip = 5;
  static constexpr int Layer_game = 6;
  static constexpr int Layer_gametip = 7;  // pause, capture and the advert-reward dialogs
  static constexpr int layer_set = 8;
  static constexpr int layer_switch = 9;  // unused

  // ---- view templates ----
  static constexpr const char* ViewLoading = "ViewLoading";
  // These are `const char*`: using == on two of them compares addresses, not text. Wrap one side
  // in std::string or std::string_view to compare names.
  static constexpr const char* ViewHome = "ViewHome";
  static constexpr const char* ViewGame = "ViewGame";
  static constexpr const char* ViewLevel = "ViewLevel";
  static constexpr const char* ViewBag = "ViewBag";
  static constexpr const char* ViewSetting = "ViewSetting";
  static constexpr const char* ViewLevelTip = "ViewLevelTip";
  static constexpr const char* ViewGameTip = "ViewGameTip";
  static constexpr const char* ViewSaveImage = "ViewSaveImage";
  static constexpr const char* ViewTipHuodetishi = "ViewTipHuodetishi";
  static constexpr const char* ViewTipJiesuoguanqia = "ViewTipJiesuoguanqia";
  static constexpr const char* ViewTipWuxiantili = "ViewTipWuxiantili";
  static constexpr const char* ViewTipXiufushibai = "ViewTipXiufushibai";
  static constexpr const char* ViewTipZengjiashijian = "ViewTipZengjiashijian";

  // ---- node templates and sprites ----
  static constexpr const char* LevelNode = "ViewLevelNode";
  static constexpr const char* LevelPoint = "ViewLevelPoint";  // unused
  static constexpr const char* bagNode = "ViewBagNode";
  static constexpr const char* SceneBack = "gameback";
  static constexpr const char* SceneGame = "gamescene";
  static constexpr const char* Sceneline = "linesprite";
  static constexpr const char* Scenetile = "scenetile";
  static constexpr const char* Scenebox = "scenebox";
  static constexpr const char* TileIcon = "tileicon";
  // The sheet of the board's numbers: NumberSprite + "0" for 1 up to NumberSprite + "15" for 16
  // and above.
  static constexpr const char* NumberSheet = "textgroup";
  static constexpr const char* NumberSprite = "textgroup_";
  static constexpr int NumberSpriteCount = 16;
  static constexpr const char* LineIcon = "linebox";  // unused
  static constexpr const char* BackSprite1 = "baizhi101";  // BackSprite1..5: unused
  static constexpr const char* BackSprite2 = "baizhi102";
  static constexpr const char* BackSprite3 = "baizhi103";
  static constexpr const char* BackSprite4 = "baizhi104";
  static constexpr const char* BackSprite5 = "baizhi105";

  // ---- the canvas board variant ----
  static constexpr const char* GameSelectBox = "GameSelectBox";
  static constexpr const char* GameLine = "GameLine";
  static constexpr const char* GameTile = "GameTile";
  static constexpr const char* ImageCompleteTile = "ImageCompleteTile";
  static constexpr float tilesize = 64;  // cell size in UI units
  // Half of tilesize (64 / 2 = 32), written as its own literal, so the two must be changed
  // together.
  static constexpr float tilehalf = 32;
  // `inline` lets every source file that includes this header share one object. With all four
  // components at 1, multiplying by this tint leaves a sprite's colours as they are.
  static inline const engine::Color nullcolor{1, 1, 1, 1};  // tint of an uncovered tile
  static inline const engine::Color bc1{0.33f, 0.49f, 0.47f, 1};  // unused

  // ---- sound clips ----
  static constexpr const char* Sound_Btn = "ui_button";
  // Several events share one clip: three names give "ui_button" and three give "move". Each event
  // keeps its own constant, so one can get another sound without touching the rest.
  static constexpr const char* Sound_LvClick1 = "ui_button";
  static constexpr const char* Sound_LvClick2 = "ui_button";
  static constexpr const char* Sound_GameMouseDown = "active_tile";
  static constexpr const char* Sound_GameMouseUpRight = "move";
  static constexpr const char* Sound_GameMouseUpError = "move";
  static constexpr const char* Sound_GameMouseUpCancel = "move";
  static constexpr const char* Sound_GameWin1 = "wanche1";
  static constexpr const char* Sound_GameWin2 = "wancheng2";
  static constexpr const char* Sound_BtnSX = "shuaxin";
  static constexpr const char* Sound_BtnTS = "tishi";
  static constexpr const char* Sound_back = "bgmusic1";  // unused
  static constexpr const char* Sound_LvOpen = "open_additional_tile";  // unused
};

}  // namespace hotfix
