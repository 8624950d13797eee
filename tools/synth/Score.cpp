/*
 * Turns the text of a score into settings and tracks of timed notes, gathering errors with their
 * line numbers instead of stopping at the first. Each line is split into words, which go to the
 * settings, a pattern or the current track, depending on the last header seen. A track's words are
 * held back until the next header or the end of the text, then expanded through the patterns into
 * notes, while a running beat count places each one. That count is finally compared with the
 * clip's length.
 */
#include "tools/synth/Score.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "tools/synth/Instrument.h"

namespace synth {

namespace {

// Slack for beat sums: fractions such as 1/3 are not exact in a double, so three of them need not
// add up to exactly 1.
constexpr double kEpsilon = 1e-6;
// A pattern may name itself, since names are looked up only on expansion; this cap is what ends
// such a recursion.
constexpr int kMaxPatternDepth = 8;

std::vector<std::string> splitWords(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Accepts a plain number or a fraction, each side of the slash being parsed by the same function:
// "3/2" gives 1.5. Trailing characters, a zero denominator, infinity and NaN are refused. `out`
// may be changed even when the result is false.
bool parseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const auto slash = s.find('/');
    if (slash != std::string::npos) {
        const std::string a = s.substr(0, slash), b = s.substr(slash + 1);
        double num = 0, den = 0;
        if (!parseNumber(a, num) || !parseNumber(b, den) || den == 0) return false;
        out = num / den;
        return true;
    }
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

}  // namespace

// Counts semitones from the octave's c, then tunes from a4 = 440 Hz. For "a4" that is 12 * (4 + 1)
// + 9 = 69, exactly 440; "c4" gives 60, about 261.6. A flat may cross the octave: "cb4" is 59, the
// same as "b3". No real pitch yields 0, so callers can use 0 as the failure mark.
double Score::pitchFrequency(const std::string& name) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (name.size() < 2 || name[0] < 'a' || name[0] > 'g') return 0;
    int semitone = kSemitone[name[0] - 'a'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return 0;
    const int midi = 12 * (name[i] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

void Score::error(int line, const std::string& message) {
    errors_.push_back(origin_ + ":" + std::to_string(line) + ": " + message);
}

// The pointer goes into `patterns_` and dies when that vector grows; expansion adds no patterns,
// so it may hold one while recursing.
const Score::Pattern* Score::pattern(const std::string& name) const {
    for (const auto& p : patterns_)
        if (p.name == name) return &p;
    return nullptr;
}

// Each branch tests name, word count and range together, so whatever fails falls through to the
// one error at the end and leaves the earlier value in place. `w` must not be empty.
void Score::setting(int line, const std::vector<std::string>& w) {
    const std::string& key = w[0];
    double v = 0;
    const bool oneNumber = w.size() == 2 && parseNumber(w[1], v);
    if (key == "loop" && w.size() == 1) {
        loop_ = true;
    } else if (key == "format" && w.size() == 2 && (w[1] == "ogg" || w[1] == "wav")) {
        format_ = w[1];
    } else if (key == "tempo" && oneNumber && v >= 20 && v <= 1000) {
        tempo_ = v;
    } else if (key == "beats" && oneNumber && v >= 1 && v <= 16 && v == std::floor(v)) {
        beatsPerBar_ = static_cast<int>(v);
    } else if (key == "bars" && oneNumber && v >= 1 && v <= 512 && v == std::floor(v)) {
        bars_ = static_cast<int>(v);
    } else if (key == "tail" && oneNumber && v >= 0 && v <= 10) {
        tail_ = v;
    } else if (key == "rate" && oneNumber && v >= 8000 && v <= 48000 && v == std::floor(v)) {
        rate_ = static_cast<int>(v);
    } else if (key == "peak" && oneNumber && v > 0 && v <= 1) {
        peak_ = v;
    } else {
        error(line, "bad setting \"" + key + "\" (unknown, or a value out of range)");
    }
}

void Score::addToken(const std::string& token, int line, Track& track) {
    if (token == "|") {
        // A bar line takes no time. With 4 beats to the bar, 3.5 beats give 0.875 bars, which is
        // an error. The position is the track's, so a bar line inside a pattern is checked afresh
        // wherever the pattern is used.
        const double bar = track.lengthBeats / beatsPerBar_;
        if (std::fabs(bar - std::round(bar)) > kEpsilon)
            error(line, "bar line after " + std::to_string(track.lengthBeats) + " beats, inside a bar");
        return;
    }
    const auto colon = token.find(':');
    if (colon == std::string::npos) {
        error(line, "\"" + token + "\" is neither a note (pitch:beats) nor a pattern");
        return;
    }
    std::string length = token.substr(colon + 1);
    float velocity = 1;
    if (const auto at = length.find('@'); at != std::string::npos) {
        double v = 0;
        if (!parseNumber(length.substr(at + 1), v) || v <= 0 || v > 1) error(line, "\"" + token + "\": velocity must be in (0, 1]");
        velocity = static_cast<float>(v);
        length = length.substr(0, at);
    }
    double beats = 0;
    if (!parseNumber(length, beats) || beats <= 0) {
        error(line, "\"" + token + "\": the length must be a positive number of beats");
        return;
    }
    const std::string pitch = token.substr(0, colon);
    const double start = track.lengthBeats;
    // Time moves on before the pitch is examined, so a misspelt pitch still fills its beats and
    // does not set off further errors at later bar lines.
    track.lengthBeats += beats;
    if (pitch == "r") return;
    if (pitch == "x") {
        track.notes.push_back({start, beats, 0, 0, velocity});
        return;
    }
    if (const auto glide = pitch.find('>'); glide != std::string::npos) {
        const double f0 = pitchFrequency(pitch.substr(0, glide)), f1 = pitchFrequency(pitch.substr(glide + 1));
        if (f0 == 0 || f1 == 0) error(line, "\"" + pitch + "\" is not a glide between two pitches");
        else track.notes.push_back({start, beats, f0, f1, velocity});
        return;
    }
    // The notes of a chord share one start and length. The loop also runs when `from` equals the
    // size, so "c4+" ends in an empty name and is refused.
    std::size_t from = 0;
    while (from <= pitch.size()) {
        const auto plus = pitch.find('+', from);
        const std::string one = pitch.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        const double f = pitchFrequency(one);
        if (f == 0) {
            error(line, "\"" + one + "\" is not a pitch (like c4, f#5 or bb3)");
            return;
        }
        track.notes.push_back({start, beats, f, f, velocity});
        if (plus == std::string::npos) break;
        from = plus + 1;
    }
}

void Score::expand(const std::vector<std::string>& tokens, int line, Track& track, int depth) {
    for (const auto& t : tokens) {
        if (const Pattern* p = pattern(t)) {
            // Words on a track line are at depth 0, so a chain of eight nested patterns expands
            // and a ninth is refused.
            if (depth >= kMaxPatternDepth) {
                error(line, "patterns nest too deep at \"" + t + "\"");
                return;
            }
            // Words from a pattern are reported at the pattern's header line, since their own line
            // numbers are not kept.
            expand(p->tokens, p->line, track, depth + 1);
        } else {
            addToken(t, line, track);
        }
    }
}

Score Score::parse(const std::string& text, const std::string& origin) {
    Score s;
    s.origin_ = origin;
    enum class Block { Settings, Pattern, Track } block = Block::Settings;
    std::vector<std::pair<int, std::vector<std::string>>> trackLines;  // tokens of the current track
    Track current;
    // Must run before a new header changes `block` or `current`. Expanding here means a track sees
    // just the patterns defined above it.
    auto finishTrack = [&] {
        if (block != Block::Track) return;
        for (const auto& [line, tokens] : trackLines) s.expand(tokens, line, current, 0);
        s.tracks_.push_back(current);
        trackLines.clear();
    };
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNo;
        const std::vector<std::string> w = splitWords(raw);
        if (w.empty() || w[0][0] == '#') continue;  // '#' opens a comment only at the start: c#5 is a pitch
        if (w[0] == "pattern") {
            finishTrack();
            if (w.size() != 2) s.error(lineNo, "a pattern line is \"pattern <name>\"");
            else if (s.pattern(w[1]) || Score::pitchFrequency(w[1]) != 0 || w[1].find(':') != std::string::npos)
                s.error(lineNo, "pattern name \"" + w[1] + "\" is taken or looks like a note");
            // Added even after a bad header, so that the lines below it have a pattern to go to.
            s.patterns_.push_back({w.size() > 1 ? w[1] : "", {}, lineNo});
            block = Block::Pattern;
            continue;
        }
        if (w[0] == "track") {
            finishTrack();
            double volume = 0;
            if (w.size() != 3 || !Instrument::known(w[1]) || !parseNumber(w[2], volume) || volume <= 0 || volume > 2)
                s.error(lineNo, "a track line is \"track <instrument> <volume 0..2>\" with a known instrument");
            current = Track{w.size() > 1 ? w[1] : "", static_cast<float>(volume), {}, 0, lineNo};
            block = Block::Track;
            continue;
        }
        switch (block) {
        case Block::Settings: s.setting(lineNo, w); break;
        case Block::Pattern: s.patterns_.back().tokens.insert(s.patterns_.back().tokens.end(), w.begin(), w.end()); break;
        case Block::Track: trackLines.push_back({lineNo, w}); break;
        }
    }
    finishTrack();
    // The setting accepts no value below 1, so 0 means it was never given.
    if (s.bars_ == 0) s.error(lineNo, "no \"bars\" setting");
    if (s.tracks_.empty()) s.error(lineNo, "no tracks");
    const double wanted = static_cast<double>(s.bars_) * s.beatsPerBar_;
    for (const auto& t : s.tracks_)
        if (std::fabs(t.lengthBeats - wanted) > kEpsilon)
            s.error(t.line, "the " + t.instrument + " track lasts " + std::to_string(t.lengthBeats) + " beats, the clip " +
                                std::to_string(wanted));
    return s;
}

}  // namespace synth
