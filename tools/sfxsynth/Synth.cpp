/*
 * Supplies the parts that sounds are built from: note pitches, sample generators, envelopes, a
 * filter and operations on whole buffers. Oscillators, noise and filters carry state and move on
 * one sample per call, so a loop must call each once per output sample. Envelopes depend on
 * nothing but the time passed in.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace sfxsynth {
namespace {
constexpr double kTau = 2.0 * std::numbers::pi;
}

Buffer silence(double seconds) {
    return Buffer(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f);
}

float noteHz(float semitones) {
    return 440.0f * std::pow(2.0f, semitones / 12.0f);
}

bool parseNote(const char* name, float& semitones) {
    // C to G are negative because octave numbers change at C: C4 lies 9 semitones below A4.
    static const int offsets[7] = {0, 2, -9, -7, -5, -4, -2}; // A B C D E F G from A
    if (!name || name[0] < 'A' || name[0] > 'G') return false;
    int s = offsets[name[0] - 'A'];
    const char* p = name + 1;
    if (*p == '#') {
        ++s;
        ++p;
    } else if (*p == 'b') {
        --s;
        ++p;
    }
    if (*p < '0' || *p > '8' || p[1] != '\0') return false;
    // "Bb1" gives 2 - 1 - 36 = -35. `semitones` is left untouched on every failure.
    semitones = static_cast<float>(s + (*p - '4') * 12);
    return true;
}

float Noise::next() {
    // xorshift32: tiny, fast and the same everywhere
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The top 24 bits fit a float exactly and map to -1 up to just below 1. A zero state would
    // never change.
    return static_cast<float>(m_state >> 8) / 8388608.0f - 1.0f;
}

float Oscillator::advance(float hz) {
    float p = static_cast<float>(m_phase);
    // The phase runs on when hz changes between calls, so glides and vibrato make no clicks.
    m_phase += static_cast<double>(hz) / kRate;
    m_phase -= std::floor(m_phase);
    return p;
}

float Oscillator::sine(float hz) {
    return static_cast<float>(std::sin(kTau * advance(hz)));
}
float Oscillator::saw(float hz) {
    return 2.0f * advance(hz) - 1.0f;
}
float Oscillator::square(float hz, float duty) {
    return advance(hz) < duty ? 1.0f : -1.0f;
}
float Oscillator::triangle(float hz) {
    float p = advance(hz);
    return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
}

float decay(float t, float rate) {
    return t < 0 ? 0.0f : std::exp(-t * rate);
}

float attackDecay(float t, float attack, float rate) {
    if (t < 0) return 0.0f;
    if (t < attack) return t / attack;
    // Decay time counts from the end of the attack, so both parts meet at 1.
    return std::exp(-(t - attack) * rate);
}

float attackRelease(float t, float attack, float hold, float release) {
    if (t < 0) return 0.0f;
    if (t < attack) return t / attack;
    if (t < attack + hold) return 1.0f;
    float r = t - attack - hold;
    return r < release ? 1.0f - r / release : 0.0f;
}

void Filter::set(float cutoff, float resonance) {
    // At a sixth of the sample rate m_f reaches 1; this kind of filter turns unstable as that
    // coefficient grows.
    cutoff = std::clamp(cutoff, 20.0f, kRate / 6.0f);
    m_f = 2.0f * static_cast<float>(std::sin(std::numbers::pi * cutoff / kRate));
    m_q = 1.0f - std::clamp(resonance, 0.0f, 0.95f);
}

// The order matters: the high output uses the new low, and the band then uses the new high.
void Filter::step(float in) {
    m_low += m_f * m_band;
    m_high = in - m_low - m_q * m_band;
    m_band += m_f * m_high;
}

float Filter::lowpass(float in) {
    step(in);
    return m_low;
}
float Filter::bandpass(float in) {
    step(in);
    return m_band;
}
float Filter::highpass(float in) {
    step(in);
    return m_high;
}

void mixInto(Buffer& dst, const Buffer& src, size_t offset, float gain) {
    // Grows the target to fit, so callers wanting a fixed length trim it afterwards.
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void mixCircular(Buffer& dst, const Buffer& src, size_t offset, float gain) {
    if (dst.empty()) return;
    for (size_t i = 0; i < src.size(); ++i) dst[(offset + i) % dst.size()] += src[i] * gain;
}

void echo(Buffer& b, float delaySeconds, float feedback, float wet, bool circular) {
    const size_t n = b.size();
    const size_t d = static_cast<size_t>(delaySeconds * kRate);
    // No delay would make a sample feed on itself, and one as long as the buffer finds nothing to
    // repeat.
    if (d == 0 || d >= n) return;
    // y is the sum of the delayed copies: y[i] = x[i - d] + feedback · y[i - d]. Round a loop,
    // a second pass lets the echoes of its end ring on into its start.
    Buffer y(n, 0.0f);
    int passes = circular ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            if (i >= d)
                y[i] = b[i - d] + feedback * y[i - d];
            else if (circular)
                y[i] = b[i + n - d] + feedback * y[i + n - d];
        }
    }
    // Added only now, because the passes above need the dry signal in b.
    for (size_t i = 0; i < n; ++i) b[i] += wet * y[i];
}

void normalise(Buffer& b, float peak) {
    float top = 0.0f;
    for (float s : b) top = std::max(top, std::fabs(s));
    // Near silence stays as it is, which also avoids dividing by zero.
    if (top <= 1e-9f) return;
    float g = peak / top;
    for (float& s : b) s *= g;
}

void fadeEdges(Buffer& b, float inSeconds, float outSeconds) {
    size_t in = std::min(b.size(), static_cast<size_t>(inSeconds * kRate));
    size_t out = std::min(b.size(), static_cast<size_t>(outSeconds * kRate));
    for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void saturate(Buffer& b, float drive) {
    // Keeps full scale at full scale while lifting quieter samples: at drive 2, 0.5 becomes about
    // 0.79. The drive must not be zero.
    float norm = std::tanh(drive);
    for (float& s : b) s = std::tanh(s * drive) / norm;
}

} // namespace sfxsynth
