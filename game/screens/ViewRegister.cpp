#include "game/screens/ViewRegister.h"

#include <memory>

#include "framework/FView.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_GameTip.h"
#include "game/screens/Ctrl_Home.h"
#include "game/screens/Ctrl_Loading.h"
#include "game/screens/Ctrl_SaveImage.h"
#include "game/screens/Ctrl_TipHuodetishi.h"
#include "game/screens/Ctrl_TipJiesuoguanqia.h"
#include "game/screens/Ctrl_TipWuxiantili.h"
#include "game/screens/Ctrl_TipXiufushibai.h"
#include "game/screens/Ctrl_TipZengjiashijian.h"

namespace hotfix {

void ViewRegister::register_() {
  FW::FView::register_(std::make_unique<Ctrl_Loading>());
  FW::FView::register_(std::make_unique<Ctrl_Home>());
  FW::FView::register_(std::make_unique<Ctrl_Game>());
  FW::FView::register_(std::make_unique<Ctrl_GameTip>());
  FW::FView::register_(std::make_unique<Ctrl_SaveImage>());
  FW::FView::register_(std::make_unique<Ctrl_TipZengjiashijian>());
  FW::FView::register_(std::make_unique<Ctrl_TipXiufushibai>());
  FW::FView::register_(std::make_unique<Ctrl_TipWuxiantili>());
  FW::FView::register_(std::make_unique<Ctrl_TipJiesuoguanqia>());
  FW::FView::register_(std::make_unique<Ctrl_TipHuodetishi>());
}

}  // namespace hotfix
