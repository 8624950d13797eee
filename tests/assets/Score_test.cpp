// The score format and the synthesiser: what a score means, the message each kind
// of broken score gets, and the properties the clips rely on (exact loop length with
// tails wrapped round, the peak level, the same clip on every run).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tools/synth/AudioFile.h"
#include "tools/synth/Score.h"
#include "tools/synth/Synth.h"

using namespace synth;

namespace {

// One bar of four beats, so every track added to it must last exactly four beats. At tempo 120
// that is two seconds.
const std::string kHead = "tempo 120\nbeats 4\nbars 1\n";

bool anyErrorContains(const Score& s, const std::string& text) {
    for (const auto& e : s.errors())
        if (e.find(text) != std::string::npos) return true;
    return false;
}

// The largest absolute sample, so negative swings count too; an empty clip gives 0.
double peakOf(const std::vector<float>& v) {
    double p = 0;
    for (float s : v) p = std::max(p, static_cast<double>(std::fabs(s)));
    return p;
}

// Sums the squares over the half-open range from..to, cut off at the end of the clip.
double energy(const std::vector<float>& v, std::size_t from, std::size_t to) {
    double e = 0;
    for (std::size_t i = from; i < to && i < v.size(); ++i) e += static_cast<double>(v[i]) * v[i];
    return e;
}

}  // namespace

// Each semitone multiplies the frequency by the twelfth root of 2, counted from a4 = 440: c4 lies
// nine semitones lower, 440 * 2^(-9/12) = 261.6256. A sharp and the flat above it give the same
// pitch. A return of 0 means the name is not a pitch, which covers capitals and octaves out of
// range.
TEST(Score, PitchNamesGiveEqualTemperedFrequencies) {
    const struct {
        const char* name;
        double hz;
    } cases[] = {{"a4", 440.0}, {"a5", 880.0}, {"c4", 261.6256}, {"a#4", 466.1638}, {"bb4", 466.1638},
                 {"e2", 82.4069}, {"b1", 61.7354}, {"c8", 4186.009}};
    for (const auto& c : cases) EXPECT_NEAR(Score::pitchFrequency(c.name), c.hz, 0.01) << c.name;
    for (const char* bad : {"h4", "a", "a9", "c#", "cx4", "A4", "a44"}) EXPECT_EQ(Score::pitchFrequency(bad), 0.0) << bad;
}

// Pattern "up" lasts 1 + 1/2 + 1/2 = 2 beats, and "twice" plays it two times to fill the bar.
// Rests move time on without making a note, so the bell has four notes, the last two at beats 2
// and 3. The chord becomes three notes that share a start, and the glide is one note whose end
// frequency is an octave up.
TEST(Score, PatternsChordsAndGlidesBecomeTimedNotes) {
    const auto s = Score::parse(kHead + "pattern up\n  c4:1 e4:1/2 r:1/2\npattern twice\n  up up\n"
                                        "track bell 0.5\n  twice |\ntrack pad 1\n  c4+e4+g4:2 c5>c6:2@0.5 |\n",
                                "t");
    ASSERT_TRUE(s.ok()) << s.errors().front();
    ASSERT_EQ(s.tracks().size(), 2u);
    const auto& bell = s.tracks()[0].notes;
    ASSERT_EQ(bell.size(), 4u);
    EXPECT_DOUBLE_EQ(bell[2].startBeat, 2.0);
    EXPECT_DOUBLE_EQ(bell[3].startBeat, 3.0);
    EXPECT_DOUBLE_EQ(bell[3].beats, 0.5);
    const auto& pad = s.tracks()[1].notes;
    ASSERT_EQ(pad.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(pad[static_cast<std::size_t>(i)].startBeat, 0.0);
    EXPECT_NEAR(pad[3].freqEnd, 2 * pad[3].freq, 1e-9);
    EXPECT_FLOAT_EQ(pad[3].velocity, 0.5f);
}

// Unless a case brings its own settings, the bar holds four beats: a length of 3 or 5 is reported
// with the total the track reached, and a bar line after beat 3 falls inside the bar.
TEST(Score, ReportsEachKindOfBrokenScore) {
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"bar line inside a bar", kHead + "track bell 1\n  c4:3 | c4:1\n", "inside a bar"},
        {"track too short", kHead + "track bell 1\n  c4:3\n", "lasts 3"},
        {"track too long", kHead + "track bell 1\n  c4:5\n", "lasts 5"},
        {"unknown instrument", kHead + "track kazoo 1\n  c4:4\n", "known instrument"},
        {"not a pitch", kHead + "track bell 1\n  h4:4\n", "not a pitch"},
        {"neither note nor pattern", kHead + "track bell 1\n  chorus\n", "neither a note"},
        {"bad length", kHead + "track bell 1\n  c4:0 c4:4\n", "positive number"},
        {"loud velocity", kHead + "track bell 1\n  c4:4@2\n", "velocity"},
        {"bad glide", kHead + "track sweep 1\n  c4>z4:4\n", "glide"},
        {"unknown setting", "tempo 120\nswing 3\nbars 1\ntrack bell 1\n  c4:4\n", "swing"},
        {"tempo out of range", "tempo 5\nbars 1\ntrack bell 1\n  c4:4\n", "tempo"},
        {"no bars", "tempo 120\ntrack bell 1\n  c4:4\n", "no \"bars\""},
        {"no tracks", kHead, "no tracks"},
        {"pattern named like a note", kHead + "pattern c4\n  c4:4\ntrack bell 1\n  c4:4\n", "looks like a note"},
    };
    for (const auto& c : cases) {
        const auto s = Score::parse(c.text, "case");
        EXPECT_FALSE(s.ok()) << c.what;
        EXPECT_TRUE(anyErrorContains(s, c.message)) << c.what << ": " << (s.ok() ? "" : s.errors().front());
    }
}

