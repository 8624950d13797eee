/*
 * Builds small package folders on disk and checks what AssetPackage returns and logs for them. A
 * test fills a PackageDir, then makes an AssetPackage on its root and loads by name, without file
 * extension. A failed load gives null, and a LogCapture made beforehand counts the lines logged.
 * In the tables of cases the capture is made inside the loop, so one case's lines do not count for
 * the next.
 */
#include "engine/assets/AssetPackage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/gfx/Png.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteSheet.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// A package folder made for one test, removed afterwards.
struct PackageDir {
  fs::path root;
  // Clears the folder first, since a run that was stopped early leaves its files behind. Names
  // must differ between tests: two running at once under one name would delete each other's files.
  explicit PackageDir(const std::string& name) : root(fs::temp_directory_path() / ("tilepaint_" + name)) {
    fs::remove_all(root);
    for (const char* d : {"templates", "sprites", "sheets", "clips", "texts"}) fs::create_directories(root / d);
  }
  ~PackageDir() { fs::remove_all(root); }
  // The stream is a temporary, closed at the end of the statement, so the next one can read the
  // file. The subfolder must already exist.
  void write(const std::string& rel, const std::string& text) const { std::ofstream(root / rel, std::ios::binary) << text; }
  void picture(const std::string& rel, int w, int h) const {
    Bitmap b(w, h, Rgba8{255, 0, 0, 255});
    // ASSERT_TRUE leaves only this helper when saving fails; the calling test is marked as failed
    // but runs on.
    ASSERT_TRUE(Png::save(b, (root / rel).string()));
  }
};

TEST(AssetPackage, LoadsEachKindFromItsOwnFolder) {
  PackageDir dir("kinds");
  dir.picture("sprites/lv1_1.png", 21, 21);
  dir.write("sprites/lv1_1.json", R"({"pivot": [0, 0], "pixelsPerUnit": 1})");
  dir.write("texts/BagConfig.json", R"({"Bags": []})");
  dir.write("templates/Thing.json", R"({"name": "Thing"})");
  AssetPackage package("DefaultPackage", dir.root);
  EXPECT_TRUE(package.startOffline()->isDone());
  auto sprite = package.loadSprite("lv1_1");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->texture()->width(), 21);
  EXPECT_EQ(sprite->pivot(), (Vec2{0, 0}));
  EXPECT_EQ(sprite->texture()->filter(), FilterMode::Nearest);
  // Compares the pointers, so a second sprite with equal contents would fail here.
  EXPECT_EQ(package.loadSprite("lv1_1"), sprite);  // cached and shared
  EXPECT_EQ(package.loadText("BagConfig")->text(), R"({"Bags": []})");
  // Another kind under the same name is not found.
  LogCapture log;
  // All three names exist, but as a sprite, a text and a template. Each miss logs its own line,
  // hence three.
  EXPECT_FALSE(package.loadText("lv1_1"));
  EXPECT_FALSE(package.loadSprite("BagConfig"));
  EXPECT_FALSE(package.loadSheet("Thing"));
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST(AssetPackage, AMissIsLoggedOnceAndLookedUpAgain) {
  PackageDir dir("miss");
  AssetPackage package("DefaultPackage", dir.root);
  LogCapture log;
  EXPECT_FALSE(package.loadText("LevelConfig"));
  EXPECT_FALSE(package.loadText("LevelConfig"));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("no text named \"LevelConfig\""));
  // The file appears after two misses. Only the repeated log line was held back, so this load
  // looks again and finds it.
  dir.write("texts/LevelConfig.json", "{}");
  EXPECT_TRUE(package.loadText("LevelConfig"));
}

