// The menus end to end through the real pointer path, over the committed asset package: home,
// pack list, level list with its lock and stamina rules, the completed-level dialog and the
// settings dialog, with the records on disk read back. Screenshots of each screen at a tall,
// a 3:4 and a very wide window are saved beside the test executable (menu_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Slider.h"
#include "game/data/GArchiveConfig.h"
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
#include "tests/common/LevelRecords.h"

namespace {

using namespace hotfix;

// Hands back a raw pointer that the tests dereference unchecked, also while the view is closed:
// most tests call isOpen() on it to prove exactly that.
template <class V>
V* view() {
  return FW::FView::getView<V>();
}

// Each test gets a fresh instance, so the game run begins in the constructor and ends in the
// destructor around every test. Records written by one test are therefore set up again by the next
// one that needs them.
class MenuFlowTest : public ::testing::Test, public apptest::MenuFixture {
 protected:
  MenuFlowTest() : MenuFixture(540, 960) {}

  // Home -> pack list -> the first pack's level list.
  void openFirstPack() {
    // Needs the home view open and the tutorial marked done; otherwise this button goes straight
    // to the game and the next assertion fails. An ASSERT in a helper leaves the helper, not the
    // test that called it.
    tap(view<Ctrl_Home>()->Button1);
    ASSERT_TRUE(view<Ctrl_Bag>()->isOpen());
    tap(view<Ctrl_Bag>()->pointlist.at(0)->Button1);
    ASSERT_TRUE(view<Ctrl_Level>()->isOpen());
  }
  // Levels count from 1 and the list from 0, so levelNode(1) is nodelist.at(0); a number outside
  // the list throws. Nodes are reused between packs, so fetch the node again after the list has
  // been reopened.
  Ctrl_LevelNode* levelNode(int n) { return view<Ctrl_Level>()->nodelist.at(n - 1); }

