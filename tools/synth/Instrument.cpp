#include "tools/synth/Instrument.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// A small deterministic noise source, so that the same score always gives the same clip.
class Noise {
public:
    explicit Noise(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>((state_ >> 8) & 0xFFFF) / 32768.0f - 1.0f;
    }

private:
    unsigned state_;
};

// Shared by the voices: time of sample i, the frequency at that time for a glide,
// and a short fade so that no voice starts or stops with a click.
struct Voice {
    double freq, freqEnd, seconds;
    float velocity;
    int rate;
    double t(int i) const { return static_cast<double>(i) / rate; }
    double freqAt(int i) const {
        if (freq == freqEnd || seconds <= 0) return freq;
        const double k = std::min(t(i) / seconds, 1.0);
        return freq * std::pow(freqEnd / freq, k);
    }
    int samples(double tail) const { return static_cast<int>((seconds + tail) * rate) + 1; }
};

double fadeEdges(int i, int n, int rate) {
    const double in = std::min(1.0, i / (0.004 * rate));
    const double out = std::min(1.0, (n - 1 - i) / (0.02 * rate));
    return std::max(0.0, std::min(in, out));
}

// Note held for its length, then released over `release` seconds.
double heldEnvelope(const Voice& v, int i, double attack, double release) {
    const double t = v.t(i);
    const double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    if (t <= v.seconds) return a;
    return a * std::max(0.0, 1.0 - (t - v.seconds) / release);
}

std::vector<float> struck(const Voice& v, double tail, double decay, const std::function<double(double, double)>& wave) {
    const int n = v.samples(tail);
    std::vector<float> out(static_cast<std::size_t>(n));
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = v.t(i);
        phase += kTwoPi * v.freqAt(i) / v.rate;
        // Struck notes ring on, but are damped quickly once the next beat would begin.
        const double damp = t > v.seconds + 0.35 ? std::exp(-(t - v.seconds - 0.35) / 0.12) : 1.0;
        out[static_cast<std::size_t>(i)] =
            static_cast<float>(v.velocity * wave(phase, t) * std::exp(-t / decay) * damp * fadeEdges(i, n, v.rate));
    }
    return out;
}

std::vector<float> bell(const Voice& v) {
    return struck(v, 1.2, 0.55, [](double p, double t) { return std::sin(p + 1.8 * std::exp(-t / 0.25) * std::sin(2 * p)); });
}

std::vector<float> chime(const Voice& v) {
    return struck(v, 1.6, 0.8, [](double p, double t) {
        return 0.8 * std::sin(p + 1.2 * std::exp(-t / 0.4) * std::sin(3.5 * p)) + 0.2 * std::sin(2 * p);
    });
}

std::vector<float> musicbox(const Voice& v) {
    return struck(v, 1.0, 0.4, [](double p, double) { return 0.85 * std::sin(p) + 0.15 * std::sin(4 * p); });
}

std::vector<float> marimba(const Voice& v) {
    return struck(v, 0.7, 0.22, [](double p, double t) { return std::sin(p) + 0.25 * std::exp(-t / 0.05) * std::sin(4 * p); });
}

// A very short struck tone for clicks and ticks.
std::vector<float> blip(const Voice& v) {
    return struck(v, 0.25, 0.05, [](double p, double t) { return std::sin(p) + 0.3 * std::exp(-t / 0.015) * std::sin(2 * p); });
}

// Plucked string: a noise burst circulating in a delay line one period long.
std::vector<float> pluck(const Voice& v, unsigned seed) {
    const int n = v.samples(0.6);
    const int period = std::max(2, static_cast<int>(std::lround(v.rate / v.freq)));
    std::vector<float> line(static_cast<std::size_t>(period));
    Noise noise(seed);
    for (auto& s : line) s = noise.next();
    std::vector<float> out(static_cast<std::size_t>(n));
    float previous = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i % period);
        const float held = v.t(i) > v.seconds ? 0.985f : 0.996f;
        const float s = held * 0.5f * (line[k] + previous);
        previous = line[k];
        line[k] = s;
        out[static_cast<std::size_t>(i)] = static_cast<float>(v.velocity * 0.8 * s * fadeEdges(i, n, v.rate));
    }
    return out;
}

