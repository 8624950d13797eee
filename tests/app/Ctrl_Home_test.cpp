/*
 * Checks what opening the home view loads, builds and shows, and what its buttons do, against
 * resources that the tests supply. The fixture registers the views and fetches the home view; a
 * test then fills GArchive::config, GData or res and calls FView::open, which makes the view read
 * them. Results are read back from the view's nodes, FSound, Platform and a LogCapture. GData and
 * GArchive hold static state that outlives a view, so tests that need a fresh load reset the entry
 * before opening.
 */
#include "game/screens/Ctrl_Home.h"

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/gfx/Grid.h"
#include "framework/FScene.h"
#include "game/board/Scene_Back.h"
#include "game/board/Scene_Game.h"
#include "game/data/GData.h"
#include "game/screens/ViewRegister.h"

namespace {

using hotfix::Ctrl_Home;

engine::Vec2 sizeOf(engine::Node* n) { return n->getComponent<engine::RectTransform>()->size(); }

class CtrlHomeTest : public apptest::ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // Registration has to come first: getView can only find a view that is already registered.
    hotfix::ViewRegister::register_();
    home = FW::FView::getView<Ctrl_Home>();
    // Opening the view starts a music track, so the clips must exist before a test opens it. The
    // tests don't rely on which of the five is picked.
    for (int i = 1; i <= 5; ++i) res->addClip("bgmusic" + std::to_string(i), 60);
    res->addClip("ui_button", 0.1f);
  }
  void TearDown() override {
    // The quit request is static state and would otherwise still be set when the next test starts.
    engine::Platform::clearQuitRequest();
    ScreensFixture::TearDown();
  }
  Ctrl_Home* home = nullptr;
};

TEST_F(CtrlHomeTest, WithoutACompletedLevelTheShowcaseIsHidden) {
  FW::FView::open<Ctrl_Home>();
  EXPECT_FALSE(home->lastlevel->activeSelf());
  EXPECT_FALSE(home->Textmsg->node()->activeSelf());
}

TEST_F(CtrlHomeTest, TheShowcaseIsShownAtAWholeNumberScaleInsideItsFrame) {
  // The picture is the sprite's pixels times one whole factor for both axes, and the frame adds 40
  // to each axis. 21 x 21 is scaled by 23 to 483, 64 x 64 by 7 to 448, and 16 x 48 by 14 to 224 x
  // 672, giving a frame of 264 x 712.
  struct Case {
    int w, h;
    engine::Vec2 picture, frame;
  };
  // 64 x 64 is the largest level picture (see LevelPicture).
  for (Case c : {Case{21, 21, {483, 483}, {523, 523}}, Case{64, 64, {448, 448}, {488, 488}},
                 Case{16, 48, {224, 672}, {264, 712}}}) {
    const std::string name = "lv9_" + std::to_string(c.w) + "x" + std::to_string(c.h);
    res->addSprite(name, c.w, c.h);
    hotfix::GArchive::config.lastlevel = name;
    // The view is still open from the previous case; opening it again must pick up the new
    // lastlevel.
    FW::FView::open<Ctrl_Home>();
    ASSERT_TRUE(home->lastlevel->activeSelf()) << name;
    EXPECT_EQ(home->ImageIcon->sprite()->name(), name);
    EXPECT_EQ(sizeOf(home->ImageIcon->node()), c.picture) << name;
    EXPECT_EQ(sizeOf(home->lastlevel.get()), c.frame) << name;
  }
}

TEST_F(CtrlHomeTest, AShowcasePictureAboveTheLevelPictureSizeIsLoggedAndHidden) {
  // One pixel too many on either axis is enough: 65 x 21 and 21 x 65 each break the limit on one
  // side only.
  for (auto [w, h] : {std::pair{65, 21}, std::pair{21, 65}, std::pair{600, 600}}) {
    const std::string name = "lv9_" + std::to_string(w) + "x" + std::to_string(h);
    res->addSprite(name, w, h);
    hotfix::GArchive::config.lastlevel = name;
    // A new capture for each case, started just before the opening, so a line from an earlier
    // picture can't satisfy the check.
    engine::LogCapture log;
    FW::FView::open<Ctrl_Home>();
    EXPECT_FALSE(home->lastlevel->activeSelf()) << name;
    EXPECT_TRUE(log.contains("level picture \"" + name + "\" is " + std::to_string(w) + " x " + std::to_string(h) +
                             " pixels, larger than the 64 x 64"))
        << ::testing::PrintToString(log.texts());
  }
}