  // Stores a record of the level with `finishedTiles` of its tiles done (-1: all).
  static void storeLevel(const std::string& name, int finishedTiles) {
    // Copies the current level as a template, so the start-up must have run before this is called.
    // The copy keeps GData::levelvo itself unchanged.
    LevelVO vo = *GData::levelvo;
    vo.levelname = vo.resname = name;
    auto record = Tools::creategamedata(vo);
    // creategamedata gives null when it cannot build a record, for instance for a level without
    // its picture.
    ASSERT_NE(record, nullptr) << name;
    testsupport::completeRegions(*record, finishedTiles);
    GArchive::SaveMapData(*record, name);
  }
};

TEST_F(MenuFlowTest, FromHomeToALevelThroughTheLockAndStaminaRules) {
  // Has to come before the start-up: it writes the flag to disk and clears the settings in memory,
  // so the game reads the flag back as a real launch would.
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
  // A material on the picture means grey. Level 1 is open and still grey, because colour is for
  // finished levels and not for open ones.
  for (int n = 1; n <= 12; ++n) EXPECT_TRUE(levelNode(n)->grayscaleController->image->material()) << "grey " << n;

  // A locked level opens the unlock dialog over the list and spends nothing.
  tap(levelNode(2)->Button1);
  EXPECT_TRUE(level->isOpen());
  EXPECT_TRUE(view<Ctrl_TipJiesuoguanqia>()->isOpen());
  EXPECT_EQ(TiliManage::tili.tili, 3);
  // The tapped level becomes the current one even though the lock stops it from opening.
  EXPECT_EQ(GData::levelvo->levelname, "lv1_2");
  ASSERT_NE(GData::asmapdata, nullptr) << "a record is made for the locked level";
  // The dialog lies over the list, so it has to go before the next tap can reach a level node
  // beneath it.
  view<Ctrl_TipJiesuoguanqia>()->close();

  // Without stamina the stamina dialog opens, as opened from the level list.
  TiliManage::tili.tili = 0;
  tap(levelNode(1)->Button1);
  EXPECT_TRUE(level->isOpen());
  EXPECT_TRUE(view<Ctrl_TipWuxiantili>()->isOpen());
  // The value tells where the stamina dialog was opened: 2 from a level in the list, 1 from the
  // stamina bar's own button, as the stamina advert test expects.
  EXPECT_EQ(GData::playtiliADType, 2);
  EXPECT_EQ(TiliManage::tili.tili, 0);
  view<Ctrl_TipWuxiantili>()->close();

  // With stamina one point is spent (and saved), the list closes and the game screen opens.
  TiliManage::tili.tili = 3;
  tap(levelNode(1)->Button1);
  EXPECT_FALSE(level->isOpen());
  EXPECT_TRUE(view<Ctrl_Game>()->isOpen());
  EXPECT_EQ(TiliManage::tili.tili, 2);
  // Reads the file back instead of trusting memory, which shows that the spent point was saved.
  // The assertion guards the dereference that follows.
  ASSERT_TRUE(GArchive::read<Game_Tili>("gametilidata"));
  EXPECT_EQ(GArchive::read<Game_Tili>("gametilidata")->tili, 2);
  EXPECT_EQ(GData::levelvo->levelname, "lv1_1");
  // The expected text is worked out from the picture the node shows; the node keeps that picture
  // after the list has closed.
  EXPECT_EQ(GData::levelvo->leveltile, Tools::getTextureTile(*levelNode(1)->ImageIcon->sprite()->texture()));
  EXPECT_EQ(GData::nextlevel, "lv1_2");
  EXPECT_EQ(GData::gamemode, 1);
  ASSERT_NE(GData::asmapdata, nullptr);
  EXPECT_EQ(GData::asmapdata->finishcount, 0);
}

// With the flag stored as false the same button skips the pack list and starts the first level,
// and the stamina stays at 3.
TEST_F(MenuFlowTest, TheStartButtonOpensTheTutorialUntilItIsDone) {
  storeTutorialDone(false);
  startToHome();
  tap(view<Ctrl_Home>()->Button1);
  EXPECT_FALSE(view<Ctrl_Home>()->isOpen());
  EXPECT_FALSE(view<Ctrl_Bag>()->isOpen()) << "no pack list on the way";
  EXPECT_TRUE(view<Ctrl_Game>()->isOpen());
  EXPECT_EQ(GData::levelvo->levelname, "lv1_1");
  EXPECT_EQ(TiliManage::tili.tili, 3) << "no stamina spent";
}

TEST_F(MenuFlowTest, TheBackButtonsLeadBackToTheHomeView) {
  storeTutorialDone(true);
  startToHome();
  // Taken before any navigation, so the comparison at the end notices a board that was made anew
  // on the way.
  Scene_Game* board = GData::scene;
  openFirstPack();
  tap(view<Ctrl_Level>()->ButtonBack);
  EXPECT_FALSE(view<Ctrl_Level>()->isOpen());
  ASSERT_TRUE(view<Ctrl_Bag>()->isOpen());
  tap(view<Ctrl_Bag>()->ButtonBack);
  EXPECT_FALSE(view<Ctrl_Bag>()->isOpen());
  EXPECT_TRUE(view<Ctrl_Home>()->isOpen());
  EXPECT_EQ(GData::scene, board) << "the board is made once";
}

TEST_F(MenuFlowTest, PackPercentagesFollowTheLiveProgressWithoutRebuildingTheList) {
  storeTutorialDone(true);
  startToHome();
  tap(view<Ctrl_Home>()->Button1);
  Ctrl_Bag* bag = view<Ctrl_Bag>();
  // A copy of the list, not a reference: comparing it after reopening shows whether the same
  // nodes, in the same order, are still in use.
  const std::vector<Ctrl_BagNode*> nodes = bag->pointlist;
  ASSERT_EQ(nodes.size(), GData::bagconfig->bags.size());
  for (Ctrl_BagNode* node : nodes) EXPECT_EQ(node->Textbfb->text(), "0%") << node->vo->name;
  EXPECT_EQ(GArchive::bagdata.baglist.size(), nodes.size()) << "every pack has its entry in memory";
  EXPECT_EQ(nodes[1]->Textname->text(), GData::bagconfig->bags[1].name);
  tap(bag->ButtonBack);
  // Two levels of the first pack are finished on the board.
  GArchive::setBagConfigData(1, 12, 1);
  // The arguments are the pack, its number of levels and the finished level; this changes the
  // progress while the pack list is closed, so the list has to pick it up when shown again.
  GArchive::setBagConfigData(1, 12, 2);
  tap(view<Ctrl_Home>()->Button1);
  EXPECT_EQ(bag->pointlist, nodes);
  // Two of twelve levels are 16.67 percent, and the text cuts the fraction off; rounding would
  // give 17%.
  EXPECT_EQ(nodes[0]->Textbfb->text(), "16%");
  EXPECT_EQ(nodes[1]->Textbfb->text(), "0%");
  EXPECT_EQ(FW::FPool<Ctrl_BagNode>::GetNode(nullptr, "ViewBagNode")->Textbfb->text(), "0%") << "a new node, not one in use";
}

// Follows single nodes by pointer through three fillings of the same list, with 36, then 20, then
// 36 levels, to pin down which nodes stay, which go to the pool and in what order they return.
TEST_F(MenuFlowTest, LevelNodesGoBackToThePoolAndReturnOldestFirst) {
  storeTutorialDone(true);
  startToHome();
  GData::bagconfig->bags[0].count = 36;  // levels without pictures show empty thumbnails
  GData::bagconfig->bags[1].count = 20;
  engine::LogCapture log;
  openFirstPack();
  Ctrl_Level* level = view<Ctrl_Level>();
  ASSERT_EQ(level->nodelist.size(), 36u);
  // Three levels stand in a row of 420, with 200 added: 36 levels make 12 rows, and 12 * 420 + 200
  // = 5240. The 20 levels of the second pack need 7 rows, the last one not full, which gives 3140.
  EXPECT_EQ(level->Content->getComponent<engine::RectTransform>()->height(), 5240);
  EXPECT_EQ(level->ScrollView1->verticalNormalizedPosition(), 1);
  const std::vector<Ctrl_LevelNode*> first = level->nodelist;
  // Index 12 is level 13, the first one past the twelve that have pictures. It must show an empty
  // thumbnail of no size and be named in the log.
  EXPECT_EQ(first[12]->ImageIcon->sprite(), nullptr);
  EXPECT_EQ(first[12]->ImageIcon->rectTransform()->size(), (engine::Vec2{0, 0}));
  EXPECT_TRUE(log.contains("\"lv1_13\""));

  tap(level->ButtonBack);
  tap(view<Ctrl_Bag>()->pointlist.at(1)->Button1);
  ASSERT_EQ(level->nodelist.size(), 20u);
  EXPECT_EQ(level->Content->getComponent<engine::RectTransform>()->height(), 7 * 420 + 200);
  // The shorter list keeps its first 20 nodes in place; just the 16 left over go back to the pool.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(level->nodelist[i], first[i]);
  for (int i = 20; i < 36; ++i) {
    EXPECT_EQ(first[i]->go->parent()->name(), "layer_1") << i;
    // A pooled node must drop its click handler, or it would hold on to the list it was last used
    // in.
    EXPECT_FALSE(first[i]->clickcall) << i;
  }
  // A node that stayed in the list still has to be filled anew for the second pack.
  EXPECT_EQ(level->nodelist[0]->levelname, "lv2_1");

  tap(level->ButtonBack);
  tap(view<Ctrl_Bag>()->pointlist.at(0)->Button1);
  ASSERT_EQ(level->nodelist.size(), 36u);
  // Given back from the end of the list (36 first), they come back oldest first.
  for (int i = 20; i < 36; ++i) {
    // The surplus went back as 35, 34, down to 20, and the pool hands out the one that has waited
    // longest. So place 20 gets first[35], place 21 gets first[34], and place 35 gets first[20].
    EXPECT_EQ(level->nodelist[i], first[55 - i]) << i;
    EXPECT_TRUE(level->nodelist[i]->clickcall) << i;
    EXPECT_EQ(level->nodelist[i]->levelid, i + 1);
  }
}

TEST_F(MenuFlowTest, AFinishedLevelOpensTheCompletedDialogAndReplayLeavesAnUnplayedRecord) {
  storeTutorialDone(true);
  startToHome();
  storeLevel("lv1_1", -1);
  // No stamina is left, so both the completed dialog and the replay must work without spending a
  // point.
  TiliManage::tili.tili = 0;
  openFirstPack();
  EXPECT_FALSE(levelNode(1)->ImageKey->node()->activeSelf());
  EXPECT_FALSE(levelNode(1)->ImageAD->node()->activeSelf());
  EXPECT_EQ(levelNode(1)->grayscaleController->image->material(), nullptr) << "in colour";
  tap(levelNode(1)->Button1);
  Ctrl_LevelTip* tip = view<Ctrl_LevelTip>();
  ASSERT_TRUE(tip->isOpen());
  EXPECT_TRUE(view<Ctrl_Level>()->isOpen());
  EXPECT_EQ(tip->Texttile->text(), GData::levelvo->leveltile);
  const auto picture = tip->ImageIcon->sprite();
  ASSERT_NE(picture, nullptr);
  const int w = picture->texture()->width(), h = picture->texture()->height();
  // Integer division gives the largest whole factor at which the picture fits into 800 by 800. A
  // picture of 64 by 48 gives 12 and 16, so the factor is 12 and the size 768 by 576.
  const int k = std::min(800 / w, 800 / h);
  EXPECT_EQ(tip->ImageIcon->rectTransform()->size(), (engine::Vec2{float(k * w), float(k * h)}));
  // The frame is 40 larger than the picture in each direction, so the same example gives 808 by
  // 616.
  EXPECT_EQ(tip->content->getComponent<engine::RectTransform>()->size(), (engine::Vec2{float(k * w + 40), float(k * h + 40)}));

  tap(tip->Buttonreset);
  EXPECT_FALSE(tip->isOpen());
  EXPECT_FALSE(view<Ctrl_Level>()->isOpen());
  EXPECT_TRUE(view<Ctrl_Game>()->isOpen());
  EXPECT_EQ(GData::gamemode, 1);
  EXPECT_EQ(TiliManage::tili.tili, 0) << "replay costs nothing";
  const auto stored = GArchive::read<smap::SArchiveMapData>("lv1_1");
  ASSERT_TRUE(stored);
  // The replay replaces the finished record on disk at once with an unplayed one, while the level
  // stays listed as completed, so later levels do not lock again.
  EXPECT_EQ(stored->finishcount, 0);
  EXPECT_GT(stored->allcount, 0);
  EXPECT_TRUE(stored->cglist.empty());
  EXPECT_TRUE(GArchive::isComplete("lv1_1")) << "still in the completed list";
  EXPECT_EQ(GArchive::config.lastlevel, "lv1_1");
}

// A level whose record holds every region while the other records do not say it is finished
// (the game stopped between the writes), its counts right or not: the level list finishes it
// everywhere, opens the next level, and a tap opens the completed-level dialog for nothing.
class WholeRecordShownTest : public MenuFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WholeRecordShownTest, IsFinishedEverywhereAndOpensTheCompletedDialogForNothing) {
  const bool countsRight = GetParam();
  storeTutorialDone(true);
  startToHome();
  LevelVO vo = *GData::levelvo;
  vo.levelname = vo.resname = "lv1_3";
  auto record = Tools::creategamedata(vo);
  ASSERT_NE(record, nullptr);
  testsupport::completeRegions(*record, -1);
  // Every region is still done; just the stored count disagrees, so the level list has to go by
  // the regions.
  if (!countsRight) record->finishcount = record->allcount / 2;
  // Writes the record alone. SaveMapData is not used here, because the other records must not know
  // of the level when the list opens.
  GArchive::save(*record, "lv1_3");
  TiliManage::tili.tili = 1;
  // The capture starts before the list opens, since the mending and its log lines happen while the
  // list is being shown.
  engine::LogCapture log;
  openFirstPack();
  Ctrl_LevelNode* node = levelNode(3);
  EXPECT_TRUE(GArchive::isComplete("lv1_3"));
  EXPECT_TRUE(GArchive::packLists(GData::indexbag->id, 3));
  EXPECT_EQ(node->grayscaleController->image->material(), nullptr) << "in colour";
  EXPECT_FALSE(node->Imagebarback->node()->activeSelf());
  EXPECT_FALSE(levelNode(4)->ImageAD->node()->activeSelf()) << "the next level is open";
  // Right counts leave one line, about the missing entries; wrong counts add a second one.
  EXPECT_EQ(log.texts().size(), countsRight ? 1u : 2u) << ::testing::PrintToString(log.texts());
  EXPECT_TRUE(log.contains("lv1_3 was missing from saved.dat, bagdatas.dat, gameaddata.dat, which opens lv1_4"));
  tap(node->Button1);
  EXPECT_TRUE(view<Ctrl_LevelTip>()->isOpen());
  EXPECT_FALSE(view<Ctrl_Game>()->isOpen());
  EXPECT_EQ(TiliManage::tili.tili, 1) << "nothing spent";
  tap(view<Ctrl_LevelTip>()->Buttonclose);
  // Shown again: nothing more to mend, nothing more said.
  log.clear();
  // Leaving and reopening the pack runs the same check again. An empty log shows that the first
  // mending reached the records.
  tap(view<Ctrl_Level>()->ButtonBack);
  tap(view<Ctrl_Bag>()->pointlist.at(0)->Button1);
  EXPECT_TRUE(log.texts().empty()) << ::testing::PrintToString(log.texts());
}

