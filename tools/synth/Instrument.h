// Instrument: the voices the synthesiser plays, each a small recipe of oscillators,
// noise and envelopes. A voice renders one note into its own buffer, including the
// ring-out after the note's length; mixing and looping are the Synth's business.
#pragma once

#include <string>
#include <vector>

namespace synth {

class Instrument {
public:
    static bool known(const std::string& name);
    static const std::vector<std::string>& names();

    // One note: frequency (gliding to freqEnd), held for `seconds`, at `velocity` 0..1.
    // `seed` varies the noise of hits so that repeated drums do not sound stamped.
    static std::vector<float> render(const std::string& name, double freq, double freqEnd, double seconds,
                                     float velocity, int sampleRate, unsigned seed);
};

}  // namespace synth