// A # at the start of a line opens a comment, but inside a note it must survive: c#5 is four
// semitones above a4, 440 * 2^(4/12) = 554.365.
TEST(Score, ASharpIsAPitchNotAComment) {
    const auto s = Score::parse("# a comment line\n" + kHead + "track bell 1\n  c#5:4 |\n", "t");
    ASSERT_TRUE(s.ok()) << s.errors().front();
    EXPECT_NEAR(s.tracks()[0].notes[0].freq, 554.365, 0.01);
}

TEST(Synth, LoopIsExactlyItsBarsAndTailsWrapToTheStart) {
    // A bell struck on the last beat rings past the end of the bar: in a loop that ring
    // must be heard at the start instead of being cut off.
    const auto looping = Score::parse("rate 8000\nloop\n" + kHead + "track bell 1\n  r:3 a4:1 |\n", "t");
    const auto once = Score::parse("rate 8000\ntail 0.5\n" + kHead + "track bell 1\n  r:3 a4:1 |\n", "t");
    ASSERT_TRUE(looping.ok() && once.ok());
    const auto loopSamples = Synth::render(looping);
    const auto onceSamples = Synth::render(once);
    EXPECT_EQ(loopSamples.size(), 16000u);  // 4 beats at 120 a minute, 8000 a second
    EXPECT_EQ(onceSamples.size(), 20000u);  // plus the half second of tail
    // The note starts on beat 3, sample 12000, so sound within the first 1000 samples can only be
    // the wrapped tail. The same stretch of the clip that does not loop has to be silent.
    EXPECT_GT(energy(loopSamples, 0, 1000), 1.0);
    EXPECT_LT(energy(onceSamples, 0, 1000), 1e-9);
}

// The peak applies to the sum of both tracks, not to each one. The second render is compared
// without tolerance, so a render may not depend on anything the previous one left behind.
TEST(Synth, ScalesTheMixToItsPeakAndRepeatsExactly) {
    const auto s = Score::parse("rate 8000\npeak 0.5\n" + kHead +
                                    "track pluck 1\n  c4:1 e4:1 g4:1 c5:1 |\ntrack snare 1\n  x:1 x:1 x:1 x:1 |\n",
                                "t");
    ASSERT_TRUE(s.ok()) << s.errors().front();
    const auto a = Synth::render(s);
    EXPECT_NEAR(peakOf(a), 0.5, 1e-6);
    EXPECT_EQ(a, Synth::render(s));
}

TEST(AudioFile, WavAndOggKeepTheClipLength) {
    std::vector<float> tone(12000);
    // A sine of amplitude 0.5 that advances 0.05 radians per sample, about 127 Hz at the rate of
    // 16000 used below.
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * static_cast<float>(std::sin(i * 0.05));
    const auto dir = std::filesystem::temp_directory_path();
    for (const char* ext : {".wav", ".ogg"}) {
        const std::string path = (dir / (std::string("tilepaint_audiofile_test") + ext)).string();
        const std::string err = std::string(ext) == ".wav" ? AudioFile::writeWav(path, tone, 16000)
                                                           : AudioFile::writeOgg(path, tone, 16000, 0.3f);
        ASSERT_EQ(err, "") << ext;
        std::string readErr;
        const ClipInfo info = AudioFile::readInfo(path, readErr);
        const auto back = AudioFile::readSamples(path, readErr);
        // Deleted before the checks, because the ASSERT on the size would leave the test early and
        // the file behind.
        std::filesystem::remove(path);
        EXPECT_EQ(readErr, "") << ext;
        EXPECT_EQ(info.sampleRate, 16000) << ext;
        EXPECT_EQ(info.channels, 1) << ext;
        EXPECT_EQ(info.frames, 12000) << ext;
        // Must be an ASSERT, since the next line indexes into the samples.
        ASSERT_EQ(back.size(), tone.size()) << ext;
        // Vorbis is lossy, so the value is compared with a tolerance. The tone is about -0.36 at
        // this sample, far enough from zero that a silent clip would fail.
        EXPECT_NEAR(back[3000], tone[3000], 0.05) << ext;
    }
}

// Only the message is checked: a file that cannot be read as audio must be named in the error.
TEST(AudioFile, ReportsAFileThatIsNoClip) {
    std::string err;
    AudioFile::readInfo(TILEPAINT_SOURCE_DIR "/assets/README.md", err);
    EXPECT_NE(err.find("README.md"), std::string::npos);
}
