#include "Effects.h"

#include "DeathCries.h"

#include <cmath>

namespace sfxsynth {
namespace {

// A struck bell-ish tone: sine plus a soft octave, decaying.
Buffer bell(float semitones, float seconds, float rate) {
    Buffer b = silence(seconds);
    Oscillator a, o;
    float hz = noteHz(semitones);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = timeOf(i);
        float env = attackDecay(t, 0.004f, rate);
        b[i] = env * (0.7f * a.sine(hz) + 0.25f * o.triangle(2.0f * hz));
    }
    return b;
}

// Filtered noise with its own envelope: the base of knocks, splats and explosions.
Buffer noiseBurst(float seconds, std::uint32_t seed, float cutoffStart, float cutoffEnd, float rate,
                  float resonance = 0.2f) {
    Buffer b = silence(seconds);
    Noise n(seed);
    Filter f;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = timeOf(i);
        float k = t / seconds;
        f.set(cutoffStart + (cutoffEnd - cutoffStart) * k, resonance);
        b[i] = decay(t, rate) * f.lowpass(n.next());
    }
    return b;
}

// A sine whose pitch glides exponentially from one frequency to another: thumps and kicks.
Buffer glide(float fromHz, float toHz, float seconds, float rate) {
    Buffer b = silence(seconds);
    Oscillator o;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = timeOf(i);
        float hz = toHz + (fromHz - toHz) * std::exp(-t * 18.0f);
        b[i] = attackDecay(t, 0.002f, rate) * o.sine(hz);
    }
    return b;
}

Buffer finish(Buffer b, float peak = 0.8f) {
    fadeEdges(b, 0.001f, 0.02f);
    normalise(b, peak);
    return b;
}

Buffer finishLoop(Buffer b, float peak = 0.75f) {
    normalise(b, peak);
    return b;
}

// A short wooden tick for buttons: a falling sine with a noise transient.
Buffer click() {
    Buffer b = silence(0.09);
    Oscillator o;
    Noise n(12345);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = timeOf(i);
        float hz = 1400.0f - 7000.0f * t;
        b[i] = 0.6f * decay(t, 60.0f) * o.sine(hz) + 0.25f * decay(t, 400.0f) * n.next();
    }
    return finish(b, 0.75f);
}

// Three hammer knocks on wood, then a bright ding: the tower stands.
Buffer construction() {
    Buffer b = silence(0.8);
    for (int k = 0; k < 3; ++k) {
        size_t at = static_cast<size_t>((0.02 + k * 0.16) * kRate);
        mixInto(b, noiseBurst(0.12f, 77u + static_cast<std::uint32_t>(k), 1800.0f, 600.0f, 45.0f, 0.5f), at,
                0.9f);
        mixInto(b, glide(320.0f, 150.0f, 0.12f, 40.0f), at, 0.6f);
    }
    mixInto(b, bell(3.0f + 12.0f, 0.3f, 9.0f), static_cast<size_t>(0.5 * kRate), 0.5f); // C6
    mixInto(b, bell(10.0f + 12.0f, 0.3f, 9.0f), static_cast<size_t>(0.5 * kRate), 0.3f);
    b.resize(static_cast<size_t>(0.8 * kRate));
    return finish(b);
}

// A rising major arpeggio: something good came back.
Buffer addHeart() {
    Buffer b = silence(0.6);
    const float notes[4] = {3.0f, 7.0f, 10.0f, 15.0f}; // C5 E5 G5 C6
    for (int k = 0; k < 4; ++k)
        mixInto(b, bell(notes[k], 0.3f, 10.0f), static_cast<size_t>(k * 0.07 * kRate));
    b.resize(static_cast<size_t>(0.6 * kRate));
    return finish(b);
}

// A dull thud with a sagging tone: a zombie got through.
Buffer decHeart() {
    Buffer b = silence(0.55);
    mixInto(b, glide(180.0f, 60.0f, 0.4f, 9.0f), 0, 0.9f);
    Oscillator o;
    Filter f;
    f.set(900.0f, 0.3f);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = timeOf(i);
        float hz = noteHz(-9.0f) * std::pow(0.5f, t / 0.5f); // C4 sliding down an octave
        b[i] += 0.5f * attackDecay(t, 0.01f, 5.0f) * f.lowpass(o.saw(hz));
    }
    return finish(b);
}

