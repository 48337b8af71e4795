/*
 * Streams a 44-byte little-endian header and then 16-bit PCM, front to back without seeking, since
 * the sample count fixes both size fields beforehand.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace sfxsynth {
namespace {
void put16(FILE* f, std::uint16_t v) {
    unsigned char b[2] = {static_cast<unsigned char>(v & 0xff), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}
// Low half first: 0x00010002 is written as 02 00 01 00 whatever the host's byte order.
void put32(FILE* f, std::uint32_t v) {
    put16(f, static_cast<std::uint16_t>(v & 0xffff));
    put16(f, static_cast<std::uint16_t>(v >> 16));
}
} // namespace

bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate, int channels) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The 36 header bytes after this field count too, so three samples give 42.
    put32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1); // PCM
    put16(f, static_cast<std::uint16_t>(channels));
    put32(f, static_cast<std::uint32_t>(sampleRate));
    put32(f, static_cast<std::uint32_t>(sampleRate * channels * 2));
    put16(f, static_cast<std::uint16_t>(channels * 2));
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, dataBytes);
    for (float s : samples) {
        // Clamping first stops loud samples wrapping in the 16-bit cast; -1 becomes -32767, 0.5
        // rounds to 16384.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return std::fclose(f) == 0;
}

} // namespace sfxsynth