// Bool() runs the test with false and true, and the names end in "wrong" and "right" to match.
INSTANTIATE_TEST_SUITE_P(Counts, WholeRecordShownTest, ::testing::Bool(),
                         [](const auto& shown) { return shown.param ? "right" : "wrong"; });

TEST_F(MenuFlowTest, ClosingTheCompletedDialogLeavesTheListAsItWas) {
  storeTutorialDone(true);
  startToHome();
  storeLevel("lv1_1", -1);
  openFirstPack();
  tap(levelNode(1)->Button1);
  ASSERT_TRUE(view<Ctrl_LevelTip>()->isOpen());
  tap(view<Ctrl_LevelTip>()->Buttonclose);
  EXPECT_FALSE(view<Ctrl_LevelTip>()->isOpen());
  EXPECT_TRUE(view<Ctrl_Level>()->isOpen());
  EXPECT_EQ(GData::levelvo->levelname, "lv1_1");
}

TEST_F(MenuFlowTest, ALevelWithoutItsPictureShowsNoneAndOpensNothing) {
  storeTutorialDone(true);
  startToHome();
  GData::bagconfig->bags[0].count = 13;
  // Opens the lock on level 13, so that the tap gets past the lock rule and meets the missing
  // picture.
  Game_ADManage::AddLockADCount(Game_AD_Type::level, "lv1_13");
  engine::LogCapture log;
  openFirstPack();
  const auto lines = log.texts();
  // Exactly one line may name the level, so a message repeated for each frame or each part of the
  // node would fail here.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& t) { return t.find("level list") != std::string::npos && t.find("lv1_13") != std::string::npos; }),
            1);
  tap(levelNode(13)->Button1);
  EXPECT_TRUE(view<Ctrl_Level>()->isOpen());
  EXPECT_FALSE(view<Ctrl_Game>()->isOpen());
  EXPECT_EQ(GData::asmapdata, nullptr);
  EXPECT_EQ(TiliManage::tili.tili, 3);

  // A finished record of a level whose picture is gone: the dialog opens without a picture,
  // and replay cannot build a new record, so it stays open.
  LevelVO vo = *GData::levelvo;
  // The record is built from the picture of level 1 and then stored under the name of level 13, as
  // no record can be built from a picture that is missing.
  vo.levelname = vo.resname = "lv1_1";
  auto record = Tools::creategamedata(vo);
  testsupport::completeRegions(*record, -1);
  GArchive::SaveMapData(*record, "lv1_13");
  // Leaves the list and opens it again, so that node 13 is set up with the record just stored.
  tap(view<Ctrl_Level>()->ButtonBack);
  tap(view<Ctrl_Bag>()->pointlist.at(0)->Button1);
  tap(levelNode(13)->Button1);
  Ctrl_LevelTip* tip = view<Ctrl_LevelTip>();
  ASSERT_TRUE(tip->isOpen());
  EXPECT_EQ(tip->ImageIcon->sprite(), nullptr);
  EXPECT_EQ(tip->ImageIcon->rectTransform()->size(), (engine::Vec2{0, 0}));
  EXPECT_TRUE(log.contains("completed-level dialog"));
  tap(tip->Buttonreset);
  EXPECT_TRUE(tip->isOpen());
  EXPECT_FALSE(view<Ctrl_Game>()->isOpen());
  // The count still equals the full number of regions, so the failed replay did not overwrite the
  // finished record.
  EXPECT_EQ(GArchive::read<smap::SArchiveMapData>("lv1_13")->finishcount, record->allcount) << "nothing saved";
}

