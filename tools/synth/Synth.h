// Synth: plays a Score into one mono buffer of float samples. A looping score is
// exactly its bars long and every note's ring-out wraps round to the start, so the
// clip repeats without a seam; any other score keeps its tail and fades at the end.
// The finished mix is scaled so that its loudest sample sits at the score's peak.
#pragma once

#include <vector>

#include "tools/synth/Score.h"

namespace synth {

class Synth {
public:
    static std::vector<float> render(const Score& score);
};

}  // namespace synth
