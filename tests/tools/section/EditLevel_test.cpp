// The section export: the exact file text for a fixed layout, the numbering of the level nodes,
// the file's place and its safe replacement, and a round trip through the game's section reader.
#include "tools/section/EditLevel.h"

#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetPackage.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "engine/util/JsonText.h"
#include "game/data/SectionVO.h"
#include "tools/section/AuthoringError.h"
#include "tools/section/SectionLayout.h"
#include "tests/common/FileText.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readText;
using testsupport::writeText;
using hotfix::EditLevel;
using hotfix::SectionLayout;

const fs::path kFixtures = fs::path(TILEPAINT_SOURCE_DIR) / "tests/tools/section";

// While it lives, every write that would make a file larger fails (as on a full disk).
class FilesCannotGrow {
 public:
  // The limit holds for the whole process, the test runner included, so an object of this class
  // should live in a narrow scope. SIGXFSZ has to be ignored before the limit drops, since its
  // default action ends the process at the first write past the limit.
  FilesCannotGrow() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the process
    rlimit none = saved_;
    // Just the soft limit goes to 0. The hard limit keeps its saved value, because an unprivileged
    // process may raise its soft limit again up to the hard one but can't raise a lowered hard
    // limit.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  // Undoes the constructor in reverse: the limit is lifted while SIGXFSZ is still ignored, so no
  // write can meet the limit with the old signal action back in place.
  ~FilesCannotGrow() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

// Gives each test its own temporary folder and a started asset package. Layouts are read and saved
// inside that folder, so the checked-in fixtures are sources and comparison texts but are never
// written.
class SectionExport : public ::testing::Test {
 protected:
  // The package is started here because load() hands it to SectionLayout::load for every layout a
  // test opens.
  SectionExport() : package("DefaultPackage", TILEPAINT_ASSET_DIR) { package.startOffline(); }

  // The fixed layout, copied so that update may rewrite it.
  std::unique_ptr<SectionLayout> loadFixture() {
    // Copies the fixture over whatever stands at layoutPath, so a second call in one test would
    // discard a saved layout. A test that wants to see its own saved file calls load(layoutPath)
    // instead.
    fs::copy_file(kFixtures / "section7_layout.json", layoutPath, fs::copy_options::overwrite_existing);
    return load(layoutPath);
  }
  // The loader's reason becomes the failure text. EXPECT is used because the ASSERT macros need a
  // function that returns void; after a failed load the null pointer still goes back to the
  // caller.
  std::unique_ptr<SectionLayout> load(const fs::path& path) {
    std::string error;
    auto layout = SectionLayout::load(path, package, &error);
    EXPECT_TRUE(layout) << error;
    return layout;
  }
  // A layout of `group` with the given level children (node JSON texts) under "levels".
  fs::path writeLayout(int group, const std::string& levelChildren) {
    // The name is the same for each call, so a new layout replaces the one before. Tests that loop
    // over cases load each layout before they write the next.
    fs::path path = dataDir.path() / "small_layout.json";
    writeText(path, R"({"name": "S", "components": [{"type": "RectTransform"}, {"type": "EditLevel", "group": )" +
                        std::to_string(group) +
                        R"(}], "children": [
          {"name": "Imageback", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "bg_home"}]},
          {"name": "levels", "components": [{"type": "RectTransform"}], "children": [)" +
                        levelChildren + "]}]}");
    return path;
  }
  // A level node with the three images that update looks at. The sprite names differ so that a
  // mix-up shows: resname is expected to be lv1_1 from ImageIcon and backname bg_menu from
  // ImageBack.
  static std::string level(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "EditLevelNode"}], "children": [
        {"name": "ImageFrame", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "ui_frame"}]},
        {"name": "ImageBack", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "bg_menu"}]},
        {"name": "ImageIcon", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "lv1_1"}]}]})";
  }
  // Makes the folder that exportdata expects to find, since the export does not create it. The
  // path comes from sectionpath itself, so the tests follow its folder scheme.
  fs::path sectionFolder(int group) {
    fs::path folder = EditLevel::sectionpath(dataDir.path(), group).parent_path();
    fs::create_directories(folder);
    return folder;
  }

  // Must stay declared before layoutPath, whose initialiser calls dataDir.path(). Members are
  // destroyed in reverse order, so the folder also outlives the package.
  engine::TemporaryDataDir dataDir;
  engine::AssetPackage package;
  fs::path layoutPath = dataDir.path() / "layout.json";
};