TEST_F(MenuFlowTest, TheStaminaBarsShowINFAfterTheFifthStaminaAdvert) {
  storeTutorialDone(true);
  startToHome();
  openFirstPack();
  // Going through the level list first makes its stamina bar exist; it is then closed, and the
  // loop checks that a closed view's bar follows too.
  tap(view<Ctrl_Level>()->ButtonBack);
  Ctrl_Bag* bag = view<Ctrl_Bag>();
  EXPECT_EQ(bag->tili->TextTili->text(), "3 / 3");
  tap(bag->tili->ButtonWXTili);
  auto* dialog = view<Ctrl_TipWuxiantili>();
  ASSERT_TRUE(dialog->isOpen());
  EXPECT_EQ(GData::playtiliADType, 1);
  for (int advert = 1; advert <= 5; ++advert) {
    tap(dialog->Button2);
    // Each advert adds a point beyond the usual limit: 4 / 3, 5 / 3, 6 / 3, 7 / 3, and the fifth
    // turns the text to INF. The dialog stays open between adverts, so it can be tapped again.
    const std::string expected = advert < 5 ? std::to_string(3 + advert) + " / 3" : "INF";
    EXPECT_EQ(bag->tili->TextTili->text(), expected) << "advert " << advert;
    EXPECT_EQ(view<Ctrl_Level>()->tili->TextTili->text(), expected) << "the closed list's bar, advert " << advert;
  }
  for (Ctrl_Tili* bar : {bag->tili.get(), view<Ctrl_Level>()->tili.get()}) {
    EXPECT_EQ(bar->TextTili->color(), Ctrl_Tili::kUnlimitedColor);
    EXPECT_FALSE(bar->ButtonWXTili->node()->activeSelf());
  }
}

