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
#include "game/screens/Ctrl_TipHuodetishi.h"
#include "game/screens/Ctrl_TipJiesuoguanqia.h"
#include "game/screens/Ctrl_TipWuxiantili.h"
#include "game/screens/Ctrl_TipXiufushibai.h"
#include "game/screens/Ctrl_TipZengjiashijian.h"
#include "game/screens/WidgetComponents.h"

namespace hotfix {

// The fourteen views, in the order of the ticks and of getView's search; nothing registers a
// view later.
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
  FW::FView::register_(std::make_unique<Ctrl_TipZengjiashijian>());
  FW::FView::register_(std::make_unique<Ctrl_TipXiufushibai>());
  FW::FView::register_(std::make_unique<Ctrl_TipWuxiantili>());
  FW::FView::register_(std::make_unique<Ctrl_TipJiesuoguanqia>());
  FW::FView::register_(std::make_unique<Ctrl_TipHuodetishi>());
}

}  // namespace hotfix