TEST_F(SectionExport, WritesTheExactTextOfTheFixedLayout) {
  // The layout holds a Chinese section name, a level at (12.7, -3.9), a white and a tinted
  // backdrop, the default 0.03 tolerance, a level of kind 0 and a child without a level.
  auto layout = loadFixture();
  EditLevel& section = layout->section();
  section.updateallnodedata();
  sectionFolder(7);
  // The capture starts after the update, so the one-entry list expected below covers just what the
  // export logs.
  engine::LogCapture log;
  fs::path written = section.exportdata(dataDir.path());

  EXPECT_EQ(written, dataDir.path() / "AssetPackage/level/section7/level_7.json");
  EXPECT_EQ(readText(written), readText(kFixtures / "level_7.golden.json"));
  EXPECT_EQ(log.texts(), std::vector<std::string>{"文件保存成功"});
  EXPECT_FALSE(fs::exists(written.string() + ".tmp"));
}

// Without updateallnodedata a level still has id 0, page 0 and an empty picture name, and the
// export writes these as they are. Numbering is a separate step that the caller has to run first.
TEST_F(SectionExport, ExportWritesTheLayoutAsItStandsWithoutNumbering) {
  auto layout = loadFixture();
  std::string text = layout->section().exporttext();
  EXPECT_NE(text.find(R"("id":0,"page":0,"type":1,"resname":"",)"), std::string::npos) << text;
}

// Compares the reader's values with the live nodes and not with constants, so a field that is
// written under a wrong key or in a wrong form shows up by name. The update runs first, as
// otherwise ids and picture names would still be unset.
TEST_F(SectionExport, ReadsBackThroughTheSectionReader) {
  auto layout = loadFixture();
  EditLevel& section = layout->section();
  section.updateallnodedata();
  std::string error;
  auto json = engine::JsonText::parse(section.exporttext(), &error);
  ASSERT_TRUE(json) << error;
  hotfix::SectionVO vo;
  vo.init(*json);

  EXPECT_EQ(vo.id, 7);
  EXPECT_EQ(vo.name, "中文 Garden");
  ASSERT_TRUE(vo.backcolor);
  EXPECT_EQ(vo.backcolor->r, section.backcolor.r);
  EXPECT_EQ(vo.backcolor->g, section.backcolor.g);
  EXPECT_EQ(vo.backcolor->b, section.backcolor.b);
  std::vector<hotfix::EditLevelNode*> nodes = section.getallnode();
  // An assertion, because the loop indexes both lists by the same i and relies on the export
  // keeping the order of getallnode().
  ASSERT_EQ(vo.levelVOs.size(), nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const hotfix::LevelVO& read = vo.levelVOs[i];
    const hotfix::EditLevelNode& made = *nodes[i];
    SCOPED_TRACE(made.node()->name());
    EXPECT_EQ(read.id, made.id);
    EXPECT_EQ(read.page, made.page);
    EXPECT_EQ(read.type, made.type);
    EXPECT_EQ(read.w, made.w);
    EXPECT_EQ(read.h, made.h);
    EXPECT_EQ(read.resname, made.resname);
    EXPECT_EQ(read.backname, made.backname);
    EXPECT_EQ(read.tilecount, made.tilecount);
    EXPECT_EQ(read.maxtext, made.maxtext);
    EXPECT_EQ(read.mintextcount, made.mintextcount);
    EXPECT_EQ(read.maxtextcount, made.maxtextcount);
    ASSERT_TRUE(read.backcolor && read.linecolor);
    EXPECT_EQ(read.backcolor->b, made.backcolor.b);
    EXPECT_EQ(read.linecolor->g, made.linecolor.g);
    // The cut settings belong to levels of type 1 alone; the fixture's second level has type 0 and
    // must be read back without them.
    EXPECT_EQ(read.cut.has_value(), made.type == 1);
    if (read.cut) {
      // Exact equality works because each float survives widening: 0.03f becomes the double
      // 0.0299999993..., which narrows to the same float again.
      EXPECT_EQ(read.cut->tolerance, made.tolerance);  // the widened digits read back exactly
      EXPECT_EQ(read.cut->alpha, made.alpha);
      EXPECT_EQ(read.cut->mincount, made.mincount);
    }
  }
  // Positions lose their fraction towards zero: 12.7 gives 12 and -3.9 gives -3, where rounding
  // down would give -4.
  EXPECT_EQ(vo.levelVOs[0].x, 12);
  EXPECT_EQ(vo.levelVOs[0].y, -3);
  EXPECT_EQ(vo.levelVOs[1].x, -150);
}

