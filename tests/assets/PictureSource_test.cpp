// The picture text format: what a good source renders to, and the message each
// kind of broken source gets (a typo must never silently change a picture).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/pixelart/AssetBuilder.h"
#include "tools/pixelart/LevelPictureRules.h"
#include "tools/pixelart/PictureSource.h"
#include "tools/pixelart/PngFile.h"

using namespace pixelart;

namespace {

const std::string kPalette = "palette\n. none\nk #102030\nr #d93b30\n";

// Looks through all the errors, not just the first, because one broken text may draw several
// messages.
bool anyErrorContains(const PictureSource& s, const std::string& text) {
    for (const auto& e : s.errors())
        if (e.find(text) != std::string::npos) return true;
    return false;
}

// Adds a third visible colour for the level rules; the "too few colours" case below shows that two
// are rejected.
const std::string kLevelPalette = "palette\n. none\nk #102030\nr #d93b30\ng #30a040\n";

// A 16 x 16 picture: an outline ring round a middle with one dot in it.
std::string levelPicture(const std::string& palette = kLevelPalette, char middle = 'r', char dot = 'g') {
    // With the defaults the result passes all the level rules, so a test can break one rule by
    // changing one argument or putting one line in front.
    std::string text = palette + "picture\n";
    for (int y = 0; y < 16; ++y) {
        std::string row(16, '.');
        // Rows and columns 2 to 13 form a 12 by 12 square inside a clear margin two pixels wide.
        // Its border is k and its 10 by 10 inside is the middle colour.
        if (y >= 2 && y < 14)
            for (int x = 2; x < 14; ++x) row[x] = (x == 2 || x == 13 || y == 2 || y == 13) ? 'k' : middle;
        // Has to come after the fill, which would otherwise overwrite the dot.
        if (y == 8) row[8] = dot;
        text += row + "\n";
    }
    return text;
}

}  // namespace