// Brass chord swelling up, with a drum roll under it: the last wave comes.
Buffer finalWave() {
    Buffer b = silence(0.95);
    const float chord[3] = {-16.0f, -9.0f, -5.0f}; // F3 C4 E4... a bare fifth with a sharp edge
    Oscillator osc[6];
    Filter f;
    Noise n(909);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = timeOf(i);
        float swell = attackRelease(t, 0.35f, 0.4f, 0.2f);
        f.set(400.0f + 2600.0f * swell, 0.35f);
        float s = 0.0f;
        for (int k = 0; k < 3; ++k) {
            float hz = noteHz(chord[k]);
            s += osc[2 * k].saw(hz * 1.003f) + osc[2 * k + 1].saw(hz * 0.997f);
        }
        float roll = std::fmod(t, 0.05f);
        float drum = decay(roll, 80.0f) * n.next() * std::min(1.0f, t * 2.0f);
        b[i] = swell * f.lowpass(s * 0.2f) + 0.25f * drum * swell;
    }
    return finish(b);
}

// A short fanfare, up to the octave and held: the level is won.
Buffer completeGame() {
    Buffer b = silence(0.98);
    const float notes[5] = {-2.0f, 2.0f, 5.0f, 10.0f, 14.0f}; // G4 B4 D5 G5 B5
    const float at[5] = {0.0f, 0.1f, 0.2f, 0.3f, 0.3f};
    for (int k = 0; k < 5; ++k) {
        Buffer note = silence(0.98 - at[k]);
        Oscillator o;
        for (size_t i = 0; i < note.size(); ++i) {
            float t = timeOf(i);
            float len = k >= 3 ? 0.6f : 0.12f;
            note[i] = attackRelease(t, 0.01f, len, 0.08f) * (0.6f * o.square(noteHz(notes[k]), 0.3f));
        }
        Filter f;
        f.set(3000.0f, 0.1f);
        for (float& s : note) s = f.lowpass(s);
        mixInto(b, note, static_cast<size_t>(at[k] * kRate), k == 4 ? 0.5f : 1.0f);
    }
    b.resize(static_cast<size_t>(0.98 * kRate));
    echo(b, 0.11f, 0.3f, 0.3f, false);
    return finish(b);
}

// Three falling minor notes and a low drone: the rampart has fallen.
Buffer gameOver() {
    Buffer b = silence(0.98);
    const float notes[3] = {-5.0f, -9.0f, -13.0f}; // E4 C4 Ab3
    for (int k = 0; k < 3; ++k) {
        Buffer note = silence(0.98 - k * 0.22);
        Oscillator o, v;
        Filter f;
        f.set(1200.0f, 0.2f);
        for (size_t i = 0; i < note.size(); ++i) {
            float t = timeOf(i);
            float vib = 1.0f + 0.006f * v.sine(5.5f);
            float hold = k == 2 ? 0.5f : 0.16f;
            note[i] = attackRelease(t, 0.02f, hold, 0.12f) * f.lowpass(o.saw(noteHz(notes[k]) * vib));
        }
        mixInto(b, note, static_cast<size_t>(k * 0.22 * kRate));
    }
    b.resize(static_cast<size_t>(0.98 * kRate));
    return finish(b);
}

// A whoosh that catches fire: noise swept up, then a roaring crackle.
Buffer napalm() {
    Buffer b = silence(0.9);
    Noise n(4242), crackle(99);
    Filter f;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = timeOf(i);
        f.set(300.0f + 3000.0f * std::min(1.0f, t / 0.25f) * decay(t, 2.0f), 0.4f);
        float roar = f.lowpass(n.next()) * attackRelease(t, 0.2f, 0.4f, 0.3f);
        float c = crackle.next();
        float pop = c > 0.985f ? c : 0.0f;
        b[i] = roar + 0.6f * pop * std::min(1.0f, t * 3.0f);
    }
    mixInto(b, glide(140.0f, 45.0f, 0.5f, 5.0f), static_cast<size_t>(0.15 * kRate), 0.7f);
    b.resize(static_cast<size_t>(0.9 * kRate));
    return finish(b);
}