// An id is group * 100 plus the level's place, counted from 1 among the level nodes. In group 3
// the plain child between a and b is skipped, so b gets 302 and not 303; in group 12 a leading
// plain child leaves the first level at 1201.
TEST_F(SectionExport, NumbersLevelsByTheirPlaceAmongTheLevelNodes) {
  struct Case {
    int group;
    std::string children;
    std::vector<int> ids;
  };
  const std::string plain = R"({"name": "plain", "components": [{"type": "RectTransform"}]})";
  const std::vector<Case> cases = {
      {0, level("a") + "," + level("b"), {1, 2}},
      {3, level("a") + "," + plain + "," + level("b"), {301, 302}},
      {12, plain + "," + level("a"), {1201}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    auto layout = load(writeLayout(c.group, c.children));
    layout->section().updateallnodedata();
    std::vector<int> ids;
    for (auto* node : layout->section().getallnode()) {
      ids.push_back(node->id);
      EXPECT_EQ(node->page, c.group);
      EXPECT_EQ(node->resname, "lv1_1");
      EXPECT_EQ(node->backname, "bg_menu");
    }
    EXPECT_EQ(ids, c.ids);
  }
}

// Section 0 is a valid section. The layout sets no lvname, so the name is written empty and isn't
// taken from the root node's name "S"; the missing levels give an empty list, not a missing key.
TEST_F(SectionExport, SectionZeroWithoutLevelsWritesAnEmptyNodeList) {
  auto layout = load(writeLayout(0, ""));
  sectionFolder(0);
  fs::path written = layout->section().exportdata(dataDir.path());
  EXPECT_EQ(written, dataDir.path() / "AssetPackage/level/section0/level_0.json");
  EXPECT_EQ(readText(written), R"({"id":0,"name":"","backcolor":{"r":0.0,"g":0.0,"b":0.0},"nodes":[]})");
}

TEST_F(SectionExport, AFailedWriteKeepsTheOldFile) {
  auto layout = loadFixture();
  fs::path path = EditLevel::sectionpath(dataDir.path(), 7);
  // The folder must exist here, or the export would throw for the missing folder and the write
  // failure would go untested.
  sectionFolder(7);
  writeText(path, "old");
  engine::LogCapture log;
  {
    FilesCannotGrow full;
    EXPECT_THROW(layout->section().exportdata(dataDir.path()), hotfix::AuthoringError);
  }
  EXPECT_EQ(readText(path), "old");
  // Counts entries instead of looking for one name, so a temporary file is noticed whatever it is
  // called. The single entry allowed is the old section file.
  EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1)
      << "the temporary file was left";
  EXPECT_FALSE(log.contains("文件保存成功"));
}

