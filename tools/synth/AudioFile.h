// AudioFile: writes mono clips as 16-bit PCM WAV (short effects) or Ogg Vorbis
// (music, with libvorbisenc), and reads back what a clip holds (rate, channels,
// length) for the checks. Ogg streams use a fixed serial number, so encoding the same
// samples twice gives the same file.
#pragma once

#include <string>
#include <vector>

namespace synth {

struct ClipInfo {
    int sampleRate = 0;
    int channels = 0;
    long long frames = 0;
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

class AudioFile {
public:
    // Each returns "" on success, else a message naming the file.
    static std::string writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate);
    static std::string writeOgg(const std::string& path, const std::vector<float>& samples, int sampleRate, float quality);

    static ClipInfo readInfo(const std::string& path, std::string& error);
    // The decoded samples of a mono WAV or Ogg file, -1..1.
    static std::vector<float> readSamples(const std::string& path, std::string& error);
};

}  // namespace synth