TEST(AssetPackage, DamagedOrUnsafeInputGivesNullAndOneLine) {
  PackageDir dir("damaged");
  dir.write("sprites/broken.png", "not a picture at all");
  dir.write("templates/Half.json", R"({"name": "Half", "children": [)");
  dir.picture("sheets/numbers.png", 8, 8);
  dir.write("sheets/numbers.json", R"({"frames": []})");
  dir.write("clips/hiss.wav", "RIFF but no sound in it");
  AssetPackage package("DefaultPackage", dir.root);
  struct Case {
    const char* what;
    std::function<bool()> load;
    const char* fragment;
  };
  // The lambdas run later, on the one package they hold by reference, and !! turns the returned
  // pointer into a bool. The sheet's JSON is valid but has "frames" where "sprites" is needed.
  const Case cases[] = {
      {"picture", [&] { return !!package.loadSprite("broken"); }, "broken.png"},
      {"template", [&] { return !!package.loadTemplate("Half"); }, "template \"Half\": not valid JSON"},
      {"sheet", [&] { return !!package.loadSheet("numbers"); }, "needs a \"sprites\" list"},
      {"clip", [&] { return !!package.loadClip("hiss"); }, "hiss.wav could not be read"},
      {"name", [&] { return !!package.loadText("../../etc/passwd"); }, "is not a valid text name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    EXPECT_FALSE(c.load());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(c.fragment)) << log.texts()[0];
  }
}

TEST(AssetPackage, SheetKeepsItsOrderAndSkipsBadEntries) {
  PackageDir dir("sheet");
  dir.picture("sheets/textgroup.png", 64, 32);
  // The picture is 64 by 32. "outside" ends at 48 + 32 = 80. "wide" ends at 1 + 2147483647 and
  // "tall" at 2 + 2147483646, both one more than a 32-bit int holds.
  dir.write("sheets/textgroup.json", R"({"sprites": [
      {"name": "textgroup_1", "x": 32, "y": 0, "w": 32, "h": 32},
      {"name": "textgroup_0", "x": 0, "y": 0, "w": 32, "h": 32},
      {"name": "outside", "x": 48, "y": 0, "w": 32, "h": 32},
      {"name": "wide", "x": 1, "y": 0, "w": 2147483647, "h": 8},
      {"name": "tall", "x": 0, "y": 2, "w": 8, "h": 2147483646},
      {"name": "textgroup_0", "x": 0, "y": 0, "w": 16, "h": 16}]})");
  AssetPackage package("DefaultPackage", dir.root);
  LogCapture log;
  auto sprites = package.loadSheetSprites("textgroup");
  // Two good frames and the repeated textgroup_0 remain: a duplicate name stays in the list, while
  // find gives the first, 32 wide rather than 16.
  ASSERT_EQ(sprites.size(), 3u);
  EXPECT_EQ(sprites[0]->name(), "textgroup_1");
  EXPECT_EQ(sprites[1]->name(), "textgroup_0");
  EXPECT_EQ(package.loadSheet("textgroup")->find("textgroup_0")->rect().w, 32);  // the first of the name
  // A frame whose far edge lies beyond the largest int is outside too, not wrapped around.
  for (const char* name : {"outside", "wide", "tall"})
    EXPECT_TRUE(log.contains("(\"" + std::string(name) + "\") lies outside the picture")) << name;
}

TEST(AssetPackage, StartFailsForAFolderThatIsNoPackageAndSaysWhich) {
  PackageDir plain("not_a_package");
  fs::remove_all(plain.root / "templates");
  PackageDir file("a_file");
  // A plain file takes the folder's place at the same path; the destructor's remove_all deletes
  // that as well.
  fs::remove_all(file.root);
  std::ofstream(file.root) << "not a folder";
  struct Case {
    fs::path root;
    std::string why;
  };
  const Case cases[] = {
      {fs::temp_directory_path() / "tilepaint_no_such_package", "does not exist"},
      {file.root, "is not a folder"},
      {plain.root, "holds no templates folder"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    AssetPackage package("DefaultPackage", c.root);
    auto op = package.startOffline();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->succeeded());
    EXPECT_FALSE(package.isStarted());
    EXPECT_NE(op->error().find(c.root.string()), std::string::npos) << op->error();
    EXPECT_NE(op->error().find(c.why), std::string::npos) << op->error();
    EXPECT_EQ(log.lines().size(), 1u);
  }
}

}  // namespace
}  // namespace engine
