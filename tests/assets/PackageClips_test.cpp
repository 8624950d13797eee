// The package's sound clips: every clip the game plays by name is there once, in a
// format the game reads; the music tracks are distinct loops of 30 to 60 seconds that
// join without a click; the effects are short. Every clip comes from a score.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tests/assets/PackageFiles.h"
#include "tools/synth/AudioFile.h"

using namespace assettest;
using synth::AudioFile;

namespace {

const std::vector<std::string> kMusic = {"bgmusic1", "bgmusic2", "bgmusic3", "bgmusic4", "bgmusic5"};
const std::vector<std::string> kEffects = {"ui_button", "active_tile", "move", "wanche1", "wancheng2", "shuaxin", "tishi"};

// The one file of a clip name; "" when there is none or both formats are present.
std::string clipFile(const std::string& name) {
    const auto ogg = packageDir() / "clips" / (name + ".ogg");
    const auto wav = packageDir() / "clips" / (name + ".wav");
    if (std::filesystem::exists(ogg) == std::filesystem::exists(wav)) return "";
    return (std::filesystem::exists(ogg) ? ogg : wav).string();
}

}  // namespace

TEST(PackageClips, EveryClipTheGamePlaysIsThereOnce) {
    std::vector<std::string> names = kMusic;
    names.insert(names.end(), kEffects.begin(), kEffects.end());
    for (const auto& name : names) {
        const std::string file = clipFile(name);
        ASSERT_NE(file, "") << "clip \"" << name << "\" is missing or present as both .ogg and .wav";
        std::string err;
        const auto info = AudioFile::readInfo(file, err);
        EXPECT_EQ(err, "") << name;
        EXPECT_EQ(info.channels, 1) << name;
        EXPECT_GE(info.sampleRate, 22050) << name;
    }
}

TEST(PackageClips, MusicLoopsLastHalfAMinuteToAMinuteAndDiffer) {
    std::vector<std::vector<float>> tracks;
    for (const auto& name : kMusic) {
        std::string err;
        const auto info = AudioFile::readInfo(clipFile(name), err);
        ASSERT_EQ(err, "") << name;
        EXPECT_GE(info.seconds(), 30.0) << name;
        EXPECT_LE(info.seconds(), 60.0) << name;
        tracks.push_back(AudioFile::readSamples(clipFile(name), err));
    }
    for (std::size_t i = 0; i < tracks.size(); ++i)
        for (std::size_t j = i + 1; j < tracks.size(); ++j) EXPECT_NE(tracks[i], tracks[j]) << kMusic[i] << " and " << kMusic[j];
}

TEST(PackageClips, MusicJoinsItsEndToItsStartWithoutAClick) {
    for (const auto& name : kMusic) {
        std::string err;
        const auto s = AudioFile::readSamples(clipFile(name), err);
        ASSERT_GT(s.size(), 1000u) << name;
        // A click is a step far larger than the music's own steps from sample to sample.
        std::vector<float> steps;
        for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        const float usual = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::fabs(s.front() - s.back()), usual) << name;
    }
}

TEST(PackageClips, EffectsAreShort) {
    for (const auto& name : kEffects) {
        std::string err;
        const auto info = AudioFile::readInfo(clipFile(name), err);
        EXPECT_EQ(err, "") << name;
        EXPECT_GT(info.seconds(), 0.05) << name;
        EXPECT_LE(info.seconds(), 3.5) << name;
    }
}

TEST(PackageClips, EveryClipHasItsScore) {
    std::set<std::string> scores;
    for (const auto& e : std::filesystem::directory_iterator(packageDir() / "src" / "sounds"))
        if (e.path().extension() == ".txt") scores.insert(e.path().stem().string());
    for (const auto& e : std::filesystem::directory_iterator(packageDir() / "clips"))
        EXPECT_TRUE(scores.count(e.path().stem().string())) << e.path().filename() << " has no score in src/sounds";
}
