// The synthesiser's building blocks: oscillators, a seeded noise source, envelopes, filters
// and buffer effects. Everything is plain arithmetic on floats, so a recipe always gives the
// same samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sfxsynth {

constexpr int kRate = 44100;
using Buffer = std::vector<float>;

Buffer silence(double seconds);
inline float timeOf(std::size_t sample) {
    return static_cast<float>(sample) / static_cast<float>(kRate);
}

// Semitones from A4 (440 Hz).
float noteHz(float semitonesFromA4);
// "A4", "C#5", "Eb3" → semitones from A4; false for anything else.
bool parseNote(const char* name, float& semitones);

// White noise in -1..1 from a fixed-seed generator: the seed decides the whole sequence.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed) {}
    float next();

private:
    std::uint32_t m_state;
};

// A phase accumulator, so that frequency can change smoothly from sample to sample.
class Oscillator {
public:
    float sine(float hz);
    float saw(float hz);
    float square(float hz, float duty = 0.5f);
    float triangle(float hz);

private:
    float advance(float hz);
    double m_phase = 0.0;
};

// Envelopes, in seconds since the note started.
float decay(float t, float rate);                                      // exp(-t·rate)
float attackDecay(float t, float attack, float rate);                  // linear rise, then decay
float attackRelease(float t, float attack, float hold, float release); // 0 outside the note

// A Chamberlin state-variable filter: low-, band- and high-pass from one state.
class Filter {
public:
    // cutoff in Hz, resonance 0 (none) .. ~0.95
    void set(float cutoff, float resonance);
    float lowpass(float in);
    float bandpass(float in);
    float highpass(float in);

private:
    void step(float in);
    float m_f = 0.1f, m_q = 1.0f;
    float m_low = 0, m_band = 0, m_high = 0;
};

// Adds src into dst from offset on (dst grows when needed).
void mixInto(Buffer& dst, const Buffer& src, std::size_t offset, float gain = 1.0f);
// Adds src into dst with wrap-around: what runs past the end enters again at the start, so a
// loop's ringing tail continues into its own beginning instead of being cut.
void mixCircular(Buffer& dst, const Buffer& src, std::size_t offset, float gain = 1.0f);
// A feedback echo; circular keeps a loop seamless.
void echo(Buffer& b, float delaySeconds, float feedback, float wet, bool circular);
// Scales so the largest absolute sample is `peak` (never divides by zero).
void normalise(Buffer& b, float peak);
// Short linear fades at both ends take any click out of a one-shot sound.
void fadeEdges(Buffer& b, float inSeconds, float outSeconds);
// Soft saturation keeps loud mixes round instead of clipped.
void saturate(Buffer& b, float drive);

} // namespace sfxsynth