double triangle(double phase) {
    const double x = std::fmod(phase / kTwoPi, 1.0);
    return 4.0 * std::fabs(x - 0.5) - 1.0;
}

std::vector<float> pad(const Voice& v) {
    const int n = v.samples(0.6);
    std::vector<float> out(static_cast<std::size_t>(n));
    double p1 = 0, p2 = 0, p3 = 0, low = 0;
    for (int i = 0; i < n; ++i) {
        const double f = v.freqAt(i);
        p1 += kTwoPi * f / v.rate;
        p2 += kTwoPi * f * 1.004 / v.rate;
        p3 += kTwoPi * f * 0.996 / v.rate;
        const double raw = (triangle(p1) + triangle(p2) + triangle(p3)) / 3.0;
        low += 0.25 * (raw - low);  // soften the edges of the triangles
        out[static_cast<std::size_t>(i)] =
            static_cast<float>(v.velocity * low * heldEnvelope(v, i, 0.25, 0.6) * fadeEdges(i, n, v.rate));
    }
    return out;
}

// One oscillator running over n samples: `wave` gives a sample from the phase and the
// sample index, `bend` (when given) scales the frequency at each sample. Every sample
// gets the voice's velocity and the click-free edges.
std::vector<float> tonal(const Voice& v, int n, const std::function<double(double, int)>& wave,
                         const std::function<double(int)>& bend = nullptr) {
    std::vector<float> out(static_cast<std::size_t>(n));
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        phase += kTwoPi * v.freqAt(i) * (bend ? bend(i) : 1.0) / v.rate;
        out[static_cast<std::size_t>(i)] = static_cast<float>(v.velocity * wave(phase, i) * fadeEdges(i, n, v.rate));
    }
    return out;
}

// White noise tilted towards the highs by a first difference: the body of snares and hats.
class BrightNoise {
public:
    explicit BrightNoise(unsigned seed) : noise_(seed) {}
    float next() {
        const float white = noise_.next();
        const float bright = white - previous_;
        previous_ = white;
        return bright;
    }

private:
    Noise noise_;
    float previous_ = 0;
};

std::vector<float> bass(const Voice& v) {
    return tonal(v, v.samples(0.08), [&v](double p, int i) {
        const double body = 0.6 + 0.4 * std::exp(-v.t(i) / 0.2);
        return (0.8 * triangle(p) + 0.3 * std::sin(2 * p)) * body * heldEnvelope(v, i, 0.005, 0.08);
    });
}

// A soft square wave from its first odd harmonics, with a gentle vibrato.
std::vector<float> lead(const Voice& v) {
    return tonal(
        v, v.samples(0.06),
        [&v](double p, int i) {
            const double s = std::sin(p) + std::sin(3 * p) / 3.0 * 0.6 + std::sin(5 * p) / 5.0 * 0.4;
            return 0.7 * s * heldEnvelope(v, i, 0.01, 0.06);
        },
        [&v](int i) { return v.t(i) > 0.15 ? 1.0 + 0.003 * std::sin(kTwoPi * 5.0 * v.t(i)) : 1.0; });
}

std::vector<float> kick(const Voice& v) {
    const Voice low{45.0, 45.0, v.seconds, v.velocity, v.rate};
    // The pitch falls from 150 Hz to 45 Hz in the first few hundredths of a second.
    return tonal(low, static_cast<int>(0.35 * v.rate), [&v](double p, int i) { return std::sin(p) * std::exp(-v.t(i) / 0.13); },
                 [&v](int i) { return (45.0 + 105.0 * std::exp(-v.t(i) / 0.04)) / 45.0; });
}

