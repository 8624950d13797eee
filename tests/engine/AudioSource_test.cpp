/*
 * Checks clip loading and the playing state of sources against a silent backend, with time moved
 * by the driver's steps. The suite installs one backend and keeps a raw pointer to it, through
 * which tests ask how many voices play and how loud they are; addSource puts each source on a new
 * node of the driver's scene. The last test installs backends itself and therefore stays outside
 * the fixture.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/loop/TestDriver.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// Writes a mono 16-bit PCM WAV file of `seconds` of a quiet square wave.
std::string writeWav(const std::string& name, float seconds, int rate = 22050) {
  const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
  // Half a second at 22050 gives 11025 frames, and at two bytes a frame 22050 bytes of data.
  const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
  const std::uint32_t dataBytes = frames * 2;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  // Writes the value in the machine's own byte order; WAV wants little-endian, so the helper
  // relies on such a machine.
  auto u32 = [&](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
  auto u16 = [&](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size counts what follows this field: 36 bytes of headers plus the samples.
  u32(36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per frame and bits per sample; the three must agree with the mono
  // 16-bit format above.
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(dataBytes);
  // The sign flips every 50 frames, so a full wave takes 100, about 220 Hz at the default rate.
  for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>((i / 50) % 2 ? 2000 : -2000));
  std::fclose(f);
  return path;
}

// One silent backend for the whole suite: opening SDL's dummy device costs a fraction of a
// second. Every test's sources die with its driver's scene, so no voice outlives a test.
class AudioSourceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto silent = std::make_unique<SilentAudioBackend>();
    // Taken before the move, which hands ownership to AudioSystem and leaves `silent` null.
    backend = silent.get();
    AudioSystem::install(std::move(silent));
  }
  static void TearDownTestSuite() {
    AudioSystem::install(nullptr);
    backend = nullptr;
  }

  AudioSource* addSource(std::shared_ptr<AudioClip> clip, bool loop = false) {
    auto* s = driver.scene().createNode("UIRoot")->addComponent<AudioSource>();
    s->setClip(std::move(clip));
    s->setLoop(loop);
    return s;
  }

  TestDriver driver;
  // Static because the suite's set-up runs without a test object.
  static inline SilentAudioBackend* backend = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, ClipFilesKnowTheirLength) {
  auto clip = AudioClip::load(writeWav("half.wav", 0.5f), "ui_button");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "ui_button");
  EXPECT_NEAR(clip->length(), 0.5f, 0.01f);

  LogCapture log;
  EXPECT_EQ(AudioClip::load("/nonexistent/move.ogg", "move"), nullptr);
  const std::string junk = (std::filesystem::path(::testing::TempDir()) / "junk.wav").string();
  std::FILE* f = std::fopen(junk.c_str(), "wb");
  // Carries the RIFF and WAVE marks but no proper chunks, so a look at the marks alone would let
  // it through.
  std::fputs("RIFF....WAVEnot really", f);
  std::fclose(f);
  EXPECT_EQ(AudioClip::load(junk, "junk"), nullptr);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.contains("/nonexistent/move.ogg"));
  EXPECT_TRUE(log.contains("junk.wav"));
}

TEST_F(AudioSourceTest, PlaysFromTheFrameItStartsUntilTheClipEnds) {
  auto* s = addSource(AudioClip::silent("wanche1", 0.1f));
  // A frame without a play call shows that a source does not start by itself.
  driver.step();
  EXPECT_FALSE(s->isPlaying());
  s->play();
  EXPECT_TRUE(s->isPlaying()) << "started this frame";
  driver.steps(4, 0.02f);  // 0.08 s
  EXPECT_TRUE(s->isPlaying());
  driver.steps(2, 0.02f);  // 0.12 s
  EXPECT_FALSE(s->isPlaying());

  auto* zero = addSource(AudioClip::silent("empty", 0));
  zero->play();
  EXPECT_TRUE(zero->isPlaying()) << "even a clip of no length plays in its first frame";
  driver.step();
  EXPECT_FALSE(zero->isPlaying());
}

TEST_F(AudioSourceTest, LoopsUntilStoppedAndStopsWithItsNode) {
  auto* music = addSource(AudioClip::silent("bgmusic1", 0.1f), true);
  music->play();
  // Ten times the clip's length, so without looping it would long be over.
  driver.runFor(1.0f);
  EXPECT_TRUE(music->isPlaying());
  music->stop();
  EXPECT_FALSE(music->isPlaying());

  music->play();
  EXPECT_EQ(backend->playingCount(), 1);
  music->node()->destroy();
  driver.step();
  EXPECT_EQ(backend->playingCount(), 0) << "a destroyed source stops its sound";
}

TEST_F(AudioSourceTest, ManyAtOnceAndVolumeChangesArriveWhilePlaying) {
  auto clip = AudioClip::silent("active_tile", 1.0f);
  std::vector<AudioSource*> sources;
  // All forty share one clip, so the count shows that voices belong to sources, not to clips.
  for (int i = 0; i < 40; ++i) {
    sources.push_back(addSource(clip));
    sources.back()->play();
  }
  EXPECT_EQ(backend->playingCount(), 40);

  AudioSource* music = sources.front();
  music->setVolume(0.25f);
  EXPECT_EQ(backend->volumeOf(music->voice()), 0.25f) << "the playing sound changed at once";
  EXPECT_EQ(backend->volumeOf(sources.back()->voice()), 1.0f) << "the others kept theirs";
  // Values outside 0..1 are clamped to the nearer end, not refused.
  music->setVolume(1.5f);
  EXPECT_EQ(music->volume(), 1.0f);
  music->setVolume(-0.2f);
  EXPECT_EQ(music->volume(), 0.0f);
}

TEST_F(AudioSourceTest, CopiesTakeSettingsButNotTheSound) {
  // Long and looping, so the original cannot run out before the last check.
  auto* s = addSource(AudioClip::silent("tishi", 5.0f), true);
  s->setVolume(0.5f);
  s->play();
  Node* copy = driver.scene().instantiate(*s->node());
  auto* c = copy->getComponent<AudioSource>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->clip(), s->clip());
  EXPECT_TRUE(c->loop());
  EXPECT_EQ(c->volume(), 0.5f);
  EXPECT_FALSE(c->isPlaying());
  EXPECT_TRUE(s->isPlaying());
}

TEST(AudioSystem, FallsBackToSilenceWithOneLineWhenNoDeviceOpens) {
  // Build machines have no sound card: either outcome is fine, but it never fails loudly.
  LogCapture log;
  const bool real = AudioSystem::installBest();
  if (!real) {
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Info);
    EXPECT_EQ(AudioSystem::backend().name(), "silent");
  }
  // Takes down whichever backend was installed above, as the suite's tear-down does with its own.
  AudioSystem::install(nullptr);
}
