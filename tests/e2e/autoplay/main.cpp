// tilepaint_autoplay: the real game code, headless, playing the first pack by itself through
// the pointer, on a data directory named on the command line, for a process that is meant to be
// killed at any moment. It writes one line per frame to standard output ("t") and one line for
// every region whose record is written ("saved <level> <region id> <regions left open>", printed
// after the frame that wrote it), and "done" once every level of the pack is finished.
//
//   tilepaint_autoplay <data dir> <day>
//   tilepaint_autoplay --check <data dir>
//
// The second form only reads every record file of the directory with the game's reader and
// prints what is wrong (exit status 1) or "records sound" (0); the window check script uses it
// after killing the real game.
//
// <day> moves the game's local clock that many days past a fixed first day, so that each run
// starts on a later day than the one before; within a run the clock moves on an hour whenever
// stamina runs out.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "framework/FView.h"
#include "game/data/GData.h"
#include "game/data/TiliManage.h"
#include "game/screens/Ctrl_Bag.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_Home.h"
#include "game/screens/Ctrl_Level.h"
#include "game/screens/Ctrl_LevelTip.h"
#include "game/screens/Ctrl_TipJiesuoguanqia.h"
#include "game/screens/Ctrl_TipWuxiantili.h"
#include "game/screens/GameNewPlay.h"
#include "puzzle/SArchiveMapData.h"
#include "tests/e2e/harness/BoardPlayer.h"
#include "tests/e2e/harness/GameSession.h"
#include "tests/e2e/harness/RecordCheck.h"

namespace {

using namespace hotfix;

constexpr engine::LocalDateTime kFirstDay{2026, 1, 1, 9, 0, 0};

using e2e::isOpen;

class AutoPlay {
 public:
  AutoPlay(const std::string& dir, int day) : game_(dir, e2e::addSeconds(kFirstDay, 86400LL * day)), player_(game_) {
    game_.onFrame([this] { reportFrame(); });
  }

  int run() {
    if (!game_.reachHome()) return fail("the home view never opened");
    game_.tap(*FW::FView::getView<Ctrl_Home>()->Button1->node());
    if (isOpen<Ctrl_Game>()) {
      if (!player_.waitForRegion() || player_.solveTutorialRegion() == 0) return fail("the tutorial did not end");
      if (!finishLevel()) return fail("the tutorial level did not end");
    } else {
      if (!isOpen<Ctrl_Bag>()) return fail("the pack list did not open");
      game_.tap(*FW::FView::getView<Ctrl_Bag>()->pointlist.at(0)->Button1->node());
    }
    for (int levels = 0; levels < 100; ++levels) {
      if (!isOpen<Ctrl_Level>()) return fail("the level list is not open");
      Ctrl_LevelNode* next = firstUnfinished();
      if (!next) {
        std::puts("done");
        return 0;
      }
      if (!enter(*next)) return fail("level " + next->levelname + " did not open");
      if (!finishLevel()) return fail("level " + next->levelname + " did not end");
    }
    return fail("too many levels");
  }

 private:
  static int fail(const std::string& why) {
    std::printf("failed: %s\n", why.c_str());
    return 1;
  }

  void reportFrame() {
    std::fputs("t\n", stdout);
    if (GData::asmapdata && GData::levelvo && GData::gamemode == 1) {
      std::set<int>& known = reported_[GData::levelvo->levelname];
      for (int id : GData::asmapdata->cglist)
        if (known.insert(id).second)
          std::printf("saved %s %d %zu\n", GData::levelvo->levelname.c_str(), id,
                      GData::asmapdata->am ? GData::asmapdata->am->groups.size() - GData::asmapdata->cglist.size() : 0);
    }
    std::fflush(stdout);
  }

  static Ctrl_LevelNode* firstUnfinished() {
    for (Ctrl_LevelNode* node : FW::FView::getView<Ctrl_Level>()->nodelist)
      if (!node->asmapdata || node->asmapdata->finishcount < node->asmapdata->allcount) return node;
    return nullptr;
  }

  // Taps the level and answers the dialogs that may come between: stamina, a lock.
  bool enter(Ctrl_LevelNode& node) {
    if (TiliManage::tili.tili < 1 && !TiliManage::tili.haswx) {
      game_.advanceClock(3600);
      game_.wait(10.5f);
    }
    game_.tap(*node.Button1->node());
    if (isOpen<Ctrl_TipJiesuoguanqia>()) game_.tap(*FW::FView::getView<Ctrl_TipJiesuoguanqia>()->Button2->node());
    if (isOpen<Ctrl_TipWuxiantili>()) game_.tap(*FW::FView::getView<Ctrl_TipWuxiantili>()->Button2->node());
    return game_.waitUntil([] { return isOpen<Ctrl_Game>(); }, 2.0f);
  }

  bool finishLevel() {
    player_.solveLevel();
    Ctrl_Game* screen = FW::FView::getView<Ctrl_Game>();
    if (!game_.waitUntil([screen] { return screen->ButtonComplete->node()->activeInHierarchy(); }, 5.0f)) return false;
    game_.tap(*screen->ButtonComplete->node());
    return isOpen<Ctrl_Level>();
  }

  e2e::GameSession game_;
  e2e::BoardPlayer player_;
  std::map<std::string, std::set<int>> reported_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data dir> <day>\n       %s --check <data dir>\n", argv[0], argv[0]);
    return 2;
  }
  if (std::string(argv[1]) == "--check") {
    const e2e::RecordSet records = e2e::readRecords(argv[2]);
    std::fputs(records.report().c_str(), stdout);
    std::printf("%zu level records, %zu unfinished writes left over\n", records.levels.size(), records.leftovers.size());
    if (!records.sound()) return 1;
    std::puts("records sound");
    return 0;
  }
  return AutoPlay(argv[1], std::atoi(argv[2])).run();
}
