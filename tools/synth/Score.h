// Score: the text form of a sound clip, as kept in assets/src/sounds/. A score is a
// few settings, named patterns and tracks; each track is one instrument playing a
// list of notes:
//
//   # a comment (a line that starts with '#')
//   tempo 112           beats per minute
//   beats 4             beats per bar
//   bars 16             the clip's length (every track must fill it exactly)
//   loop                music: the clip repeats, note tails wrap round to the start
//   tail 0.4            effects: seconds of ring-out kept after the last bar
//   format ogg          ogg (music) or wav (short effects)
//   rate 32000          samples per second
//   peak 0.7            the loudest sample of the finished clip, 0..1 of full scale
//   pattern verse       a named run of notes, used by name in tracks or later patterns
//     c5:1 e5:1 g5:2 |
//   track bell 0.6      instrument and its level
//     verse verse r:4 | c5+e5+g5:4 |
//
// Notes are pitch:beats, e.g. "c#5:1/2"; "c4+e4+g4:2" a chord, "c5>g5:1" a glide,
// "x:1" a hit (drums), "r:1" a rest, "@0.5" after the length a softer note. "|" checks
// that a bar ends there. Parsing checks the text only; it produces no sound.
#pragma once

#include <string>
#include <vector>

namespace synth {

struct NoteEvent {
    double startBeat = 0;
    double beats = 0;
    double freq = 0;     // Hz; 0 for a hit
    double freqEnd = 0;  // Hz at the end of a glide; equal to freq otherwise
    float velocity = 1;
};

struct Track {
    std::string instrument;
    float volume = 1;
    std::vector<NoteEvent> notes;
    double lengthBeats = 0;
    int line = 0;
};

class Score {
public:
    static Score parse(const std::string& text, const std::string& origin);

    bool ok() const { return errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }

    double tempo() const { return tempo_; }
    int beatsPerBar() const { return beatsPerBar_; }
    int bars() const { return bars_; }
    bool loops() const { return loop_; }
    double tailSeconds() const { return tail_; }
    const std::string& format() const { return format_; }
    int sampleRate() const { return rate_; }
    double peak() const { return peak_; }
    const std::vector<Track>& tracks() const { return tracks_; }

    double secondsPerBeat() const { return 60.0 / tempo_; }
    double lengthSeconds() const { return bars_ * beatsPerBar_ * secondsPerBeat(); }

    // Frequency of a pitch name such as "a4" (440 Hz), "c#5" or "eb3"; 0 when it is not one.
    static double pitchFrequency(const std::string& name);

private:
    struct Pattern {
        std::string name;
        std::vector<std::string> tokens;
        int line = 0;
    };
    void error(int line, const std::string& message);
    void setting(int line, const std::vector<std::string>& words);
    void expand(const std::vector<std::string>& tokens, int line, Track& track, int depth);
    void addToken(const std::string& token, int line, Track& track);
    const Pattern* pattern(const std::string& name) const;

    std::string origin_;
    std::vector<std::string> errors_;
    double tempo_ = 120;
    int beatsPerBar_ = 4;
    int bars_ = 0;
    bool loop_ = false;
    double tail_ = 0;
    std::string format_ = "wav";
    int rate_ = 22050;
    double peak_ = 0.9;
    std::vector<Pattern> patterns_;
    std::vector<Track> tracks_;
};

}  // namespace synth