// Coordinates are (column, row) with row 0 at the top: the '.' ending the first row is (2, 0), and
// the k ending the second is (2, 1). The "none" colour renders as four zero bytes, alpha included.
TEST(PictureSource, RendersRowsTopFirstWithTheirColours) {
    const auto src = PictureSource::parse(kPalette + "picture\nkr.\n.rk\n", "t");
    ASSERT_TRUE(src.ok()) << src.errors().front();
    const PixelImage img = src.render(src.frames().front());
    ASSERT_EQ(img.width(), 3);
    ASSERT_EQ(img.height(), 2);
    EXPECT_EQ(img.at(0, 0), (Rgba{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(img.at(1, 0), (Rgba{0xd9, 0x3b, 0x30, 255}));
    EXPECT_EQ(img.at(2, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(img.at(2, 1), (Rgba{0x10, 0x20, 0x30, 255}));
}

// Each text must fail with its own message somewhere among the errors; further errors are allowed.
// In the merging case #102030 and #152530 differ by 5, 5 and 0, under the limit of eight in every
// channel.
TEST(PictureSource, ReportsEachKindOfBrokenSource) {
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"ragged row", kPalette + "picture\nkr\nk\n", "is 1 wide"},
        {"unknown character", kPalette + "picture\nkx\nrk\n", "'x' is not in the palette"},
        {"colour defined twice", "palette\n. none\nk #102030\nk #ffffff\npicture\nk.\n", "defined twice"},
        {"bad colour", "palette\n. none\nk #10203\npicture\nk.\n", "is not a colour"},
        {"colours that would merge", "palette\nk #102030\nj #152530\npicture\nkj\n", "too close"},
        {"unused colour", kPalette + "picture\nkk\n", "'r' is never used"},
        {"no grid", kPalette, "no picture"},
        {"grid before palette", "picture\nkk\n", "palette must come before"},
        {"unknown directive", "shine 3\n" + kPalette + "picture\nkr\n", "unknown directive"},
        {"scale out of range", "scale 40\n" + kPalette + "picture\nkr\n", "scale must be"},
        {"picture and frames", kPalette + "picture\nkr\nframe a\nkr\n", "not both"},
        {"frames of two sizes", kPalette + "frame a\nkr\nframe b\nk\n", "size of the first"},
        {"frame name twice", kPalette + "frame a\nkr\nframe a\nrk\n", "appears twice"},
    };
    for (const Case& c : cases) {
        const auto src = PictureSource::parse(c.text, "case");
        EXPECT_FALSE(src.ok()) << c.what;
        EXPECT_TRUE(anyErrorContains(src, c.message)) << c.what << ": " << (src.ok() ? "" : src.errors().front());
    }
}

TEST(PictureSource, MessagesNameTheSourceAndLine) {
    const auto src = PictureSource::parse(kPalette + "picture\nkr\nkx\n", "lv9_9.txt");
    ASSERT_FALSE(src.ok());
    EXPECT_EQ(src.errors().front().rfind("lv9_9.txt:7:", 0), 0u) << src.errors().front();
}

// The channels are judged one by one, not summed: a single difference of 8 is enough, while three
// differences of 7, 21 in total, are not.
TEST(PictureSource, ColoursEightApartInOneChannelStayDistinct) {
    EXPECT_TRUE(coloursDistinct({100, 100, 100, 255}, {108, 100, 100, 255}));
    EXPECT_FALSE(coloursDistinct({100, 100, 100, 255}, {107, 93, 107, 255}));
}

// The default picture is accepted first, so a rejected variant of it fails because of what the
// case changed. In the last case the dot is drawn in r as well, leaving k and r: clear pixels do
// not count as a colour.
TEST(LevelPictureRules, AcceptsAPlainPictureAndRejectsEachBrokenRule) {
    EXPECT_TRUE(LevelPictureRules::check(PictureSource::parse(levelPicture(), "ok"), "ok").empty());
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"too small", kPalette + "picture\nkr.\nrk.\n", "outside 16 to 48"},
        {"half transparent", levelPicture("palette\n. none\nk #102030\ng #30a040\nh #8080ff80\n", 'h'), "half transparent"},
        {"scaled", "scale 2\n" + levelPicture(), "scale 1"},
        {"sprite settings", "pixels-per-unit 64\n" + levelPicture(), "no sprite settings"},
        {"too few colours", levelPicture(kPalette, 'r', 'r'), "2 colours"},
    };
    for (const Case& c : cases) {
        const auto problems = LevelPictureRules::check(PictureSource::parse(c.text, c.what), c.what);
        bool found = false;
        for (const auto& p : problems) found = found || p.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << c.what << ": " << (problems.empty() ? "no problem reported" : problems.front());
    }
}

// An image with nothing visible has width 0. Alpha 1 already counts as visible, and both edges are
// included: columns 2 to 7 give width 6, rows 3 to 5 give height 3.
TEST(LevelPictureRules, VisibleBoundsCoverEveryPixelWithAlpha) {
    PixelImage img(10, 8);
    EXPECT_EQ(LevelPictureRules::visibleBounds(img).w, 0);
    img.set(2, 3, {1, 1, 1, 1});
    img.set(7, 5, {1, 1, 1, 255});
    const PixelBounds b = LevelPictureRules::visibleBounds(img);
    EXPECT_EQ(b.x, 2);
    EXPECT_EQ(b.y, 3);
    EXPECT_EQ(b.w, 6);
    EXPECT_EQ(b.h, 3);
}

// Each 2 by 2 frame becomes a 4 by 4 cell at scale 2. Ten frames need two rows of eight cells, so
// the sheet is 32 by 8. Frame 9 falls in column 9 % 8 = 1 and row 9 / 8 = 1, which puts its corner
// at (4, 4).
TEST(AssetBuilder, LaysSheetFramesOutEightToARowAtScale) {
    std::string text = "scale 2\n" + kPalette;
    for (int i = 0; i < 10; ++i) text += "frame f" + std::to_string(i) + "\nkr\nr.\n";
    std::vector<std::string> errors;
    const BuiltAsset sheet = AssetBuilder::build(PictureSource::parse(text, "s"), "s", AssetKind::Sheet, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(sheet.image.width(), 8 * 4);
    EXPECT_EQ(sheet.image.height(), 2 * 4);
    ASSERT_EQ(sheet.rects.size(), 10u);
    EXPECT_EQ(sheet.rects[9].name, "f9");
    EXPECT_EQ(sheet.rects[9].x, 4);
    EXPECT_EQ(sheet.rects[9].y, 4);
    EXPECT_EQ(sheet.image.at(4 + 3, 4 + 3), (Rgba{0, 0, 0, 0}));  // the '.' of frame f9, magnified
    // Offset (2, 1) inside the cell halves to source pixel (1, 0), the r of the frame's top row.
    EXPECT_EQ(sheet.image.at(4 + 2, 4 + 1), (Rgba{0xd9, 0x3b, 0x30, 255}));
    // Matches the text itself, so key order and spacing are fixed along with the numbers.
    EXPECT_NE(sheet.json.find("{\"name\": \"f9\", \"x\": 4, \"y\": 4, \"w\": 4, \"h\": 4}"), std::string::npos);
}

// The changed pixels sit in opposite corners, and one has a different value in each colour
// channel, so a flipped image or swapped channels would not compare equal.
TEST(PngFile, WritesAndReadsBackTheSamePixels) {
    PixelImage img(5, 3, {10, 20, 30, 255});
    img.set(4, 2, {0, 0, 0, 0});
    img.set(0, 0, {255, 1, 128, 255});
    const auto path = (std::filesystem::temp_directory_path() / "tilepaint_pngfile_test.png").string();
    ASSERT_EQ(PngFile::write(path, img), "");
    std::string err;
    const PixelImage back = PngFile::read(path, err);
    std::filesystem::remove(path);
    EXPECT_EQ(err, "");
    EXPECT_EQ(back, img);
}

// A failed read gives both an empty image and a message that names the file.
TEST(PngFile, ReportsAFileThatIsNotAPicture) {
    std::string err;
    const PixelImage img = PngFile::read(TILEPAINT_SOURCE_DIR "/assets/README.md", err);
    EXPECT_TRUE(img.empty());
    EXPECT_NE(err.find("README.md"), std::string::npos);
}
