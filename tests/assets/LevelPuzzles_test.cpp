// Every level picture as the game plays it: cut into regions with the game's cut
// parameters on both screen shapes, and every region given a number puzzle with the
// game's generator arguments. A picture whose regions cannot be generated would leave
// a level that cannot be finished.
#include <gtest/gtest.h>

#include <algorithm>

#include "puzzle/SMapManage.h"
#include "puzzle/SPixelPicture.h"
#include "puzzle/SRandom.h"
#include "tests/assets/PackageFiles.h"
#include "tools/pixelart/PngFile.h"

using namespace assettest;

namespace {

// The cut of the level parameters, with the limits the two screen shapes put on them:
// tall screens allow regions 9 wide, wide screens 12.
struct Screen {
    const char* name;
    int gameW, gameH;
};
constexpr Screen kScreens[] = {{"tall", 9, 14}, {"wide", 12, 14}};
constexpr float kTolerance = 0.03f, kAlpha = 0.5f;
constexpr int kMinCell = 3, kMaxCell = 9, kMaxW = 14, kMaxH = 14, kMinCount = 40;
constexpr int kTileCount = 6, kMaxText = 16, kMinTextCount = 5, kMaxTextCount = 15, kRecount = 3;
constexpr unsigned kSeeds[] = {1, 2, 3, 4, 5};

smap::SPixelPicture toPicture(const pixelart::PixelImage& img) {
    smap::SPixelPicture pic(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const auto c = img.at(x, img.height() - 1 - y);  // the engine counts rows from the bottom
            pic.setPixel(x, y, {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
        }
    return pic;
}

smap::SArchiveMap cut(const smap::SPicture& pic, const Screen& screen) {
    return smap::SMapManage::CreateArchiveMap(pic, kTolerance, kAlpha, kMinCell, std::min(kMaxCell, screen.gameW),
                                              std::min(kMaxW, screen.gameW), std::min(kMaxH, screen.gameH), kMinCount);
}

// The region's number puzzle with the generator arguments the board uses for a region of its size.
std::shared_ptr<smap::SArchiveGameMap> puzzleFor(const smap::SArchiveMapGroup& group) {
    const int q = static_cast<int>(group.tiles.size()) / kTileCount;
    const int mincount = std::max(q + 1, kMinTextCount);
    const int maxcount = std::min(static_cast<int>(static_cast<float>(q) * 1.5f), kMaxTextCount);
    return smap::SMapManage::CreateArchiveGameMap(group, mincount, maxcount, kMaxText, kRecount);
}

smap::SPixelPicture levelPicture(const std::string& name) {
    std::string err;
    const auto img = pixelart::PngFile::read(spritePath(name).string(), err);
    EXPECT_EQ(err, "") << name;
    return toPicture(img);
}

}  // namespace

TEST(LevelPuzzles, EveryRegionOfEveryLevelGetsAPuzzle) {
    const auto names = configuredLevelNames();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        const auto pic = levelPicture(name);
        for (const Screen& screen : kScreens)
            for (unsigned seed : kSeeds) {
                smap::SRandom::seed(seed);
                const smap::SArchiveMap map = cut(pic, screen);
                ASSERT_FALSE(map.groups.empty()) << name << " has no regions";
                for (const auto& group : map.groups) {
                    EXPECT_NE(puzzleFor(group), nullptr) << name << " (" << screen.name << " screen, seed " << seed
                                                         << "): region " << group.id << " of " << group.tiles.size()
                                                         << " tiles gets no puzzle";
                }
            }
    }
}

TEST(LevelPuzzles, TheTutorialPictureSplitsIntoSeveralRegions) {
    const auto pic = levelPicture("lv1_1");
    for (const Screen& screen : kScreens)
        for (unsigned seed : kSeeds) {
            smap::SRandom::seed(seed);
            EXPECT_GE(cut(pic, screen).groups.size(), 2u) << screen.name << " screen, seed " << seed;
        }
}

// The tutorial starts on a region drawn at random and teaches by hinting numbers the
// player has still to box; tiles numbered 1 are boxed before play starts. A crumb of a
// region holding only such tiles would end the tutorial before it has shown anything.
TEST(LevelPuzzles, EveryTutorialRegionHasNumbersToHint) {
    const auto pic = levelPicture("lv1_1");
    for (const Screen& screen : kScreens)
        for (unsigned seed = 1; seed <= 20; ++seed) {
            smap::SRandom::seed(seed);
            for (const auto& group : cut(pic, screen).groups) {
                const auto puzzle = puzzleFor(group);
                ASSERT_NE(puzzle, nullptr);
                const auto hintable = std::count_if(puzzle->tiles.begin(), puzzle->tiles.end(), [](const auto& t) { return t.text >= 2; });
                EXPECT_GE(hintable, 2) << screen.name << " screen, seed " << seed << ": region at (" << group.x << ", " << group.y
                                       << ") of " << group.tiles.size() << " tiles";
            }
        }
}
