/*
 * Turns float samples into clip files and back. WAV bytes are put together and taken apart by
 * hand, while Ogg goes through libvorbis. The readers choose by the path's ending: ".ogg" goes to
 * vorbisfile and everything else to parseWav, which reports where the sample data lies instead of
 * copying it. Writers return their error text; readers clear the caller's error string first and
 * fill it on failure.
 */
#include "tools/synth/AudioFile.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace synth {

namespace {

constexpr int kOggSerial = 0x7469;  // any fixed number: the files must not change between runs
constexpr std::size_t kOggBlock = 1024;

// Low byte first, as WAV requires, whatever the host's own byte order: 0x1234 is stored as 0x34,
// 0x12.
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Builds the value from the highest byte down. The cast to unsigned char stops bytes from 0x80 up
// being sign-extended into the higher bits. The caller must make sure that four bytes exist at
// this position.
std::uint32_t get32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

std::uint16_t get16(const std::string& s, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) | (static_cast<unsigned char>(s[at + 1]) << 8));
}

// The comparison is case-sensitive, so a path ending in ".OGG" is read as a WAV.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string readAll(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The fmt and data chunks of a RIFF WAVE file; false when it is not a 16-bit PCM WAV.
bool parseWav(const std::string& bytes, ClipInfo& info, std::size_t& dataAt, std::size_t& dataSize) {
    // The length test comes first because compare throws when its start position lies beyond the
    // string's end.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return false;
    bool haveFmt = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = get32(bytes, at + 4);
        // A chunk that claims more bytes than the file holds fails the whole parse. This also
        // keeps the fmt reads below in range: with size at least 16, the last byte read, at + 23,
        // exists.
        if (at + 8 + size > bytes.size()) return false;
        if (bytes.compare(at, 4, "fmt ") == 0 && size >= 16) {
            // Format tag 1 is plain PCM; the second value is the bits per sample.
            if (get16(bytes, at + 8) != 1 || get16(bytes, at + 22) != 16) return false;
            info.channels = get16(bytes, at + 10);
            info.sampleRate = static_cast<int>(get32(bytes, at + 12));
            haveFmt = true;
        } else if (bytes.compare(at, 4, "data") == 0 && haveFmt && info.channels > 0) {
            // A data chunk counts only after fmt, since the frame count needs the channels; an
            // earlier one is skipped like an unknown chunk.
            dataAt = at + 8;
            dataSize = size;
            // A frame is one 16-bit sample per channel: 8 bytes in stereo make 8 / (2 * 2) = 2
            // frames.
            info.frames = static_cast<long long>(size / (2u * static_cast<unsigned>(info.channels)));
            return true;
        }
        // RIFF pads chunks to an even length without counting the pad byte, so a chunk of size 5
        // moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return false;
}

}  // namespace

