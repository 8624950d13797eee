// Who a press belongs to while a level is played: every view that can stand above the game
// screen takes the presses while it is open (a drag across the board's answers beneath it draws,
// records and sounds nothing, and its own buttons still work); a drag begun on the board before
// such a view opened is dropped without a commit, and its release never presses the view's
// buttons; a press on the game screen's own bars is the bar's.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "GameScreenFixture.h"
#include "LevelPlayer.h"
#include "engine/platform/Log.h"
#include "game/board/Scene_Boxgroup.h"
#include "game/board/Scene_Tile.h"
#include "game/data/TiliManage.h"
#include "game/screens/Ctrl_GameTip.h"
#include "game/screens/Ctrl_SaveImage.h"
#include "game/screens/Ctrl_Setting.h"
#include "game/screens/Ctrl_TipHuodetishi.h"
#include "game/screens/Ctrl_TipJiesuoguanqia.h"
#include "game/screens/Ctrl_TipWuxiantili.h"
#include "game/screens/Ctrl_TipXiufushibai.h"
#include "game/screens/Ctrl_TipZengjiashijian.h"
#include "engine/ui/Canvas.h"
#include "tests/common/UiPoint.h"

namespace {

using apptest::CellRect;
using apptest::LevelPlayer;
using hotfix::GData;

struct AboveCase {
  const char* name;
  std::function<FW::ViewBase*()> open;  // opens the view as the game opens it, returns it
  const char* button;                   // a button of the view that closes it
};

void PrintTo(const AboveCase& c, std::ostream* os) { *os << c.name; }

template <class V>
FW::ViewBase* openView() {
  FW::FView::open<V>();
  return FW::FView::getView<V>();
}

const AboveCase kAboveCases[] = {
    {"hint", openView<hotfix::Ctrl_TipHuodetishi>, "Button1"},
    {"unlock", openView<hotfix::Ctrl_TipJiesuoguanqia>, "Button1"},
    {"stamina",
     [] {
       GData::playtiliADType = 1;
       return openView<hotfix::Ctrl_TipWuxiantili>();
     },
     "Button1"},
    {"repair_failed", openView<hotfix::Ctrl_TipXiufushibai>, "Button1"},
    {"add_time",
     [] {
       GData::playtimeADType = 1;
       return openView<hotfix::Ctrl_TipZengjiashijian>();
     },
     "Button1"},
    {"pause", openView<hotfix::Ctrl_GameTip>, "Buttongame"},
    {"capture", openView<hotfix::Ctrl_SaveImage>, "Button1"},
    {"settings", openView<hotfix::Ctrl_Setting>, "Button1"},
};

class BoardPressesTest : public apptest::GameScreenFixture {
 protected:
  void SetUp() override {
    GameScreenFixture::SetUp();
    chooseLevel(2);
    openGame();
    LevelPlayer player(driver);
    ASSERT_TRUE(player.waitForPlay());
    for (const CellRect& r : LevelPlayer::answers())
      if (r.area() >= 2) answer = r;
    ASSERT_GE(answer.area(), 2) << "the region has an answer to drag";
  }

  hotfix::Scene_Game& board() const { return *GData::scene; }
  std::size_t committed() const { return board().sboxgroup->boxlist.size(); }
  std::size_t recorded() const { return GData::asmapdata->cglist.size(); }
  std::set<std::string> boardSoundsSince(std::size_t mark) const {
    std::set<std::string> out;
    for (const std::string& s : soundsSince(mark))
      if (s == "active_tile" || s == "move") out.insert(s);
    return out;
  }
  // A press and a release on a node, a frame each.
  void tap(const engine::Node& node) {
    const auto p = testsupport::uiScreenPoint(node);
    ASSERT_TRUE(p);
    driver.press(*p);
    driver.step(LevelPlayer::kFrame);
    driver.release();
    driver.step(LevelPlayer::kFrame);
  }

  // The cell's centre lies under the veil of a dialog and nothing else of the UI.
  bool onVeil(int x, int y) const {
    const engine::Node* hit = engine::Canvas::of(*start.uiRoot)->raycast(LevelPlayer::cellToScreen(x, y));
    return hit && hit->name() == "ImageDim";
  }

