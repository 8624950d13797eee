/*
 * Checks that materials load by path, are shared between callers and are reported in the log when
 * an entry or a whole file is unusable, and that the asset folder can be overridden and given
 * back. Both loading tests start a LogCapture before their first load, so it sees what those loads
 * write.
 */
#include "engine/assets/BuiltinResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDirectory.h"
#include "engine/gfx/Material.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

TEST(BuiltinResources, TheGamesMaterialsAreSharedByPath) {
  BuiltinResources res(TILEPAINT_RESOURCE_DIR);
  LogCapture log;
  for (const char* path : {"materials/Xianxingguang", "materials/uitilematerial"}) {
    SCOPED_TRACE(path);
    auto m = res.loadMaterial(path);
    ASSERT_TRUE(m);
    EXPECT_EQ(res.loadMaterial(path), m);
    EXPECT_TRUE(Material::isKnownShader(m->shaderName()));
  }
  auto gray = res.loadMaterial("UI/Grayscale");
  ASSERT_TRUE(gray);
  EXPECT_EQ(gray->shaderName(), "UI/Grayscale");
  EXPECT_TRUE(log.lines().empty());
}

TEST(BuiltinResources, MaterialFilesAreReadAndCheckedEntryByEntry) {
  const fs::path root = fs::temp_directory_path() / "tilepaint_resources";
  // A run that stops at an ASSERT skips the removal at the end, so leftovers are cleared first.
  fs::remove_all(root);
  fs::create_directories(root / "materials");
  std::ofstream(root / "materials" / "tinted.json")
      << R"({"shader": "UI/Grayscale", "floats": {"_Grayscale": 0.5, "_Bad": "x"}, "colors": {"_Color": "#FF000080"}})";
  std::ofstream(root / "materials" / "noshader.json") << R"({"floats": {}})";
  BuiltinResources res(root);
  LogCapture log;
  auto m = res.loadMaterial("materials/tinted");
  ASSERT_TRUE(m);
  EXPECT_FLOAT_EQ(m->getFloat("_Grayscale"), 0.5f);
  // The last hex pair is the alpha: 80 is 128 of 255.
  EXPECT_FLOAT_EQ(m->color().a, 128 / 255.0f);
  EXPECT_TRUE(log.contains("float \"_Bad\" must be a number"));
  EXPECT_FALSE(res.loadMaterial("materials/noshader"));
  EXPECT_FALSE(res.loadMaterial("materials/missing"));
  // One line for the bad float, which does not stop its material from loading, and one for each
  // failed load.
  EXPECT_EQ(log.lines().size(), 3u);
  fs::remove_all(root);
}

TEST(AssetDirectory, AnOverrideWinsOverTheFoldersBesideTheProgram) {
  const fs::path found = AssetDirectory::packageDir();
  EXPECT_TRUE(fs::is_directory(found / "texts")) << found;
  AssetDirectory::setPackageDir(fs::temp_directory_path());
  EXPECT_EQ(AssetDirectory::packageDir(), fs::temp_directory_path());
  // An empty path drops the override, which is static and would otherwise reach later tests.
  AssetDirectory::setPackageDir({});
  EXPECT_EQ(AssetDirectory::packageDir(), found);
  EXPECT_TRUE(fs::is_directory(AssetDirectory::resourceDir() / "materials"));
}

}  // namespace
}  // namespace engine