TEST_F(MenuFlowTest, SettingsSlidersActAtOnceAndOKSavesBothVolumes) {
  storeTutorialDone(true);
  startToHome();
  tap(view<Ctrl_Home>()->Button2);
  Ctrl_Setting* setting = view<Ctrl_Setting>();
  ASSERT_TRUE(setting->isOpen());
  EXPECT_TRUE(view<Ctrl_Home>()->isOpen()) << "the home view stays beneath";
  EXPECT_FALSE(setting->Toggle1->node()->activeSelf());
  EXPECT_FALSE(setting->InputField1->node()->activeSelf());
  ASSERT_TRUE(FW::FSound::currentMusic().has_value());

  // Turns a fraction of the slider's width, at half its height, into a screen point for the
  // pointer. The drags start at 0.95, near the handle's place at full volume.
  auto across = [&](engine::Slider* slider, float fraction) {
    auto* rect = slider->node()->getComponent<engine::RectTransform>();
    const engine::Rect r = rect->worldRect();
    engine::Canvas* canvas = engine::Canvas::of(*slider->node());
    return canvas->worldToScreen({r.x + r.w * fraction, r.y + r.h / 2, 0});
  };
  drag(across(setting->Slider1.get(), 0.95f), across(setting->Slider1.get(), 0.25f));
  const float music = setting->Slider1->value();
  // The value is just bracketed, as the handle's position need not match the fraction of the
  // rectangle exactly. Later checks compare with the slider's own value.
  EXPECT_LT(music, 0.5f);
  EXPECT_GT(music, 0.0f);
  EXPECT_FLOAT_EQ(FW::FSound::volume1, music);
  EXPECT_FLOAT_EQ(FW::FSound::currentMusic()->audioSource->volume(), music) << "the playing music at once";
  drag(across(setting->Slider2.get(), 0.95f), across(setting->Slider2.get(), 0.8f));
  const float effects = setting->Slider2->value();
  EXPECT_FLOAT_EQ(FW::FSound::volume2, effects);
  // The file still holds the full volume, although the playing music has already changed.
  EXPECT_EQ(GArchive::read<GArchiveConfig>("saved")->sound1, 1.0f) << "nothing saved before OK";

  tap(setting->Button1);
  EXPECT_FALSE(setting->isOpen());
  const auto saved = GArchive::read<GArchiveConfig>("saved");
  ASSERT_TRUE(saved);
  EXPECT_FLOAT_EQ(saved->sound1, music);
  EXPECT_FLOAT_EQ(saved->sound2, effects);
  EXPECT_TRUE(saved->window);
  EXPECT_EQ(saved->color, "#F3E5BC");
  EXPECT_TRUE(saved->newplay) << "the rest of the record is kept";
}