TEST_F(CtrlHomeTest, AShowcasePictureMissingFromThePackageIsLoggedAndHidden) {
  hotfix::GArchive::config.lastlevel = "lv7_3";
  engine::LogCapture log;
  FW::FView::open<Ctrl_Home>();
  EXPECT_FALSE(home->lastlevel->activeSelf());
  EXPECT_TRUE(log.contains("lv7_3"));
}

TEST_F(CtrlHomeTest, TheDataStartUpRunsOnlyAtTheFirstOpening) {
  // Emptied so that the object found after the opening must have been made by it.
  hotfix::GData::levelvo.reset();
  FW::FView::open<Ctrl_Home>();
  ASSERT_TRUE(FW::FSound::currentMusic().has_value());
  // The copy is compared after the second opening: an equal pointer shows that the level data was
  // kept, not rebuilt.
  const auto levelvo = hotfix::GData::levelvo;
  ASSERT_NE(levelvo, nullptr);
  const std::string track = FW::FSound::currentMusic()->clipname;
  const std::string lines = home->Textmsg->text();
  EXPECT_EQ(lines, "loadlevelconfig\nLevelConfig\nloadbagconfig\nBagConfig\n");  // no texts here
  FW::FView::close<Ctrl_Home>();
  FW::FView::open<Ctrl_Home>();
  // The start-up lines are neither repeated nor cleared by the second opening.
  EXPECT_EQ(home->Textmsg->text(), lines);
  EXPECT_EQ(FW::FSound::currentMusic()->clipname, track);
  EXPECT_EQ(res->lookups["LevelConfig"], 1);
  EXPECT_EQ(hotfix::GData::levelvo, levelvo);
}

TEST_F(CtrlHomeTest, TheSavedVolumesAreTakenAsTheyAreStored) {
  hotfix::GArchive::config.sound1 = 0.3f;
  hotfix::GArchive::config.sound2 = 0.6f;
  hotfix::GArchive::saveSetting();
  // Wiping the settings in memory leaves the saved copy as the only source of 0.3 and 0.6, so the
  // opening has to load them.
  hotfix::GArchive::config = {};
  FW::FView::open<Ctrl_Home>();
  // Compared for exact equality: the volumes must come back without rounding or rescaling.
  EXPECT_EQ(FW::FSound::volume1, 0.3f);
  EXPECT_EQ(FW::FSound::volume2, 0.6f);
  EXPECT_EQ(FW::FSound::currentMusic()->audioSource->volume(), 0.3f);
}

TEST_F(CtrlHomeTest, QuitPlaysTheButtonSoundAndAsksToQuit) {
  FW::FView::open<Ctrl_Home>();
  home->Button3->onClick.invoke();
  EXPECT_TRUE(engine::Platform::quitRequested());
  ASSERT_EQ(FW::FSound::effects().size(), 1u);
  EXPECT_EQ(FW::FSound::effects()[0].clipname, "ui_button");
}

}  // namespace

namespace {

TEST_F(CtrlHomeTest, TheConfigurationTextsAreReadAndAMalformedOneIsReportedByName) {
  // Both entries are emptied so that the objects checked below come from this opening.
  hotfix::GData::levelconfig.reset();
  hotfix::GData::bagconfig.reset();
  res->addText("LevelConfig", R"({"levels": []})");
  res->addText("BagConfig", "{\"Bags\": [ {\"id\": ");
  engine::LogCapture log;
  FW::FView::open<Ctrl_Home>();
  // OK follows a text that was found, not one that parsed: the cut-off BagConfig gets it too,
  // while the start-up test without texts gets none.
  EXPECT_EQ(home->Textmsg->text(), "loadlevelconfig\nLevelConfig\nOK\nloadbagconfig\nBagConfig\nOK\n");
  ASSERT_NE(hotfix::GData::levelconfig, nullptr);
  EXPECT_TRUE(hotfix::GData::levelconfig->levels.empty());
  // A text that can't be parsed still leaves an object with no packs, so callers find an empty
  // list rather than null.
  ASSERT_NE(hotfix::GData::bagconfig, nullptr);
  EXPECT_TRUE(hotfix::GData::bagconfig->bags.empty());
  // Exactly one line: an empty level list is valid and is not reported.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
  EXPECT_TRUE(log.contains("BagConfig"));
}

}  // namespace

