// tilepaint-synth: makes the package's sound clips from their scores.
//
//   tilepaint-synth package <package-dir>     every src/sounds/<name>.txt into clips/<name>.ogg or .wav
//   tilepaint-synth render <score.txt> <out.wav>   one score, as WAV, to listen to while writing it
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/synth/AudioFile.h"
#include "tools/synth/Score.h"
#include "tools/synth/Synth.h"

namespace fs = std::filesystem;
using namespace synth;

namespace {

constexpr float kOggQuality = 0.0f;  // modest: the loops are soft chip tunes, small files matter more

// Prints the score's errors and reports through `ok` whether it may be rendered; the score is
// returned either way.
Score load(const fs::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    Score score = Score::parse(text.str(), path.string());
    for (const auto& e : score.errors()) std::cerr << e << "\n";
    // A file that could not be opened leaves the stream neither good nor at its end. Its text is
    // then empty, so the parser's complaints about missing bars and tracks are printed too.
    ok = in.good() || in.eof();
    ok = ok && score.ok();
    return score;
}

// One bad score does not stop the others, but makes the exit code 1. Its earlier clip stays,
// because files are touched only after a score has loaded.
int package(const std::string& dir) {
    const fs::path sources = fs::path(dir) / "src" / "sounds";
    std::vector<fs::path> files;
    if (fs::is_directory(sources))
        for (const auto& e : fs::directory_iterator(sources))
            if (e.is_regular_file() && e.path().extension() == ".txt") files.push_back(e.path());
    // Directory order is unspecified; sorting keeps the order of work and output the same between
    // runs.
    std::sort(files.begin(), files.end());
    // A missing or empty sounds directory counts as failure.
    bool allOk = !files.empty();
    fs::create_directories(fs::path(dir) / "clips");
    for (const auto& file : files) {
        bool ok = false;
        const Score score = load(file, ok);
        if (!ok) {
            allOk = false;
            continue;
        }
        const std::vector<float> samples = Synth::render(score);
        const fs::path out = fs::path(dir) / "clips" / (file.stem().string() + "." + score.format());
        // A clip changes format only by its score: never leave the other one behind.
        fs::remove(fs::path(dir) / "clips" / (file.stem().string() + (score.format() == "ogg" ? ".wav" : ".ogg")));
        // The writers return an error text, empty on success.
        const std::string err = score.format() == "ogg" ? AudioFile::writeOgg(out.string(), samples, score.sampleRate(), kOggQuality)
                                                        : AudioFile::writeWav(out.string(), samples, score.sampleRate());
        if (!err.empty()) {
            std::cerr << err << "\n";
            allOk = false;
            continue;
        }
        // Samples divided by rate: 705600 at 22050 is 32 s.
        std::cout << out.string() << ": " << static_cast<double>(samples.size()) / score.sampleRate() << " s\n";
    }
    return allOk ? 0 : 1;
}

// Writes WAV whatever format the score asks for.
int render(const std::string& source, const std::string& out) {
    bool ok = false;
    const Score score = load(source, ok);
    if (!ok) return 1;
    const std::string err = AudioFile::writeWav(out, Synth::render(score), score.sampleRate());
    if (!err.empty()) std::cerr << err << "\n";
    return err.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "package") return package(args[1]);
    if (args.size() == 3 && args[0] == "render") return render(args[1], args[2]);
    std::cerr << "usage: tilepaint-synth package <package-dir>\n       tilepaint-synth render <score.txt> <out.wav>\n";
    // Wrong usage exits with 2, failed work with 1.
    return 2;
}
