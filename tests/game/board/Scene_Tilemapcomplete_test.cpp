// The finished-picture reveal: pacing by queue length, frame by frame, no cell painted twice, a
// new queue dropping the old, and damaged palette indices.
#include "game/board/Scene_Tilemapcomplete.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {

using boardtest::BoardFixture;

// A record of one region of n cells (rows of 100), palette colour 1, completed or not.
std::shared_ptr<smap::SArchiveMapData> recordOf(int n, bool completed, int color = 1) {
  auto record = std::make_shared<smap::SArchiveMapData>();
  record->am = std::make_shared<smap::SArchiveMap>();
  record->am->w = 100;
  // One row more than the full hundreds, so a partly filled last row has room: 120 cells give a
  // height of 2.
  record->am->h = n / 100 + 1;
  record->am->colors = {{0, 0, 0, 0}, {0.9f, 0.3f, 0.2f, 1}};
  smap::SArchiveMapGroup g;
  g.id = 1;
  // Cells fill row by row, so no two share a position and the tilemap's count equals the cells
  // painted: cell 120 lies at (20, 1).
  for (int i = 0; i < n; ++i) g.tiles.emplace_back(i % 100, i / 100, color);
  record->am->groups.push_back(g);
  record->allcount = n;
  // The entry is the id of the record's one region, which is what marks it as completed.
  if (completed) record->cglist.push_back(1);
  return record;
}

class RevealTest : public BoardFixture {
 protected:
  hotfix::Scene_Tilemapcomplete& reveal() { return *board.stilemapcomplete; }
  std::size_t painted() { return reveal().tilemap->tileCount(); }
};

TEST_F(RevealTest, TheRevealIsPacedByItsLengthAndPaintsEveryCellOnce) {
  struct Case {
    int cells, count;
    float seconds;
  };
  // The pace assumes 60 frames a second. Up to 900 cells the reveal aims at 30 frames, so 899 / 30
  // gives 29 a frame, with at least 1. From 900 to 3600 it is 30 a frame and the time grows: 1800
  // / 30 = 60 frames, 1 s. Beyond that the time stays at 2 s and the count grows: 7200 / 120 = 60.
  for (Case c : {Case{1, 1, 0.5f}, Case{29, 1, 0.5f}, Case{899, 29, 0.5f}, Case{900, 30, 0.5f}, Case{1800, 30, 1.0f},
                 Case{3600, 30, 2.0f}, Case{3601, 30, 2.0f}, Case{7200, 60, 2.0f}}) {
    // The component is reused for each case, so the counts below hold only because new data clears
    // the cells painted before.
    reveal().setData(recordOf(c.cells, true));
    EXPECT_FLOAT_EQ(reveal().drawcompletenode(), c.seconds) << c.cells;
    EXPECT_EQ(reveal().count, c.count) << c.cells;
    // Division rounded up, as the last frame may paint fewer cells: 3601 at 30 a frame takes 121
    // frames, the last one painting a single cell.
    const int frames = (c.cells + c.count - 1) / c.count;
    for (int f = 1; f <= frames; ++f) {
      reveal().Update(0.02f);
      const std::size_t expected = std::min<std::size_t>(c.cells, static_cast<std::size_t>(f) * c.count);
      ASSERT_EQ(painted(), expected) << c.cells << " cells, frame " << f;
      ASSERT_EQ(reveal().tilelist.size(), c.cells - expected) << c.cells << " cells, frame " << f;
    }
    // One update beyond the end: an empty queue must paint nothing more.
    reveal().Update(0.02f);
    EXPECT_EQ(painted(), static_cast<std::size_t>(c.cells));
  }
}

TEST_F(RevealTest, WithoutCompletedRegionsNothingIsQueuedAndTheOldQueueIsDropped) {
  reveal().setData(recordOf(2000, true));
  reveal().drawcompletenode();
  // One frame paints 30 of the 2000 cells, so both painted cells and a waiting queue exist when
  // the data changes. Neither may carry over to the new picture.
  reveal().Update(0.02f);
  reveal().setData(recordOf(50, false));
  EXPECT_EQ(reveal().drawcompletenode(), 0.0f);
  EXPECT_TRUE(reveal().tilelist.empty());
  EXPECT_EQ(reveal().count, 30);  // kept from the last paced reveal
  reveal().Update(0.02f);
  EXPECT_EQ(painted(), 0u);
}

TEST_F(RevealTest, LookModeQueuesThePictureAndPlayPaintsARegionAtOnce) {
  reveal().setData(recordOf(3000, false));
  // The region is not completed, yet all its cells are queued: look mode ignores the list of
  // completed regions.
  reveal().drawallnode();
  EXPECT_EQ(reveal().tilelist.size(), 3000u);
  EXPECT_EQ(reveal().count, 30);
  reveal().setData(recordOf(120, false));  // the old queue no longer reaches this picture...
  // No update is run before the count, so the region is painted by the call itself and not through
  // the queue.
  reveal().drawgrouptile(reveal().data->am->groups[0]);
  EXPECT_EQ(painted(), 120u);
  reveal().drawallnode();  // ...and a new queue replaces it
  EXPECT_EQ(reveal().tilelist.size(), 120u);
}

TEST_F(RevealTest, APaletteIndexOutsideThePaletteIsSkippedAndLoggedOnce) {
  engine::LogCapture log;
  reveal().setData(recordOf(40, true, 7));
  // The bad index is met on both paths, painted directly here and through the queue below, and
  // still gives one log line in all.
  reveal().drawgrouptile(reveal().data->am->groups[0]);
  reveal().drawcompletenode();
  // Forty cells are queued at 1 a frame, so 60 updates are enough to reach every one of them.
  for (int i = 0; i < 60; ++i) reveal().Update(0.02f);
  EXPECT_EQ(painted(), 0u);
  EXPECT_EQ(boardtest::linesWith(log, "palette colour 7"), 1);
}

}  // namespace