namespace {

TEST_F(CtrlHomeTest, ATemplateMissingComponentsOpensAndNamesEachFault) {
  engine::Node* root = res->addTemplate("ViewHome");  // replaces the complete stand-in
  root->addComponent<engine::RectTransform>();
  child(root, "Button1");    // no Button
  child(root, "ImageIcon");  // no Image, and no showcase frame at all
  res->addSprite("lv1_1", 20, 20);
  // A finished level makes the opening try the showcase, although the template has neither its
  // frame nor its image.
  hotfix::GArchive::config.lastlevel = "lv1_1";
  engine::LogCapture log;
  FW::FView::open<Ctrl_Home>();
  EXPECT_TRUE(home->isOpen());
  EXPECT_FALSE(home->Button1);
  EXPECT_FALSE(home->ImageIcon);
  EXPECT_TRUE(log.contains("\"ViewHome/Button1\" has no Button"));
  EXPECT_TRUE(log.contains("\"ViewHome/ImageIcon\" has no Image"));
}

}  // namespace

namespace {

// Adds nothing to the fixture; it only gives the board test a suite name of its own.
class CtrlHomeBoardTest : public CtrlHomeTest {};

TEST_F(CtrlHomeBoardTest, TheFirstOpeningBuildsTheBoardOnceUnderTheWorldRoot) {
  engine::Node* worldRoot = driver.scene().createNode("SceneRoot");
  // Must precede the opening, which places the board and the backdrop under this root.
  FW::FScene::init(worldRoot);
  engine::Node* backdrop = res->addTemplate("gameback");
  backdrop->scene().createNode("back", backdrop);
  engine::Node* board = res->addTemplate("gamescene");
  board->scene().createNode("grid", board)->addComponent<engine::Grid>();
  FW::FView::open<Ctrl_Home>();
  ASSERT_NE(hotfix::GData::scene, nullptr);
  ASSERT_NE(hotfix::GData::back, nullptr);
  hotfix::Scene_Game* first = hotfix::GData::scene;
  EXPECT_EQ(first->go->parent(), worldRoot);
  EXPECT_EQ(hotfix::GData::back->go->parent(), worldRoot);
  EXPECT_FALSE(first->grid->node()->activeSelf());  // hidden until a level is set up
  FW::FView::close<Ctrl_Home>();
  FW::FView::open<Ctrl_Home>();
  EXPECT_EQ(hotfix::GData::scene, first);
  EXPECT_EQ(res->lookups["gamescene"], 1);
  EXPECT_EQ(res->lookups["gameback"], 1);
  // One board and one backdrop: the second opening added no further copies.
  EXPECT_EQ(worldRoot->childCount(), 2);
  FW::FScene::reset();
}

TEST_F(CtrlHomeTest, WithoutAPackConfigurationStartStaysOnTheHomeViewAndSaysWhy) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no "BagConfig" text at all
  };
  // The missing case has to run first, since res is kept between cases and would still hold a
  // BagConfig added by a later one.
  for (Case c : {Case{"missing", nullptr}, Case{"damaged", "{\"Bags\": [ {\"id\": "}, Case{"empty", "{\"Bags\": []}"}}) {
    SCOPED_TRACE(c.name);
    hotfix::GData::bagconfig.reset();
    if (c.text) res->addText("BagConfig", c.text);
    // The configuration is read only at a view's first opening, so each case registers new views.
    // The home pointer must be fetched again because the old view is gone.
    FW::FView::reset();
    FW::FView::init(uiRoot, 1500, 3000);
    hotfix::ViewRegister::register_();
    home = FW::FView::getView<Ctrl_Home>();
    FW::FView::open<Ctrl_Home>();
    // Started after the opening, so the line naming BagConfig must come from pressing Button1, not
    // from loading.
    engine::LogCapture log;
    home->Button1->onClick.invoke();
    EXPECT_TRUE(home->isOpen());
    EXPECT_TRUE(log.contains("BagConfig"));
    EXPECT_EQ(FW::FSound::effects().back().clipname, "ui_button");
    home->Button2->onClick.invoke();  // the other buttons still answer
    EXPECT_TRUE(home->isOpen());
  }
}

}  // namespace