std::string AudioFile::writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    std::string out;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header gives 36, so 1000 samples
    // give 36 + 2000 = 2036.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, followed by bytes per frame and bits per sample; all three follow from
    // mono 16-bit data.
    put32(out, static_cast<std::uint32_t>(sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    // Clamping keeps loud samples from wrapping round in 16 bits. The ends map to 32767 and
    // -32767, and 0.5 becomes 16384 after rounding.
    for (float s : samples)
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open shows here too, because writing to a failed stream leaves it failed.
    return file ? "" : path + ": write failed";
}

std::string AudioFile::writeOgg(const std::string& path, const std::vector<float>& samples, int sampleRate, float quality) {
    std::ofstream file(path, std::ios::binary);
    if (!file) return path + ": cannot open for writing";
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, sampleRate, quality) != 0) {
        vorbis_info_clear(&vi);
        return path + ": the Vorbis encoder refuses " + std::to_string(sampleRate) + " Hz at quality " + std::to_string(quality);
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, kOggSerial);
    ogg_packet header, comments, codebooks;
    // A decoder needs these three packets, in this order, before any audio. Flushing them
    // afterwards ends their page, so that audio begins on a fresh one.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    auto writePage = [&] {
        file.write(reinterpret_cast<const char*>(page.header), page.header_len);
        file.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    while (ogg_stream_flush(&os, &page) != 0) writePage();

    std::size_t fed = 0;
    bool done = false;
    while (!done) {
        // 2500 samples are fed as 1024, 1024 and 452; the next pass gets 0, which means the end.
        // Empty input gets 0 at once.
        const std::size_t count = std::min(kOggBlock, samples.size() - fed);
        if (count == 0) {
            vorbis_analysis_wrote(&vd, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(count));
            std::memcpy(buffer[0], samples.data() + fed, count * sizeof(float));
            vorbis_analysis_wrote(&vd, static_cast<int>(count));
            fed += count;
        }
        // The encoder holds samples back until it has enough for a block, so this loop may run no
        // times or several times for each feed.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
                ogg_stream_packetin(&os, &packet);
                // pageout gives out a page only once enough data has gathered; the page that
                // carries the end-of-stream mark ends the outer loop.
                while (ogg_stream_pageout(&os, &page) != 0) {
                    writePage();
                    if (ogg_page_eos(&page)) done = true;
                }
            }
        }
        // If the end was signalled but no closing page came out, the rest is flushed and the loop
        // is stopped here, as it would otherwise have no exit.
        if (count == 0 && !done) {
            while (ogg_stream_flush(&os, &page) != 0) writePage();
            done = true;
        }
    }
    // The block and the encoder state go before vorbis_info, because the state keeps a pointer to
    // it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return file ? "" : path + ": write failed";
}

ClipInfo AudioFile::readInfo(const std::string& path, std::string& error) {
    ClipInfo info;
    error.clear();
    if (endsWith(path, ".ogg")) {
        OggVorbis_File vf;
        if (ov_fopen(path.c_str(), &vf) != 0) {
            error = path + ": not an Ogg Vorbis file";
            return {};
        }
        // This pointer belongs to vf, so its values are copied out before ov_clear.
        const vorbis_info* vi = ov_info(&vf, -1);
        info.sampleRate = static_cast<int>(vi->rate);
        info.channels = vi->channels;
        info.frames = ov_pcm_total(&vf, -1);
        ov_clear(&vf);
        return info;
    }
    bool ok = false;
    const std::string bytes = readAll(path, ok);
    std::size_t at = 0, size = 0;
    if (!ok || !parseWav(bytes, info, at, size)) {
        error = path + ": not a 16-bit PCM WAV file";
        // parseWav may have filled part of info before failing, so an empty ClipInfo is returned
        // instead.
        return {};
    }
    return info;
}

std::vector<float> AudioFile::readSamples(const std::string& path, std::string& error) {
    std::vector<float> out;
    error.clear();
    if (endsWith(path, ".ogg")) {
        OggVorbis_File vf;
        if (ov_fopen(path.c_str(), &vf) != 0) {
            error = path + ": not an Ogg Vorbis file";
            return out;
        }
        int section = 0;
        for (;;) {
            float** pcm = nullptr;
            // Each call gives at most 4096 samples in a buffer owned by vf, which is why they are
            // copied at once; 0 marks the end.
            const long got = ov_read_float(&vf, &pcm, 4096, &section);
            if (got <= 0) break;
            out.insert(out.end(), pcm[0], pcm[0] + got);
        }
        ov_clear(&vf);
        return out;
    }
    bool ok = false;
    const std::string bytes = readAll(path, ok);
    ClipInfo info;
    std::size_t at = 0, size = 0;
    if (!ok || !parseWav(bytes, info, at, size) || info.channels != 1) {
        error = path + ": not a mono 16-bit PCM WAV file";
        return out;
    }
    // Undoes writeWav's scaling: bytes 0x01, 0x80 give 0x8001, as signed -32767, hence -1.0. An
    // odd last byte is dropped, so 5 bytes give 2 samples.
    for (std::size_t i = 0; i + 1 < size; i += 2)
        out.push_back(static_cast<float>(static_cast<std::int16_t>(get16(bytes, at + i))) / 32767.0f);
    return out;
}

}  // namespace synth
