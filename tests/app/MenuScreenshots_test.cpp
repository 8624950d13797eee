// Screenshots of the menus for a person to look at, each at a tall (9:16), a 3:4 and a very
// wide window: the pack list, a level list with finished, partly done, open and locked levels,
// the completed-level dialog and the settings dialog (menu_<screen>_<w>x<h>.png beside the test
// executable). Each also checks that the screen's parts lie inside the window and are seen there:
// its buttons drawn on top, a finished level's picture in colour and a locked one in grey.
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "game/data/Tools.h"
#include "game/screens/Ctrl_Bag.h"
#include "game/screens/Ctrl_Level.h"
#include "game/screens/Ctrl_LevelTip.h"
#include "game/screens/Ctrl_Setting.h"
#include "puzzle/SArchiveMapData.h"
#include "tests/common/ImageShown.h"
#include "tests/common/LevelRecords.h"

namespace {

using namespace hotfix;

struct WindowSize {
  int w, h;
};

class MenuScreenshotsTest : public ::testing::TestWithParam<WindowSize>, public apptest::MenuFixture {
 protected:
  MenuScreenshotsTest() : MenuFixture(GetParam().w, GetParam().h) {}

  std::string suffix() const { return "_" + std::to_string(GetParam().w) + "x" + std::to_string(GetParam().h) + ".png"; }

  static void storeLevel(const std::string& name, int finished) {
    LevelVO vo = *GData::levelvo;
    vo.levelname = vo.resname = name;
    auto record = Tools::creategamedata(vo);
    ASSERT_NE(record, nullptr) << name;
    testsupport::completeRegions(*record, finished < 0 ? -1 : record->allcount * finished / 100);
    GArchive::SaveMapData(*record, name);
  }

  // The node's rectangle lies inside the window.
  void expectOnScreen(engine::Node* node) {
    auto* rect = node->getComponent<engine::RectTransform>();
    engine::Canvas* canvas = engine::Canvas::of(*node);
    ASSERT_TRUE(rect && canvas);
    const engine::Rect r = rect->worldRect();
    const engine::Vec2 a = canvas->worldToScreen({r.x, r.y, 0});
    const engine::Vec2 b = canvas->worldToScreen({r.x + r.w, r.y + r.h, 0});
    EXPECT_GE(std::min(a.x, b.x), -0.5f) << node->name();
    EXPECT_GE(std::min(a.y, b.y), -0.5f) << node->name();
    EXPECT_LE(std::max(a.x, b.x), GetParam().w + 0.5f) << node->name();
    EXPECT_LE(std::max(a.y, b.y), GetParam().h + 0.5f) << node->name();
  }

  static void expectShown(const engine::Bitmap& frame, const engine::Image* image) {
    ASSERT_NE(image, nullptr);
    EXPECT_GE(testsupport::shownShare(frame, *image), 0.3f) << image->node()->name() << " drawn on top";
  }
};

TEST_P(MenuScreenshotsTest, MenusAndDialogs) {
  storeTutorialDone(true);
  startToHome();
  // Progress: level 1 finished, level 2 opened by it and partly done, level 3 unlocked by an
  // advert, the rest locked.
  storeLevel("lv1_1", -1);
  GArchive::setBagConfigData(1, 12, 1);
  Game_ADManage::OpenLvid("lv1_2");
  storeLevel("lv1_2", 40);
  Game_ADManage::AddLockADCount(Game_AD_Type::level, "lv1_3");

  tap(FW::FView::getView<Ctrl_Home>()->Button1);
  auto* bag = FW::FView::getView<Ctrl_Bag>();
  ASSERT_TRUE(bag->isOpen());
  EXPECT_EQ(bag->pointlist.at(0)->Textbfb->text(), "8%");
  for (auto* node : bag->pointlist) expectOnScreen(node->go.get());
  expectOnScreen(bag->ButtonBack->node());
  expectOnScreen(bag->ButtonSet->node());
  expectOnScreen(bag->TopGroup.get());
  const engine::Bitmap packs = screenshot("menu_packs" + suffix());
  expectShown(packs, testsupport::imageOf(bag->ButtonBack));
  expectShown(packs, testsupport::imageOf(bag->ButtonSet));
  expectShown(packs, testsupport::imageOf(bag->pointlist.at(0)->Button1));

  tap(bag->pointlist.at(0)->Button1);
  auto* level = FW::FView::getView<Ctrl_Level>();
  ASSERT_TRUE(level->isOpen());
  expectOnScreen(level->TopGroup.get());
  const engine::Bitmap levels = screenshot("menu_levels" + suffix());
  expectShown(levels, testsupport::imageOf(level->ButtonSet));
  ASSERT_GE(level->nodelist.size(), 6u);
  EXPECT_GT(testsupport::colouredShareOf(levels, *level->nodelist.at(0)->ImageIcon), 0.5f) << "the finished level in colour";
  EXPECT_LT(testsupport::colouredShareOf(levels, *level->nodelist.at(5)->ImageIcon), 0.05f) << "a locked level in grey";

  tap(level->nodelist.at(0)->Button1);
  auto* tip = FW::FView::getView<Ctrl_LevelTip>();
  ASSERT_TRUE(tip->isOpen());
  expectOnScreen(tip->content.get());
  expectOnScreen(tip->Buttonreset->node());
  expectOnScreen(tip->Buttonclose->node());
  const engine::Bitmap completed = screenshot("menu_completed" + suffix());
  expectShown(completed, testsupport::imageOf(tip->Buttonreset));
  expectShown(completed, testsupport::imageOf(tip->Buttonclose));
  EXPECT_GT(testsupport::colouredShareOf(completed, *tip->ImageIcon), 0.5f) << "the finished picture in colour";
  tap(tip->Buttonclose);

  tap(level->ButtonSet);
  auto* setting = FW::FView::getView<Ctrl_Setting>();
  ASSERT_TRUE(setting->isOpen());
  expectOnScreen(setting->Slider1->node());
  expectOnScreen(setting->Button1->node());
  const engine::Bitmap settings = screenshot("menu_settings" + suffix());
  expectShown(settings, testsupport::imageOf(setting->Button1));
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuScreenshotsTest,
                         ::testing::Values(WindowSize{540, 960}, WindowSize{768, 1024}, WindowSize{2400, 1000}),
                         [](const auto& window) {
                           return std::to_string(window.param.w) + "x" + std::to_string(window.param.h);
                         });

}  // namespace
