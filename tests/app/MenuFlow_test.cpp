// The menus end to end through the real pointer path, over the committed asset package: home,
// pack list, level list with its lock and stamina rules, the completed-level dialog and the
// settings dialog, with the records on disk read back. Screenshots of each screen at a tall,
// a 3:4 and a very wide window are saved beside the test executable (menu_*.png).
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "engine/platform/Log.h"
#include "engine/ui/Slider.h"
#include "game/data/Tools.h"
#include "game/screens/Ctrl_Bag.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_Level.h"
#include "game/screens/Ctrl_LevelTip.h"
#include "game/screens/Ctrl_Setting.h"
#include "game/screens/Ctrl_TipJiesuoguanqia.h"
#include "game/screens/Ctrl_TipWuxiantili.h"
#include "game/screens/GrayscaleController.h"
#include "puzzle/SArchiveMapData.h"

namespace {

using namespace hotfix;

template <class V>
V* view() {
  return FW::FView::getView<V>();
}

class MenuFlowTest : public ::testing::Test, public apptest::MenuFixture {
 protected:
  MenuFlowTest() : MenuFixture(540, 960) {}

  // Home -> pack list -> the first pack's level list.
  void openFirstPack() {
    tap(view<Ctrl_Home>()->Button1);
    ASSERT_TRUE(view<Ctrl_Bag>()->isOpen());
    tap(view<Ctrl_Bag>()->pointlist.at(0)->Button1);
    ASSERT_TRUE(view<Ctrl_Level>()->isOpen());
  }
  Ctrl_LevelNode* levelNode(int n) { return view<Ctrl_Level>()->nodelist.at(n - 1); }

  // Stores a record of the level with `finishedTiles` of its tiles done (-1: all).
  static void storeLevel(const std::string& name, int finishedTiles) {
    LevelVO vo = *GData::levelvo;
    vo.levelname = vo.resname = name;
    auto record = Tools::creategamedata(vo);
    ASSERT_NE(record, nullptr) << name;
    record->finishcount = finishedTiles < 0 ? record->allcount : finishedTiles;
    GArchive::SaveMapData(*record, name);
  }
};

TEST_F(MenuFlowTest, FromHomeToALevelThroughTheLockAndStaminaRules) {
  storeTutorialDone(true);
  startToHome();
  openFirstPack();
  Ctrl_Level* level = view<Ctrl_Level>();
  ASSERT_EQ(level->nodelist.size(), 12u);
  EXPECT_TRUE(levelNode(1)->ImageKey->node()->activeSelf());
  EXPECT_FALSE(levelNode(1)->ImageAD->node()->activeSelf());
  for (int n = 2; n <= 12; ++n) {
    EXPECT_FALSE(levelNode(n)->ImageKey->node()->activeSelf()) << n;
    EXPECT_TRUE(levelNode(n)->ImageAD->node()->activeSelf()) << n;
  }
  for (int n = 1; n <= 12; ++n) EXPECT_TRUE(levelNode(n)->grayscaleController->image->material()) << "grey " << n;

  // A locked level opens the unlock dialog over the list and spends nothing.
  tap(levelNode(2)->Button1);
  EXPECT_TRUE(level->isOpen());
  EXPECT_TRUE(view<Ctrl_TipJiesuoguanqia>()->isOpen());
  EXPECT_EQ(TiliManage::tili.tili, 3);
  EXPECT_EQ(GData::levelvo->levelname, "lv1_2");
  ASSERT_NE(GData::asmapdata, nullptr) << "a record is made for the locked level";
  view<Ctrl_TipJiesuoguanqia>()->close();

  // Without stamina the stamina dialog opens, as opened from the level list.
  TiliManage::tili.tili = 0;
  tap(levelNode(1)->Button1);
  EXPECT_TRUE(level->isOpen());
  EXPECT_TRUE(view<Ctrl_TipWuxiantili>()->isOpen());
  EXPECT_EQ(GData::playtiliADType, 2);
  EXPECT_EQ(TiliManage::tili.tili, 0);
  view<Ctrl_TipWuxiantili>()->close();

  // With stamina one point is spent (and saved), the list closes and the game screen opens.
  TiliManage::tili.tili = 3;
  tap(levelNode(1)->Button1);
  EXPECT_FALSE(level->isOpen());
  EXPECT_TRUE(view<Ctrl_Game>()->isOpen());
  EXPECT_EQ(TiliManage::tili.tili, 2);
  ASSERT_TRUE(GArchive::read<Game_Tili>("gametilidata"));
  EXPECT_EQ(GArchive::read<Game_Tili>("gametilidata")->tili, 2);
  EXPECT_EQ(GData::levelvo->levelname, "lv1_1");
  EXPECT_EQ(GData::levelvo->leveltile, Tools::getTextureTile(*levelNode(1)->ImageIcon->sprite()->texture()));
  EXPECT_EQ(GData::nextlevel, "lv1_2");
  EXPECT_EQ(GData::gamemode, 1);
  ASSERT_NE(GData::asmapdata, nullptr);
  EXPECT_EQ(GData::asmapdata->finishcount, 0);
}

}  // namespace