TEST_F(MenuFlowTest, OpeningTheSettingsChangesNothing) {
  // Every value differs from what a fresh settings record holds, so a dialog that falls back to
  // defaults is noticed.
  GArchive::config.sound1 = 0.3f;
  GArchive::config.sound2 = 0.6f;
  GArchive::config.window = false;
  GArchive::config.color = "#102030";
  GArchive::config.newplay = true;
  GArchive::saveSetting();
  GArchive::config = {};
  startToHome();
  // The live volume now differs from the stored 0.3. If filling the sliders also fired their
  // change handlers, the volume would drop to 0.3.
  FW::FSound::changeVolume1(0.9f);
  int modeRequests = 0;
  // Installed after the start-up, so mode requests made during launch are not counted.
  engine::Screen::setModeHandler([&](const engine::Screen::Mode&) { ++modeRequests; });
  tap(view<Ctrl_Home>()->Button2);
  Ctrl_Setting* setting = view<Ctrl_Setting>();
  ASSERT_TRUE(setting->isOpen());
  EXPECT_EQ(modeRequests, 0) << "the window mode is not switched";
  EXPECT_FLOAT_EQ(FW::FSound::volume1, 0.9f) << "no volume is changed";
  EXPECT_FLOAT_EQ(setting->Slider1->value(), 0.3f);
  EXPECT_FLOAT_EQ(setting->Slider2->value(), 0.6f);
  EXPECT_FALSE(setting->Toggle1->isOn());
  EXPECT_EQ(setting->InputField1->text(), "#102030");
  EXPECT_EQ(setting->indexcolor, "#102030");

  struct Entry {
    const char* text;
    const char* kept;
  };
  // The steps build on each other: a six-digit colour is taken, an eight-digit one and plain text
  // leave the previous colour in place, and a valid one is accepted again afterwards.
  for (Entry e : {Entry{"#A0B0C0", "#A0B0C0"}, Entry{"#11223300", "#A0B0C0"}, Entry{"no colour", "#A0B0C0"},
                  Entry{"#FFFFFF", "#FFFFFF"}}) {
    setting->iinputEndEdit(e.text);
    EXPECT_EQ(setting->indexcolor, e.kept) << e.text;
  }
  tap(setting->Button1);
  EXPECT_EQ(GArchive::read<GArchiveConfig>("saved")->color, "#FFFFFF");
  // OK writes the whole record, so the stored window mode has to survive although its toggle was
  // not touched.
  EXPECT_FALSE(GArchive::read<GArchiveConfig>("saved")->window);
  EXPECT_EQ(modeRequests, 0);
  // The handler refers to a local counter of this test, so it must be removed before the counter
  // goes out of scope.
  engine::Screen::setModeHandler(nullptr);
}

}  // namespace
