/*
 * Renders each note as a separate voice, adds the voices into a mix of doubles at their start
 * samples, then scales the sum and converts it to floats. The scale needs the loudest sample of
 * the whole mix, so nothing can be output before the last note is in. A score with errors gives an
 * empty buffer.
 */
#include "tools/synth/Synth.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/Instrument.h"

namespace synth {

std::vector<float> Synth::render(const Score& score) {
    if (!score.ok()) return {};
    const int rate = score.sampleRate();
    const double seconds = score.lengthSeconds() + (score.loops() ? 0.0 : score.tailSeconds());
    const std::size_t n = static_cast<std::size_t>(std::llround(seconds * rate));
    std::vector<double> mix(n, 0.0);
    if (n == 0) return {};
    unsigned seed = 1;
    for (const Track& track : score.tracks())
        for (const NoteEvent& note : track.notes) {
            const auto voice = Instrument::render(track.instrument, note.freq, note.freqEnd, note.beats * score.secondsPerBeat(),
                                                  note.velocity, rate, seed++);
            // Rounded from the absolute beat, so rounding errors do not build up from note to
            // note.
            const long long start = std::llround(note.startBeat * score.secondsPerBeat() * rate);
            for (std::size_t i = 0; i < voice.size(); ++i) {
                std::size_t at = static_cast<std::size_t>(start) + i;
                // The modulo also handles a voice longer than the clip, which wraps more than
                // once.
                if (score.loops()) at %= n;
                else if (at >= n) break;
                mix[at] += track.volume * voice[i];
            }
        }
    double loudest = 0;
    for (double s : mix) loudest = std::max(loudest, std::fabs(s));
    // A silent mix keeps scale 0 instead of dividing by zero.
    const double scale = loudest > 0 ? score.peak() / loudest : 0.0;
    std::vector<float> out(n);
    // A hundredth of a second: 220 samples at rate 22050, with factors falling from 219/220 to 0
    // on the last sample.
    const std::size_t fade = score.loops() ? 0 : std::min<std::size_t>(n, static_cast<std::size_t>(0.01 * rate));
    for (std::size_t i = 0; i < n; ++i) {
        double s = mix[i] * scale;
        if (i + fade >= n && fade > 0) s *= static_cast<double>(n - 1 - i) / static_cast<double>(fade);
        out[i] = static_cast<float>(std::clamp(s, -1.0, 1.0));
    }
    return out;
}

}  // namespace synth
