// The start-up chain over damaged copies of the real asset package: each damage is named in the
// log; where the game cannot go on (a view or board template, the pack list or the number sheet
// missing or damaged) the player gets the same message as for a package that does not start,
// naming the file, and the game ends before any view opens; otherwise it reaches the home view.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "app/HotFix.h"
#include "app/StartScene.h"
#include "engine/assets/AssetDirectory.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Png.h"
#include "engine/loop/TestDriver.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "framework/FC.h"
#include "framework/FScene.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "framework/ResBase.h"
#include "game/data/GArchive.h"
#include "game/screens/Ctrl_Home.h"
#include "tests/common/FileText.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readText;
using testsupport::writeText;

// The first half of the file, as a copy cut short would leave it.
void truncate(const fs::path& path) {
  // The text is read completely before the same file is overwritten. The half is rounded down, so
  // 101 bytes become 50.
  const std::string text = readText(path);
  writeText(path, text.substr(0, text.size() / 2));
}

// Changes the first occurrence only. A text without the fragment fails the test, so a case can't
// pass unnoticed on an undamaged file. ASSERT_NE needs the void return type and leaves just this
// function.
void replaceIn(const fs::path& path, const std::string& from, const std::string& to) {
  std::string text = readText(path);
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << path << " holds no " << from;
  text.replace(at, from.size(), to);
  writeText(path, text);
}

// Clears the static state that a run leaves behind, so that one damaged package can't influence
// the next. The new ResBase replaces the old one together with whatever it had loaded.
void resetGame() {
  FW::FView::reset();
  FW::FSound::reset();
  FW::FScene::reset();
  hotfix::HotFix::reset();
  FW::FC::Res = std::make_unique<FW::ResBase>();
  engine::Platform::clearQuitRequest();
}

// One damage and its expected outcome. damage edits a private copy of the package, and failingFile
// decides which of the two endings is checked.
struct Case {
  const char* what;
  std::function<void(const fs::path& package)> damage;
  const char* logLine;      // a fragment of the log line that names the damage
  const char* failingFile;  // in the player's message; nullptr: the game goes on to the home view
};

