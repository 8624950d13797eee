/*
 * Checks FSound's single music track, its list of running effects and its two volumes against a
 * silent audio backend and a fake resource provider with known clips. Each sound gets an
 * AudioSource on the UI root, so the tests count sources there as well as reading FSound's own
 * records. Time moves only when a test steps the driver, and finished effects leave the list when
 * run() is called. FSound and the provider are static, so SetUp and TearDown reset or restore
 * them.
 */
#include "framework/FSound.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "tests/common/FakeRes.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/loop/TestDriver.h"
#include "engine/util/Random.h"
#include "framework/FC.h"

namespace {

using FW::FSound;

class FSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioSystem::install(std::make_unique<engine::SilentAudioBackend>());
    FSound::reset();
    auto fake = std::make_unique<fwtest::FakeRes>(driver.scene());
    res = fake.get();
    previousRes = std::move(FW::FC::Res);
    FW::FC::Res = std::move(fake);
    for (int i = 1; i <= 5; ++i) res->addClip("bgmusic" + std::to_string(i), 30);
    // The two effect lengths differ so that a test can stop between them: after 0.2 seconds this
    // one is over and "move" is not.
    res->addClip("ui_button", 0.1f);
    res->addClip("move", 0.3f);
    uiRoot = driver.scene().createNode("UIRoot");
    FSound::init(uiRoot);
  }
  void TearDown() override {
    FSound::reset();
    FW::FC::Res = std::move(previousRes);
  }
  int sourcesOnRoot() const { return static_cast<int>(uiRoot->getComponents<engine::AudioSource>().size()); }

  engine::TestDriver driver;
  engine::Node* uiRoot = nullptr;
  fwtest::FakeRes* res = nullptr;
  std::unique_ptr<FW::IRes> previousRes;
};

TEST_F(FSoundTest, MusicLoopsAndTheSameNameKeepsTheTrackPlaying) {
  FSound::playMusic("bgmusic2");
  engine::AudioSource* first = FSound::currentMusic()->audioSource.get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->loop());
  EXPECT_TRUE(first->isPlaying());
  FSound::playMusic("bgmusic2");
  FSound::playMusic("");
  EXPECT_EQ(FSound::currentMusic()->audioSource.get(), first);
  // The repeated name is recognised before any clip is fetched, so the count stays at one.
  EXPECT_EQ(res->lookups["bgmusic2"], 1);
}

TEST_F(FSoundTest, ANewTrackReplacesTheOldOne) {
  FSound::playMusic("bgmusic1");
  // A copy of the handle, because the track record it comes from is replaced by the next call. It
  // turns false once the source is destroyed.
  auto old = FSound::currentMusic()->audioSource;
  FSound::playMusic("bgmusic4");
  driver.step();  // the old source is removed at the end of the frame
  EXPECT_FALSE(old);
  EXPECT_EQ(FSound::currentMusic()->clipname, "bgmusic4");
  EXPECT_EQ(sourcesOnRoot(), 1);
}

TEST_F(FSoundTest, AMissingTrackStopsTheOldOneAndLeavesNoTrack) {
  FSound::playMusic("bgmusic1");
  FSound::playMusic("nosuchtrack");
  EXPECT_FALSE(FSound::currentMusic().has_value());
  driver.step();
  EXPECT_EQ(sourcesOnRoot(), 0);
  // The failed request left no current track, so this name is not taken for a repeat of the one
  // already playing.
  FSound::playMusic("bgmusic1");  // asked again: it plays again
  ASSERT_TRUE(FSound::currentMusic().has_value());
  EXPECT_TRUE(FSound::currentMusic()->audioSource->isPlaying());
}

TEST_F(FSoundTest, VolumesAreClampedAndTheMusicVolumeIsHeardAtOnce) {
  struct Case {
    float asked, stored;
  };
  FSound::playMusic("bgmusic3");
  // Values past either end land on the nearest limit: 1.5 becomes 1 and -0.2 becomes 0. NaN fails
  // every ordered comparison, so it needs a result of its own, which is 0.
  for (Case c : {Case{1.5f, 1}, Case{-0.2f, 0}, Case{0.25f, 0.25f}, Case{0, 0}, Case{1, 1},
                 Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
    FSound::changeVolume1(c.asked);
    FSound::changeVolume2(c.asked);
    EXPECT_EQ(FSound::volume1, c.stored) << c.asked;
    EXPECT_EQ(FSound::volume2, c.stored) << c.asked;
    EXPECT_EQ(FSound::currentMusic()->audioSource->volume(), c.stored) << c.asked;
  }
}

TEST_F(FSoundTest, AnEffectsVolumeChangeLeavesPlayingEffectsAlone) {
  FSound::playSound("move");
  FSound::changeVolume2(0.5f);
  FSound::playSound("move");
  ASSERT_EQ(FSound::effects().size(), 2u);
  // The effects volume is read when an effect starts: the first keeps 1, and only the one started
  // after the change gets 0.5.
  EXPECT_EQ(FSound::effects()[0].audioSource->volume(), 1);
  EXPECT_EQ(FSound::effects()[1].audioSource->volume(), 0.5f);
}

TEST_F(FSoundTest, EachEffectHasItsOwnSourceAndFinishedOnesAreRemoved) {
  FSound::playSound("ui_button");
  FSound::playSound("ui_button");
  FSound::playSound("move");
  FSound::playSound("nosuchclip");  // not found: not listed
  EXPECT_EQ(FSound::effects().size(), 3u);
  EXPECT_EQ(sourcesOnRoot(), 3);
  driver.runFor(0.2f);  // the two short clicks are over, "move" still plays
  // Drops the finished entries from the list; their sources leave the node only with the next
  // driver step.
  FSound::run(0.016f);
  ASSERT_EQ(FSound::effects().size(), 1u);
  EXPECT_EQ(FSound::effects()[0].clipname, "move");
  driver.step();
  EXPECT_EQ(sourcesOnRoot(), 1);
}

TEST_F(FSoundTest, NothingPlaysBeforeInit) {
  // Undoes the init from SetUp. The lookup count of 0 below shows that playSound gives up before
  // it asks for a clip.
  FSound::reset();
  FSound::playSound("ui_button");
  FSound::playMusic("bgmusic1");
  EXPECT_TRUE(FSound::effects().empty());
  EXPECT_FALSE(FSound::currentMusic().has_value());
  EXPECT_EQ(res->lookups["ui_button"], 0);
}

// Answers every integer draw with a fixed value (kept inside the asked range).
class FixedDraw : public engine::RandomSource {
 public:
  explicit FixedDraw(int v) : value(v) {}
  int rangeInt(int min, int max) override {
    asked.push_back({min, max});
    // The bounds are recorded but not applied, so the test must construct this with a value that
    // fits them.
    return value;
  }
  float rangeFloat(float min, float) override { return min; }
  int value;
  std::vector<std::pair<int, int>> asked;
};

TEST_F(FSoundTest, RandomMusicDrawsOneOfTheFiveTracks) {
  auto source = std::make_unique<FixedDraw>(3);
  // Usable until the last line of the test: the random system owns the source in between and gives
  // it up when the previous one is put back.
  FixedDraw* draws = source.get();
  auto previous = engine::Random::setSource(std::move(source));
  FSound::randomMusic();
  EXPECT_EQ(FSound::currentMusic()->clipname, "bgmusic3");
  // With an exclusive upper bound, {1, 6} gives 1 to 5, the numbers of the clips added in SetUp.
  EXPECT_EQ(draws->asked, (std::vector<std::pair<int, int>>{{1, 6}}));
  engine::Random::setSource(std::move(previous));
}

}  // namespace