// sectionFolder() is left out on purpose. The message has to name the folder, and not even a
// parent folder may appear.
TEST_F(SectionExport, AMissingFolderIsReportedAndNothingIsWritten) {
  auto layout = loadFixture();
  try {
    layout->section().exportdata(dataDir.path());
    FAIL() << "exported without its folder";
  } catch (const hotfix::AuthoringError& e) {
    EXPECT_NE(std::string(e.what()).find("section7"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(fs::exists(dataDir.path() / "AssetPackage"));
}

TEST_F(SectionExport, ALevelWithoutItsBackdropImageIsReportedByName) {
  std::string broken = R"({"name": "lonely", "components": [{"type": "RectTransform"}, {"type": "EditLevelNode"}],
      "children": [{"name": "ImageFrame", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";
  auto layout = load(writeLayout(1, broken));
  try {
    layout->section().updateallnodedata();
    FAIL() << "updated a level without images";
  } catch (const hotfix::AuthoringError& e) {
    EXPECT_NE(std::string(e.what()).find("lonely"), std::string::npos) << e.what();
  }
}

TEST_F(SectionExport, UpdateWritesTheFilledFieldsBackIntoTheLayout) {
  auto layout = loadFixture();
  layout->section().updateallnodedata();
  std::string error;
  ASSERT_TRUE(layout->save(&error)) << error;

  // Loads the saved file itself; loadFixture() would copy the original over it and hide a field
  // that was not saved.
  auto again = load(layoutPath);
  EditLevel& section = again->section();
  EXPECT_EQ(section.lvname, "中文 Garden");
  EXPECT_EQ(section.backcolor, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
  std::vector<hotfix::EditLevelNode*> nodes = section.getallnode();
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0]->id, 701);
  EXPECT_EQ(nodes[1]->id, 702);
  EXPECT_EQ(nodes[1]->resname, "lv1_2");
  EXPECT_EQ(nodes[1]->backcolor, (engine::Color{0.5f, 0.25f, 0.125f, 1}));
  EXPECT_EQ(nodes[1]->type, 0);  // the fields update does not fill are kept
  EXPECT_EQ(nodes[1]->maxh, 14);
  // No update runs on the reloaded layout, so the matching text proves that the saved fields alone
  // carry all that the export needs.
  EXPECT_EQ(section.exporttext(), readText(kFixtures / "level_7.golden.json"));
}

// A refusal is a null result plus a reason. The second text is sound JSON and a proper node, so it
// gets past parsing and fails for want of the EditLevel component.
TEST_F(SectionExport, ALayoutThatIsNotASectionIsRefused) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"not json", "not a JSON node object"},
      {R"({"name": "x", "components": [{"type": "RectTransform"}]})", "no EditLevel"},
  };
  for (const Case& c : cases) {
    fs::path path = dataDir.path() / "bad.json";
    writeText(path, c.text);
    std::string error;
    EXPECT_FALSE(SectionLayout::load(path, package, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

// The cleaning works on characters, not on parsed JSON. Backslashes go first in effect: \" leaves
// a bare quote and \t leaves the letter t. Then one quote after each [ and one before each ] is
// dropped, so ["",""] becomes [","]. The quotes in {"a" and in "} stay, and text outside ASCII
// passes unchanged.
TEST(SectionText, DropsBackslashesAndTheQuotesBesideBracketsAndBraces) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {R"({"a":"x\"y"})", R"({"a":"x"y"})"},
      {R"({"a":"tab\t"})", R"({"a":"tabt"})"},
      {R"({"a":"\u0001"})", R"({"a":"u0001"})"},
      {R"({"a":["{\"b\":1}"]})", R"({"a":[{"b":1}]})"},
      {R"({"a":"中"})", R"({"a":"中"})"},
      {R"(["",""])", R"([","])"},
  };
  for (const Case& c : cases) EXPECT_EQ(EditLevel::cleantext(c.in), c.out) << c.in;
}

}  // namespace