// Whistles and bursts of crackle, over and over: the firework item's loop (2 s).
Buffer firework() {
    Buffer b = silence(2.0);
    Noise n(2024);
    const float starts[4] = {0.0f, 0.55f, 1.05f, 1.5f};
    const float pitches[4] = {1800.0f, 2300.0f, 2000.0f, 2600.0f};
    for (int k = 0; k < 4; ++k) {
        Buffer shot = silence(1.0);
        Oscillator whistle;
        Noise sparks(static_cast<std::uint32_t>(300 + k));
        Filter f;
        f.set(5000.0f, 0.1f);
        for (size_t i = 0; i < shot.size(); ++i) {
            float t = timeOf(i);
            float rise = t < 0.3f ? attackRelease(t, 0.05f, 0.2f, 0.05f) : 0.0f;
            float hz = pitches[k] * (0.7f + t);
            float bang = t >= 0.3f ? decay(t - 0.3f, 6.0f) : 0.0f;
            float s = sparks.next();
            float crack = std::fabs(s) > 0.9f ? s : 0.0f;
            shot[i] = 0.25f * rise * whistle.sine(hz) + bang * (0.5f * f.lowpass(n.next()) + 0.6f * crack);
        }
        mixCircular(b, shot, static_cast<size_t>(starts[k] * kRate));
    }
    return finishLoop(b);
}

// A bowstring twang with a little whoosh.
Buffer arrowLaunch() {
    Buffer b = silence(0.3);
    // Karplus-Strong: a noise burst recirculated through a delay line sounds like a string
    const size_t period = static_cast<size_t>(kRate / 196.0f);
    Noise n(31);
    Buffer line(period);
    // a softened burst: raw white noise would overshoot once the encoder cuts its highs
    float previous = 0.0f;
    for (float& s : line) s = previous = 0.5f * (previous + 0.6f * n.next());
    for (size_t i = 0; i < b.size(); ++i) {
        size_t j = i % period;
        float next = line[(j + 1) % period];
        b[i] = line[j];
        line[j] = 0.996f * 0.5f * (line[j] + next);
    }
    mixInto(b, noiseBurst(0.2f, 32, 2500.0f, 6000.0f, 20.0f), 0, 0.25f);
    return finish(b);
}

Buffer arrowHit() {
    Buffer b = noiseBurst(0.15f, 41, 2500.0f, 800.0f, 40.0f, 0.6f);
    mixInto(b, glide(400.0f, 180.0f, 0.15f, 35.0f), 0, 0.8f);
    return finish(b);
}

// A gloopy blob leaving the tube: a sine that wobbles upwards.
Buffer slowLaunch() {
    Buffer b = silence(0.3);
    Oscillator o, w;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = timeOf(i);
        float hz = 220.0f + 500.0f * t + 60.0f * w.sine(18.0f);
        b[i] = attackDecay(t, 0.01f, 10.0f) * o.sine(hz);
    }
    return finish(b);
}

Buffer slowHit() {
    Buffer b = noiseBurst(0.3f, 51, 900.0f, 250.0f, 14.0f, 0.7f);
    mixInto(b, glide(160.0f, 70.0f, 0.3f, 12.0f), 0, 0.7f);
    return finish(b);
}

// The mortar's thump.
Buffer bombLaunch() {
    Buffer b = glide(150.0f, 55.0f, 0.4f, 10.0f);
    mixInto(b, noiseBurst(0.25f, 61, 1500.0f, 300.0f, 18.0f), 0, 0.5f);
    return finish(b);
}