  CellRect answer;
};

class ViewAboveTheGameTest : public BoardPressesTest, public ::testing::WithParamInterface<AboveCase> {};

TEST_P(ViewAboveTheGameTest, TakesEveryPressWhileOpenAndDropsTheDragBegunBeneathIt) {
  LevelPlayer player(driver);
  const std::size_t boxes = committed(), regions = recorded();

  // A drag begun on the board, then the view opens: the box is dropped, and the release over
  // the view's button presses nothing.
  player.press(answer.sx, answer.sy);
  player.moveTo(answer.ex, answer.ey);
  ASSERT_NE(board().box, nullptr) << "the board took the press";
  FW::ViewBase* view = GetParam().open();
  ASSERT_TRUE(view->isOpen());
  engine::Node* button = view->go()->find(GetParam().button);
  ASSERT_NE(button, nullptr);
  std::size_t mark = FW::FSound::effects().size();
  driver.step(LevelPlayer::kFrame);
  EXPECT_EQ(board().box, nullptr) << "the drag under way is dropped";
  driver.moveTo(*testsupport::uiScreenPoint(*button));
  driver.step(LevelPlayer::kFrame);
  player.release();
  EXPECT_TRUE(view->isOpen()) << "a press begun on the board never presses the view's button";
  EXPECT_EQ(committed(), boxes);
  EXPECT_TRUE(board().stile->getGameTile(answer.sx, answer.sy)->box == nullptr);

  // With the view open, a drag across the answer draws, records and sounds nothing.
  mark = FW::FSound::effects().size();
  player.draw(answer);
  EXPECT_EQ(board().box, nullptr);
  EXPECT_EQ(committed(), boxes);
  EXPECT_EQ(recorded(), regions);
  EXPECT_TRUE(board().stile->getGameTile(answer.sx, answer.sy)->box == nullptr);
  EXPECT_TRUE(boardSoundsSince(mark).empty());
  ASSERT_TRUE(view->isOpen());

  // Its button still works.
  tap(*button);
  EXPECT_FALSE(view->isOpen());
  if (!game->isOpen()) return;  // the repair-failed dialog's back leaves the level

  // Closed again, the board draws.
  player.draw(answer);
  EXPECT_EQ(committed(), boxes + 1);
}

INSTANTIATE_TEST_SUITE_P(Views, ViewAboveTheGameTest, ::testing::ValuesIn(kAboveCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BoardPressesTest, TheTableHoldsEveryViewThatCanStandAboveTheGameScreen) {
  std::set<const FW::ViewBase*> above;
  for (const auto& view : FW::FView::views())
    if (view->layer > game->layer) above.insert(view.get());
  std::set<const FW::ViewBase*> listed;
  for (const AboveCase& c : kAboveCases) {
    listed.insert(c.open());
    FW::FView::closeAll();
  }
  EXPECT_EQ(listed, above);
}

TEST_F(BoardPressesTest, APressThatBeganOnAViewStaysTheViewsAfterItCloses) {
  auto* hint = FW::FView::getView<hotfix::Ctrl_TipHuodetishi>();
  FW::FView::open<hotfix::Ctrl_TipHuodetishi>();
  LevelPlayer player(driver);
  player.press(answer.sx, answer.sy);  // on the dialog's veil
  hint->close();                       // the dialog goes while the button is held
  player.moveTo(answer.ex, answer.ey);
  EXPECT_EQ(board().box, nullptr);
  const std::size_t boxes = committed();
  player.release();
  EXPECT_EQ(committed(), boxes);
  player.draw(answer);
  EXPECT_EQ(committed(), boxes + 1) << "the next press is the board's";
}

TEST_F(BoardPressesTest, APressOnABarIsTheBarsAndABoardPressNeverClicksAButton) {
  LevelPlayer player(driver);
  // The reset button's press starts no box, even where the region's cells would lie beneath.
  const auto reset = testsupport::uiScreenPoint(*game->ButtonReset->node());
  ASSERT_TRUE(reset);
  const std::size_t mark = FW::FSound::effects().size();
  driver.press(*reset);
  driver.step(LevelPlayer::kFrame);
  EXPECT_EQ(board().box, nullptr);
  driver.release();
  driver.step(LevelPlayer::kFrame);
  EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"shuaxin"});

  // A press on the board released over the pause button leaves the level open.
  player.press(answer.sx, answer.sy);
  driver.moveTo(*testsupport::uiScreenPoint(*game->ButtonPause->node()));
  driver.step(LevelPlayer::kFrame);
  player.release();
  EXPECT_TRUE(game->isOpen());
}

// The region's time runs out: nothing can be drawn beneath the add-time dialog, the advert's time
// lets play go on, and reopening a level that is already whole costs no stamina.
TEST_F(BoardPressesTest, ATimeOutStopsPlayUntilTimeIsAdded) {
  LevelPlayer player(driver);
  auto* addTime = FW::FView::getView<hotfix::Ctrl_TipZengjiashijian>();
  driver.runFor(hotfix::Ctrl_GameTime::maxtime + 1, 0.05f);
  ASSERT_TRUE(addTime->isOpen());
  ASSERT_EQ(GData::playtimeADType, 2);
  const std::size_t boxes = committed(), regions = recorded();
  std::vector<CellRect> toDraw, underVeil;
  for (const CellRect& r : LevelPlayer::answers()) {
    if (r.area() < 2) continue;
    toDraw.push_back(r);
    // A press on the dialog's panel could tap its buttons: draw where only its veil lies.
    if (onVeil(r.sx, r.sy) && onVeil(r.ex, r.ey)) underVeil.push_back(r);
  }
  ASSERT_FALSE(underVeil.empty());
  for (const CellRect& r : underVeil) player.draw(r);
  EXPECT_TRUE(addTime->isOpen());
  EXPECT_EQ(committed(), boxes) << "nothing is drawn while the time is out";
  EXPECT_EQ(recorded(), regions);
  EXPECT_LT(game->gametime->time, 0);

  tap(*addTime->Button2->node());  // the advert answers at once on the desktop
  EXPECT_FALSE(addTime->isOpen());
  EXPECT_TRUE(game->gametime->isplay);
  EXPECT_GT(game->gametime->time, 50);
  for (const CellRect& r : toDraw) player.draw(r);
  EXPECT_EQ(recorded(), regions + 1) << "with time added the region is finished";

  // The level made whole while the repair-failed dialog stands over it: its restart opens the
  // level again for nothing.
  auto& record = *GData::asmapdata;
  record.cglist.clear();
  for (const auto& g : record.am->groups) record.cglist.push_back(g.id);
  record.finishcount = record.allcount;
  hotfix::TiliManage::tili.haswx = false;
  hotfix::TiliManage::tili.tili = 2;
  FW::FView::open<hotfix::Ctrl_TipXiufushibai>();
  auto* repair = FW::FView::getView<hotfix::Ctrl_TipXiufushibai>();
  engine::LogCapture log;
  tap(*repair->Button2->node());
  EXPECT_FALSE(repair->isOpen());
  EXPECT_EQ(hotfix::TiliManage::tili.tili, 2) << "no stamina for a finished level";
  driver.runFor(4.0f, 0.05f);
  EXPECT_TRUE(game->isComplete);
  const auto texts = log.texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "全部完成"), 1);
}

}  // namespace