std::vector<float> snare(const Voice& v, unsigned seed) {
    BrightNoise noise(seed);
    return tonal(v, static_cast<int>(0.25 * v.rate), [&](double, int i) {
        const double t = v.t(i);
        return 0.55 * noise.next() * std::exp(-t / 0.07) + 0.4 * std::sin(kTwoPi * 190 * t) * std::exp(-t / 0.05);
    });
}

std::vector<float> hat(const Voice& v, unsigned seed) {
    BrightNoise noise(seed);
    return tonal(v, static_cast<int>(0.09 * v.rate), [&](double, int i) { return 0.35 * noise.next() * std::exp(-v.t(i) / 0.022); });
}

// A pure tone that glides, shaped by a smooth window over the note: for swishes and blips.
std::vector<float> sweep(const Voice& v) {
    return tonal(v, v.samples(0.0), [&v](double p, int i) {
        const double window = std::sin(3.141592653589793 * std::min(1.0, v.t(i) / std::max(v.seconds, 1e-3)));
        return std::sin(p) * window * window;
    });
}

// Noise through a low-pass whose corner follows the note's pitch (and glide): a breathy whoosh.
std::vector<float> whoosh(const Voice& v, unsigned seed) {
    const int n = v.samples(0.0);
    std::vector<float> out(static_cast<std::size_t>(n));
    Noise noise(seed);
    double low = 0, lower = 0;
    for (int i = 0; i < n; ++i) {
        const double k = 1.0 - std::exp(-kTwoPi * v.freqAt(i) / v.rate);
        low += k * (noise.next() - low);
        lower += k * (low - lower);
        const double window = std::sin(3.141592653589793 * std::min(1.0, v.t(i) / std::max(v.seconds, 1e-3)));
        out[static_cast<std::size_t>(i)] = static_cast<float>(v.velocity * 1.6 * lower * window);
    }
    return out;
}

using Recipe = std::function<std::vector<float>(const Voice&, unsigned)>;

const std::map<std::string, Recipe>& recipes() {
    static const std::map<std::string, Recipe> table = {
        {"bell", [](const Voice& v, unsigned) { return bell(v); }},
        {"chime", [](const Voice& v, unsigned) { return chime(v); }},
        {"musicbox", [](const Voice& v, unsigned) { return musicbox(v); }},
        {"marimba", [](const Voice& v, unsigned) { return marimba(v); }},
        {"pluck", [](const Voice& v, unsigned seed) { return pluck(v, seed); }},
        {"pad", [](const Voice& v, unsigned) { return pad(v); }},
        {"bass", [](const Voice& v, unsigned) { return bass(v); }},
        {"blip", [](const Voice& v, unsigned) { return blip(v); }},
        {"lead", [](const Voice& v, unsigned) { return lead(v); }},
        {"kick", [](const Voice& v, unsigned) { return kick(v); }},
        {"snare", [](const Voice& v, unsigned seed) { return snare(v, seed); }},
        {"hat", [](const Voice& v, unsigned seed) { return hat(v, seed); }},
        {"sweep", [](const Voice& v, unsigned) { return sweep(v); }},
        {"whoosh", [](const Voice& v, unsigned seed) { return whoosh(v, seed); }},
    };
    return table;
}

}  // namespace

bool Instrument::known(const std::string& name) { return recipes().count(name) != 0; }

const std::vector<std::string>& Instrument::names() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> out;
        for (const auto& [name, recipe] : recipes()) out.push_back(name);
        return out;
    }();
    return list;
}

std::vector<float> Instrument::render(const std::string& name, double freq, double freqEnd, double seconds, float velocity,
                                      int sampleRate, unsigned seed) {
    const auto it = recipes().find(name);
    if (it == recipes().end() || sampleRate <= 0) return {};
    const double f = freq > 0 ? freq : 440.0;  // hits carry no pitch
    const Voice v{f, freqEnd > 0 ? freqEnd : f, std::max(0.0, seconds), velocity, sampleRate};
    return it->second(v, seed);
}

}  // namespace synth