// An explosion: a deep thump under a long rumble of darkening noise.
Buffer bombHit() {
    Buffer b = noiseBurst(0.9f, 71, 3000.0f, 150.0f, 4.5f, 0.1f);
    mixInto(b, glide(110.0f, 35.0f, 0.9f, 4.0f), 0, 1.2f);
    saturate(b, 2.0f);
    return finish(b);
}

// Six rounds of the machine tower at 12.5 per second; loops as long as it fires.
Buffer machineGun() {
    Buffer b = silence(0.48);
    for (int k = 0; k < 6; ++k) {
        Buffer shot = noiseBurst(0.07f, 81u + static_cast<std::uint32_t>(k), 4000.0f, 900.0f, 55.0f, 0.3f);
        mixInto(shot, glide(300.0f, 90.0f, 0.07f, 50.0f), 0, 0.8f);
        mixCircular(b, shot, static_cast<size_t>(k * 0.08 * kRate));
    }
    return finishLoop(b);
}

// A bullet glancing off: a short bright ping.
Buffer machineHit() {
    Buffer b = silence(0.15);
    Oscillator o;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = timeOf(i);
        b[i] = decay(t, 30.0f) * o.sine(2600.0f - 4000.0f * t);
    }
    mixInto(b, noiseBurst(0.03f, 91, 6000.0f, 3000.0f, 100.0f), 0, 0.4f);
    return finish(b, 0.7f);
}

// A groan: a buzzing voice through a vowel-like band-pass, sinking as it dies.
Buffer groan(float startHz, float seconds, float formant, std::uint32_t seed) {
    Buffer b = silence(seconds);
    Oscillator o, v;
    Filter f1, f2;
    f1.set(formant, 0.8f);
    f2.set(formant * 2.4f, 0.7f);
    Noise n(seed);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = timeOf(i);
        float hz = startHz * (1.0f - 0.45f * t / seconds) * (1.0f + 0.03f * v.sine(7.0f));
        float voice = o.saw(hz) + 0.15f * n.next();
        float env = attackRelease(t, 0.05f, seconds * 0.5f, seconds * 0.45f);
        b[i] = env * (f1.bandpass(voice) + 0.5f * f2.bandpass(voice));
    }
    return finish(b);
}

Buffer zombieDie() {
    return groan(120.0f, 0.8f, 600.0f, 101);
}
Buffer bigzombieDie() {
    return groan(70.0f, 0.95f, 420.0f, 102);
}

// The bat zombie's screech: high, thin and falling.
Buffer batzombieDie() {
    Buffer b = silence(0.6);
    Oscillator o, v;
    Filter f;
    f.set(3500.0f, 0.6f);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = timeOf(i);
        float hz = 1900.0f * (1.0f - 0.6f * t) * (1.0f + 0.05f * v.sine(23.0f));
        b[i] = attackRelease(t, 0.02f, 0.3f, 0.25f) * f.bandpass(o.saw(hz));
    }
    return finish(b);
}

} // namespace

const std::vector<EffectRecipe>& effectRecipes() {
    static const std::vector<EffectRecipe> recipes = {
        {"click", false, click},
        {"construction", false, construction},
        {"addHeart", false, addHeart},
        {"decHeart", false, decHeart},
        {"finalWave", false, finalWave},
        {"completeGame", false, completeGame},
        {"gameOver", false, gameOver},
        {"napalm", false, napalm},
        {"firework", true, firework},
        {"arrowLaunch", false, arrowLaunch},
        {"arrowHit", false, arrowHit},
        {"slowLaunch", false, slowLaunch},
        {"slowHit", false, slowHit},
        {"bombLaunch", false, bombLaunch},
        {"bombHit", false, bombHit},
        {"machineGun", true, machineGun},
        {"machineHit", false, machineHit},
        {"zombieDie", false, zombieDie},
        {"bigzombieDie", false, bigzombieDie},
        {"batzombieDie", false, batzombieDie},
    };
    static const std::vector<EffectRecipe> all = [] {
        std::vector<EffectRecipe> list = recipes;
        list.insert(list.end(), deathCryRecipes().begin(), deathCryRecipes().end());
        return list;
    }();
    return all;
}

} // namespace sfxsynth
