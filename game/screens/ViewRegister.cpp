#include "game/screens/ViewRegister.h"

#include <memory>

#include "framework/FView.h"
#include "game/screens/Ctrl_Bag.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_GameTip.h"
#include "game/screens/Ctrl_Home.h"
#include "game/screens/Ctrl_Level.h"
#include "game/screens/Ctrl_LevelTip.h"
#include "game/screens/Ctrl_Loading.h"
#include "game/screens/Ctrl_SaveImage.h"
#include "game/screens/Ctrl_Setting.h"
#include "game/screens/WidgetComponents.h"

namespace hotfix {

// The fourteen views, in this order (the order of the ticks and of getView's search):
//    1 Ctrl_Loading            "ViewLoading"            layer 3
//    2 Ctrl_Home               "ViewHome"               layer 3
//    3 Ctrl_Bag                "ViewBag"                layer 4
//    4 Ctrl_Level              "ViewLevel"              layer 4
//    5 Ctrl_Game               "ViewGame"               layer 6
//    6 Ctrl_Setting            "ViewSetting"            layer 8
//    7 Ctrl_LevelTip           "ViewLevelTip"           layer 5
//    8 Ctrl_GameTip            "ViewGameTip"            layer 7
//    9 Ctrl_SaveImage          "ViewSaveImage"          layer 7
//   10 Ctrl_TipZengjiashijian  "ViewTipZengjiashijian"  layer 7
//   11 Ctrl_TipXiufushibai     "ViewTipXiufushibai"     layer 7
//   12 Ctrl_TipWuxiantili      "ViewTipWuxiantili"      layer 7
//   13 Ctrl_TipJiesuoguanqia   "ViewTipJiesuoguanqia"   layer 7
//   14 Ctrl_TipHuodetishi      "ViewTipHuodetishi"      layer 7
// A view joins on its own line at its place in this list.
void ViewRegister::register_() {
  // The widget components must be known before the first template is made.
  WidgetComponents::add();
  FW::FView::register_(std::make_unique<Ctrl_Loading>());
  FW::FView::register_(std::make_unique<Ctrl_Home>());
  FW::FView::register_(std::make_unique<Ctrl_Bag>());
  FW::FView::register_(std::make_unique<Ctrl_Level>());
  FW::FView::register_(std::make_unique<Ctrl_Game>());
  FW::FView::register_(std::make_unique<Ctrl_Setting>());
  FW::FView::register_(std::make_unique<Ctrl_LevelTip>());
  FW::FView::register_(std::make_unique<Ctrl_GameTip>());
  FW::FView::register_(std::make_unique<Ctrl_SaveImage>());
  // 10 Ctrl_TipZengjiashijian
  // 11 Ctrl_TipXiufushibai
  // 12 Ctrl_TipWuxiantili
  // 13 Ctrl_TipJiesuoguanqia
  // 14 Ctrl_TipHuodetishi
}

}  // namespace hotfix
