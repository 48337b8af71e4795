// sfxsynth: synthesises the game's sound effects and music loops.
//   sfxsynth OUTDIR
// Everything is computed from fixed formulas and a fixed-seed noise source, so a run always
// writes the same bytes.
#include "WavWriter.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <numbers>

namespace {

constexpr int RATE = 44100;
constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

float noteHz(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

// A short wooden tick for buttons: a falling sine with a noise transient.
std::vector<float> click() {
    std::vector<float> out(static_cast<size_t>(RATE * 0.09));
    std::uint32_t noise = 12345;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / RATE;
        float env = std::exp(-t * 60.0f);
        float freq = 1400.0f - 700.0f * t / 0.09f;
        noise = noise * 1664525u + 1013904223u;
        float n = (static_cast<float>(noise >> 8) / 8388608.0f - 1.0f) * std::exp(-t * 400.0f);
        out[i] = 0.6f * env * std::sin(TAU * freq * t) + 0.25f * n;
    }
    return out;
}

// Four bars of a minor-key pulse: bass on each beat, a plucked arpeggio above. The length is
// a whole number of beats and every voice ends at zero, so the loop has no seam.
std::vector<float> loop() {
    const float bpm = 96.0f;
    const float beat = 60.0f / bpm;
    const int beats = 16;
    const size_t length = static_cast<size_t>(std::lround(beat * beats * RATE));
    std::vector<float> out(length, 0.0f);
    const int bass[4] = {-24, -24 - 4, -24 - 7, -24 - 5}; // A, F, D, E
    const int arp[4][4] = {{0, 3, 7, 12}, {-4, 0, 3, 8}, {-7, -4, 0, 5}, {-5, -1, 2, 7}};
    for (size_t i = 0; i < length; ++i) {
        float t = static_cast<float>(i) / RATE;
        int b = static_cast<int>(t / beat);
        int bar = (b / 4) % 4;
        float inBeat = t - static_cast<float>(b) * beat;
        float bassEnv = std::exp(-inBeat * 3.0f) * std::min(1.0f, inBeat * 200.0f);
        float s = 0.35f * bassEnv * std::sin(TAU * noteHz(bass[bar]) * t);
        float eighth = beat / 2.0f;
        int step = static_cast<int>(t / eighth);
        float inStep = t - static_cast<float>(step) * eighth;
        float pluckEnv = std::exp(-inStep * 9.0f) * std::min(1.0f, inStep * 300.0f);
        float f = noteHz(arp[bar][step % 4]);
        s += 0.18f * pluckEnv * (std::sin(TAU * f * t) + 0.3f * std::sin(2.0f * TAU * f * t));
        out[i] = s;
    }
    // Short fades at both ends take any click out of the wrap-around.
    const size_t fade = RATE / 200;
    for (size_t i = 0; i < fade; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(fade);
        out[i] *= g;
        out[length - 1 - i] *= g;
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfxsynth OUTDIR\n");
        return 64;
    }
    std::string dir = std::string(argv[1]) + "/demo";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    bool ok = sfxsynth::writeWav(dir + "/click.wav", click(), RATE, 1) &&
              sfxsynth::writeWav(dir + "/loop.wav", loop(), RATE, 1);
    if (!ok) {
        std::fprintf(stderr, "sfxsynth: cannot write into %s\n", dir.c_str());
        return 1;
    }
    std::printf("sfxsynth: sounds written to %s\n", dir.c_str());
    return 0;
}
