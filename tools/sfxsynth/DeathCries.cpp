#include "DeathCries.h"

#include <cmath>

namespace sfxsynth {
namespace {

Buffer done(Buffer b, float peak = 0.8f) {
    fadeEdges(b, 0.001f, 0.02f);
    normalise(b, peak);
    return b;
}

// A voice: a saw through two vowel bands, its pitch sliding by `slide` over the sound.
Buffer voice(float hz, float seconds, float formant, float slide, float wobble, std::uint32_t seed) {
    Buffer b = silence(seconds);
    Oscillator o, v;
    Filter f1, f2;
    f1.set(formant, 0.8f);
    f2.set(formant * 2.3f, 0.7f);
    Noise n(seed);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        const float pitch = hz * (1.0f + slide * t / seconds) * (1.0f + wobble * v.sine(9.0f));
        const float raw = o.saw(pitch) + 0.2f * n.next();
        b[i] = attackRelease(t, 0.02f, seconds * 0.45f, seconds * 0.5f) *
               (f1.bandpass(raw) + 0.5f * f2.bandpass(raw));
    }
    return b;
}

// Filtered noise under an envelope: splashes, dust and cracks.
Buffer hiss(float seconds, std::uint32_t seed, float fromHz, float toHz, float rate, float resonance) {
    Buffer b = silence(seconds);
    Noise n(seed);
    Filter f;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        f.set(fromHz + (toHz - fromHz) * t / seconds, resonance);
        b[i] = decay(t, rate) * f.bandpass(n.next());
    }
    return b;
}

// The bogling: a squeak that cracks upwards, then a wet pop.
Buffer boglingDie() {
    Buffer b = voice(520.0f, 0.35f, 1800.0f, 0.8f, 0.06f, 201);
    mixInto(b, hiss(0.12f, 202, 900.0f, 300.0f, 30.0f, 0.5f), static_cast<size_t>(0.28 * kRate), 0.9f);
    return done(b);
}

// The drowned: a gurgle of bubbles under a sinking groan.
Buffer drownedDie() {
    Buffer b = voice(95.0f, 0.9f, 380.0f, -0.5f, 0.12f, 203);
    for (int k = 0; k < 7; ++k) {
        Buffer bubble = silence(0.07);
        Oscillator o;
        const float hz = 300.0f + 90.0f * static_cast<float>((k * 5) % 7);
        for (size_t i = 0; i < bubble.size(); ++i) {
            const float t = timeOf(i);
            bubble[i] = decay(t, 45.0f) * o.sine(hz * (1.0f + 6.0f * t));
        }
        mixInto(b, bubble, static_cast<size_t>((0.15 + 0.11 * k) * kRate), 0.5f);
    }
    return done(b);
}

// The mummy: a dry rasp and the dust of its wrappings settling.
Buffer mummyDie() {
    Buffer b = voice(75.0f, 0.9f, 700.0f, -0.3f, 0.02f, 205);
    mixInto(b, hiss(0.9f, 206, 3500.0f, 1200.0f, 3.0f, 0.1f), 0, 0.7f);
    return done(b);
}

// The outlaw: a short yelp that falls away, and a spur's jingle as it hits the ground.
Buffer outlawDie() {
    Buffer b = voice(210.0f, 0.45f, 900.0f, -0.55f, 0.04f, 207);
    Buffer jingle = silence(0.35);
    Oscillator a, o;
    for (size_t i = 0; i < jingle.size(); ++i) {
        const float t = timeOf(i);
        jingle[i] = decay(t, 14.0f) * (0.6f * a.sine(3100.0f) + 0.4f * o.sine(4650.0f)) *
                    (0.6f + 0.4f * std::sin(t * 140.0f));
    }
    mixInto(b, jingle, static_cast<size_t>(0.32 * kRate), 0.35f);
    return done(b);
}

// The wraith: a thin wail that rises as it fades, with a breath of cold air.
Buffer wraithDie() {
    Buffer b = silence(0.9);
    Oscillator o, v;
    Filter f;
    f.set(2400.0f, 0.7f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        const float hz = 880.0f * (1.0f + 0.5f * t) * (1.0f + 0.04f * v.sine(6.0f));
        b[i] = attackRelease(t, 0.08f, 0.3f, 0.5f) * f.bandpass(o.triangle(hz) + 0.3f * o.sine(hz * 1.5f));
    }
    mixInto(b, hiss(0.9f, 209, 5000.0f, 2500.0f, 2.5f, 0.2f), 0, 0.4f);
    return done(b);
}

// The ice knight: armour clattering down, plate on plate, under a short grunt.
Buffer knightDie() {
    Buffer b = voice(110.0f, 0.4f, 520.0f, -0.4f, 0.03f, 211);
    for (int k = 0; k < 4; ++k) {
        Buffer clank = silence(0.25);
        Oscillator a, o;
        const float hz = 1200.0f + 260.0f * static_cast<float>(k % 3);
        for (size_t i = 0; i < clank.size(); ++i) {
            const float t = timeOf(i);
            clank[i] = decay(t, 22.0f) * (0.5f * a.square(hz, 0.3f) + 0.5f * o.sine(hz * 2.76f));
        }
        mixInto(b, clank, static_cast<size_t>((0.22 + 0.12 * k) * kRate), 0.45f - 0.07f * k);
    }
    return done(b);
}

// The frost giant: a deep groan and the crack of its ice giving way.
Buffer frostgiantDie() {
    Buffer b = voice(52.0f, 0.95f, 300.0f, -0.45f, 0.05f, 213);
    for (int k = 0; k < 5; ++k)
        mixInto(b, hiss(0.18f, 214u + static_cast<std::uint32_t>(k), 6000.0f, 1500.0f, 25.0f, 0.6f),
                static_cast<size_t>((0.28 + 0.11 * k) * kRate), 0.8f - 0.1f * k);
    return done(b);
}

} // namespace

const std::vector<EffectRecipe>& deathCryRecipes() {
    static const std::vector<EffectRecipe> recipes = {
        {"boglingDie", false, boglingDie},       {"drownedDie", false, drownedDie},
        {"mummyDie", false, mummyDie},           {"outlawDie", false, outlawDie},
        {"wraithDie", false, wraithDie},         {"knightDie", false, knightDie},
        {"frostgiantDie", false, frostgiantDie},
    };
    return recipes;
}

} // namespace sfxsynth