TEST(DamagedPackage, EachDamageIsLoggedAndWhatTheGameCannotDoWithoutStopsItWithAMessage) {
  // The start-up chain plays sounds, and the silent backend lets it run without an audio device.
  engine::AudioSystem::install(std::make_unique<engine::SilentAudioBackend>());
  // Must exist before saveSetting below, so that the settings are written here. The package copies
  // are kept in it as well.
  engine::TemporaryDataDir dataDir;
  // A finished level, so that the home view shows its picture.
  hotfix::GArchive::config = {};
  hotfix::GArchive::config.lastlevel = "lv1_1";
  hotfix::GArchive::saveSetting();

  // The cases with a failingFile come first, then those the game survives. logLine is only part of
  // a line, so it can stop before details such as a parse position.
  const Case cases[] = {
      {"ViewHome cut short", [](const fs::path& p) { truncate(p / "templates/ViewHome.json"); },
       "template \"ViewHome\": not valid JSON", "templates/ViewHome.json"},
      {"ViewLoading missing", [](const fs::path& p) { fs::remove(p / "templates/ViewLoading.json"); },
       "no template named \"ViewLoading\"", "templates/ViewLoading.json"},
      {"ViewGame cut short", [](const fs::path& p) { truncate(p / "templates/ViewGame.json"); },
       "template \"ViewGame\": not valid JSON", "templates/ViewGame.json"},
      {"ViewLevel missing", [](const fs::path& p) { fs::remove(p / "templates/ViewLevel.json"); },
       "no template named \"ViewLevel\"", "templates/ViewLevel.json"},
      {"the board's tile template a list", [](const fs::path& p) { writeText(p / "templates/scenetile.json", "[]"); },
       "template \"scenetile\": the top level must be a node object", "templates/scenetile.json"},
      {"BagConfig cut short", [](const fs::path& p) { truncate(p / "texts/BagConfig.json"); },
       "configuration text \"BagConfig\": is not JSON", "texts/BagConfig.json"},
      {"BagConfig with a pack lacking its count",
       [](const fs::path& p) { replaceIn(p / "texts/BagConfig.json", "\"count\"", "\"Count\""); },
       "configuration text \"BagConfig\"", "texts/BagConfig.json"},
      {"BagConfig without packs", [](const fs::path& p) { writeText(p / "texts/BagConfig.json", R"({"Bags": []})"); },
       "configuration text \"BagConfig\" names no pack", "texts/BagConfig.json"},
      {"the number sheet's description cut short", [](const fs::path& p) { truncate(p / "sheets/textgroup.json"); },
       "sheet \"textgroup\" description textgroup.json needs a \"sprites\" list", "sheets/textgroup"},
      {"the number sheet lacking a number",
       [](const fs::path& p) { replaceIn(p / "sheets/textgroup.json", "\"textgroup_7\"", "\"textgroup_seven\""); },
       "sheet \"textgroup\" lacks textgroup_7", "sheets/textgroup"},
      {"the number sheet's picture not a picture", [](const fs::path& p) { writeText(p / "sheets/textgroup.png", "GIF89a"); },
       "textgroup", "sheets/textgroup"},
      {"a number frame reaching past the largest int",
       [](const fs::path& p) {
         // Puts an extra frame at the head of the list and leaves the real ones in place, so the
         // numbers stay complete and the game goes on. With x at 1, the right edge would be 1 +
         // 2147483647, one more than an int can hold, so the bounds check must not rely on that
         // sum.
         replaceIn(p / "sheets/textgroup.json", "\"sprites\": [",
                   R"("sprites": [{"name": "huge", "x": 1, "y": 0, "w": 2147483647, "h": 2147483647}, )");
       },
       "(\"huge\") lies outside the picture; skipped", nullptr},
      {"LevelConfig cut short", [](const fs::path& p) { truncate(p / "texts/LevelConfig.json"); },
       "configuration text \"LevelConfig\": is not JSON", nullptr},
      {"a level picture of 2000 x 2000 pixels",
       [](const fs::path& p) {
         // Overwrites the picture of the level saved as finished above, so the home view meets it
         // while opening. 2000 is far beyond the limit of 64, which costs only the showcase, not
         // the start.
         engine::Bitmap big(2000, 2000, engine::Rgba8{200, 40, 40, 255});
         ASSERT_TRUE(engine::Png::save(big, (p / "sprites/lv1_1.png").string()));
       },
       "level picture \"lv1_1\" is 2000 x 2000 pixels, larger than the 64 x 64", nullptr},
  };
  const fs::path copies = dataDir.path() / "packages";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path package = copies / "assets";
    // Starts from an intact copy each time; otherwise the damages of earlier cases would add up.
    fs::remove_all(copies);
    fs::create_directories(copies);
    fs::copy(TILEPAINT_ASSET_DIR, package, fs::copy_options::recursive);
    c.damage(package);

    resetGame();
    // Set before the start scene is built, so that the whole chain reads the damaged copy.
    engine::AssetDirectory::setPackageDir(package);
    engine::TestDriver driver{540, 960};
    hotfix::buildStartScene(driver.scene());
    engine::LogCapture log;
    // 30 frames of 0.05 s. The loading view waits for a little more than one second on the
    // desktop, so this leaves time for the home view to open.
    driver.runFor(1.5f, 0.05f);
    // Undone before the checks, because a failing ASSERT leaves the test at once and would keep
    // the setting for later tests.
    engine::AssetDirectory::setPackageDir({});

    EXPECT_TRUE(log.contains(c.logLine)) << ::testing::PrintToString(log.texts());
    const std::string message = engine::Platform::errorMessage();
    // A fatal damage must ask to quit and show a message with the package folder, the file and the
    // advice to the player. isformat must still be false, which shows that the game did not carry
    // on.
    if (c.failingFile) {
      EXPECT_TRUE(engine::Platform::quitRequested());
      EXPECT_NE(message.find(package.string()), std::string::npos) << message;
      EXPECT_NE(message.find(c.failingFile), std::string::npos) << message;
      EXPECT_NE(message.find("游戏资源缺失或已损坏，请重新安装游戏。"), std::string::npos) << message;
      EXPECT_FALSE(hotfix::HotFix::isformat()) << "the game went on without its files";
    } else {
      // A survivable damage goes to the log only; the player sees no message and reaches the home
      // view.
      EXPECT_EQ(message, "");
      auto* home = FW::FView::getView<hotfix::Ctrl_Home>();
      ASSERT_NE(home, nullptr);
      EXPECT_TRUE(home->isOpen());
    }
    // Runs while the driver still exists, so the views and the board are dropped before the scene
    // that holds their nodes.
    resetGame();
  }
  // The settings in memory outlive the temporary directory, so the finished level is removed for
  // later tests.
  hotfix::GArchive::config = {};
}

}  // namespace
