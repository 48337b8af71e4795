/*
 * Renders two looping pieces from note names and drum patterns written in the code. Each piece
 * function lays out its bars through melody, drums, arpeggio and padChord, which all end in play;
 * play renders one note on its own and adds it to the song's fixed-length loop buffer. Positions
 * and lengths are in beats until play converts them. Echo, saturation and normalising run once
 * over the finished mix, so every note must be in place before them.
 */
#include "Music.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

namespace sfxsynth {
namespace {

enum class Voice { Lead, Bass, Pad, Pluck, Kick, Snare, Hat };

// The piece being rendered: the loop buffer and the beat length in samples.
struct Song {
    // Sized once for the whole loop and never grown, because its length is where late notes wrap
    // round.
    Buffer mix;
    double beatSamples;
    // Goes up by one per note, so successive noise hits differ while a render stays repeatable.
    // Adding or reordering notes shifts the seeds of those after them.
    std::uint32_t seed = 1;

    Song(float bpm, int beats)
        : mix(static_cast<size_t>(std::lround(60.0 / bpm * beats * kRate)), 0.0f),
          beatSamples(60.0 / bpm * kRate) {}
    // Rounds from the exact beat each time, so rounding errors don't add up over the piece.
    size_t at(double beat) const { return static_cast<size_t>(std::lround(beat * beatSamples)); }
    float seconds(double beats) const { return static_cast<float>(beats * beatSamples / kRate); }
};

// One note of an instrument, with its release tail.
Buffer renderNote(Voice voice, float semitones, float seconds, float velocity, std::uint32_t seed) {
    // The drum voices ignore this pitch and also `seconds`; their length and tuning are fixed
    // below.
    const float hz = noteHz(semitones);
    Buffer b;
    // Oscillators and filter are new for each note, so overlapping notes share no phase or filter
    // state.
    Oscillator o1, o2, o3, lfo;
    Filter f;
    Noise n(seed);
    switch (voice) {
    case Voice::Lead: {
        b = silence(seconds + 0.15f);
        f.set(2600.0f, 0.2f);
        for (size_t i = 0; i < b.size(); ++i) {
            float t = timeOf(i);
            // Vibrato fades in over the first third of a second to 0.4 percent either way: at 440
            // Hz, about 1.8 Hz up and down.
            float vib = 1.0f + 0.004f * std::min(1.0f, t * 3.0f) * lfo.sine(5.0f);
            // Attack and hold together last `seconds`, and the 0.15 s release fills the extra
            // buffer exactly. The second factor gives the note an accent that sinks from 1 towards
            // 0.75.
            float env = attackRelease(t, 0.012f, seconds - 0.012f, 0.15f) * (0.75f + 0.25f * decay(t, 6.0f));
            b[i] = env * f.lowpass(0.6f * o1.square(hz * vib, 0.3f) + 0.4f * o2.triangle(hz * vib));
        }
        break;
    }
    case Voice::Bass: {
        b = silence(seconds + 0.06f);
        for (size_t i = 0; i < b.size(); ++i) {
            float t = timeOf(i);
            // The cutoff falls from 1080 Hz towards 180 Hz, passing about 546 Hz after 0.1 s, so
            // each note starts bright and turns dull.
            f.set(180.0f + 900.0f * decay(t, 9.0f), 0.4f);
            float env = attackRelease(t, 0.005f, seconds - 0.005f, 0.06f);
            b[i] = env * (0.6f * f.lowpass(o1.saw(hz)) + 0.5f * o2.sine(hz));
        }
        break;
    }
    case Voice::Pad: {
        b = silence(seconds + 0.5f);
        f.set(1100.0f, 0.1f);
        for (size_t i = 0; i < b.size(); ++i) {
            float t = timeOf(i);
            // A note shorter than the 0.4 s attack would give a negative hold and make the level
            // jump at the start of the release, hence the floor at zero.
            float env = attackRelease(t, 0.4f, std::max(0.0f, seconds - 0.4f), 0.5f);
            // The two detuned saws beat slowly against each other, about 1.8 times a second at 220
            // Hz. The sum can reach 2.5, which the 0.3 below brings to 0.75.
            float s = o1.saw(hz * 0.996f) + o2.saw(hz * 1.004f) + 0.5f * o3.saw(hz * 2.0f);
            b[i] = env * f.lowpass(s * 0.3f);
        }
        break;
    }
    case Voice::Pluck: {
        b = silence(seconds + 0.3f);
        for (size_t i = 0; i < b.size(); ++i) {
            float t = timeOf(i);
            // Dies away by itself, so the note length only decides where the buffer ends. A
            // quarter-beat note at 96 bpm still has about 4 percent left there, which the closing
            // fade removes.
            b[i] = attackDecay(t, 0.003f, 7.0f) * (o1.triangle(hz) + 0.3f * o2.sine(2.0f * hz));
        }
        break;
    }
    case Voice::Kick: {
        b = silence(0.35);
        for (size_t i = 0; i < b.size(); ++i) {
            float t = timeOf(i);
            // The pitch drops from 140 Hz towards 45 Hz and is already near 80 Hz after a
            // thirtieth of a second.
            float pitch = 45.0f + 95.0f * std::exp(-t * 30.0f);
            b[i] = attackDecay(t, 0.002f, 11.0f) * o1.sine(pitch);
        }
        break;
    }
    case Voice::Snare: {
        b = silence(0.25);
        f.set(2200.0f, 0.3f);
        for (size_t i = 0; i < b.size(); ++i) {
            float t = timeOf(i);
            b[i] = decay(t, 18.0f) * (0.8f * f.bandpass(n.next()) * 2.0f) +
                   0.4f * decay(t, 30.0f) * o1.sine(190.0f);
        }
        break;
    }
    case Voice::Hat: {
        b = silence(0.06);
        f.set(7500.0f, 0.2f);
        for (size_t i = 0; i < b.size(); ++i) b[i] = decay(timeOf(i), 70.0f) * f.highpass(n.next());
        break;
    }
    }
    for (float& s : b) s *= velocity;
    fadeEdges(b, 0.0f, 0.005f); // whatever is left of a tail ends without a step
    return b;
}

// A note may start or ring past the end of the loop; what lies beyond is added at the start.
void play(Song& song, Voice voice, double beat, double lengthBeats, float semitones, float velocity) {
    Buffer note = renderNote(voice, semitones, song.seconds(lengthBeats), velocity, song.seed++);
    mixCircular(song.mix, note, song.at(beat));
}

// A line of notes, one token per step: a note name starts a note, "-" holds the previous one,
// "." is a rest. Bars are separated by "|" only for the reader's eye.
void melody(Song& song, Voice voice, double startBeat, double stepBeats, const char* text, float velocity,
            int transpose = 0) {
    std::istringstream in(text);
    std::string token;
    // Counts note, hold and rest tokens, so it is the current time in steps.
    double step = 0;
    // Step where the sounding note began; negative means none is sounding.
    double noteStart = -1;
    float noteSemis = 0;
    // A note's length is known only when the next token ends it. With half-beat steps, "A4 - C5"
    // plays A4 when C5 is read at step 2, one beat long.
    auto flush = [&](double endStep) {
        if (noteStart >= 0)
            play(song, voice, startBeat + noteStart * stepBeats, (endStep - noteStart) * stepBeats,
                 noteSemis + static_cast<float>(transpose), velocity);
        noteStart = -1;
    };
    while (in >> token) {
        if (token == "|") continue;
        // Only time moves on; after a rest there is no note to hold, so the silence goes on.
        if (token == "-") {
            ++step;
            continue;
        }
        flush(step);
        float semis;
        // A bad name is reported and then takes up its step like a rest, so later notes keep their
        // places.
        if (token != "." && parseNote(token.c_str(), semis)) {
            noteStart = step;
            noteSemis = semis;
        } else if (token != ".") {
            std::fprintf(stderr, "sfxsynth: bad note '%s' in a melody\n", token.c_str());
        }
        ++step;
    }
    // The last note has no token after it to end it.
    flush(step);
}

// A drum pattern for one bar of 16 steps: "x" hit, "o" soft hit, anything else silence.
void drums(Song& song, Voice voice, double barBeat, const char* pattern, float velocity) {
    // Each step is a quarter of a beat, so 16 fill a four-beat bar. A shorter pattern leaves the
    // rest of the bar silent.
    for (int i = 0; i < 16 && pattern[i]; ++i) {
        if (pattern[i] == 'x') play(song, voice, barBeat + i * 0.25, 0.25, 0.0f, velocity);
        if (pattern[i] == 'o') play(song, voice, barBeat + i * 0.25, 0.25, 0.0f, velocity * 0.5f);
    }
}

struct Chord {
    const char* notes[3]; // from low to high, the middle register
    const char* root;     // the bass register
};

// parseNote writes only on success, so a name it rejects gives 0, the pitch of A4.
float semis(const char* name) {
    float s = 0;
    parseNote(name, s);
    return s;
}

// A four-bar arpeggio in sixteenth notes, up and back down the chord.
void arpeggio(Song& song, double barBeat, const Chord& c, float velocity) {
    // Index 3 stands for the lowest note an octave higher. With everything raised another octave
    // below, A3 C4 E4 runs A4 C5 E5 A5 E5 C5 A4 C5.
    const int order[8] = {0, 1, 2, 3, 2, 1, 0, 1};
    for (int i = 0; i < 16; ++i) {
        int k = order[i % 8];
        float s = k == 3 ? semis(c.notes[0]) + 12.0f : semis(c.notes[k]);
        play(song, Voice::Pluck, barBeat + i * 0.25, 0.25, s + 12.0f, velocity);
    }
}

void padChord(Song& song, double barBeat, const Chord& c, float velocity) {
    // Held 3.6 of the bar's 4 beats; with its 0.5 s release the chord overlaps the next one by
    // 0.25 s at 96 bpm.
    for (const char* n : c.notes) play(song, Voice::Pad, barBeat, 3.6, semis(n), velocity);
}

// The title: A minor at 96 beats a minute, twenty bars (50 s). A plain statement of the
// theme, the theme again over the full band, then a quiet arpeggio that leads back in.
Buffer title() {
    Song song(96.0f, 80);
    const Chord prog[4] = {{{"A3", "C4", "E4"}, "A2"},
                           {{"F3", "A3", "C4"}, "F2"},
                           {{"E3", "G3", "C4"}, "C3"},
                           {{"E3", "G#3", "B3"}, "E2"}};
    // Five rounds of the four chords. The band stops at bar 16, beat 64, just where the second
    // theme ends.
    for (int bar = 0; bar < 20; ++bar) {
        const Chord& c = prog[bar % 4];
        double b = bar * 4.0;
        padChord(song, b, c, bar < 16 ? 0.45f : 0.3f);
        float root = semis(c.root);
        if (bar < 16) {
            // bass on the beat with a push into the next bar
            play(song, Voice::Bass, b, 1.5, root, 0.8f);
            play(song, Voice::Bass, b + 1.5, 0.5, root, 0.6f);
            play(song, Voice::Bass, b + 2.0, 1.5, root + 7.0f, 0.7f);
            play(song, Voice::Bass, b + 3.5, 0.5, root + 12.0f, 0.5f);
        } else {
            play(song, Voice::Bass, b, 4.0, root, 0.6f);
            arpeggio(song, b, c, 0.3f);
        }
        if (bar < 8) {
            drums(song, Voice::Kick, b, "x.......x.......", 0.8f);
            drums(song, Voice::Hat, b, "..o...o...o...o.", 0.4f);
        } else if (bar < 16) {
            drums(song, Voice::Kick, b, "x.....x.x.......", 0.9f);
            drums(song, Voice::Snare, b, "....x.......x...", 0.55f);
            drums(song, Voice::Hat, b, "x.o.x.o.x.o.x.oo", 0.4f);
        } else {
            drums(song, Voice::Hat, b, "..o...o...o...o.", 0.3f);
        }
    }
    // Eight bars of eight half-beat steps make 32 beats, which is why themeB starts at beat 32.
    const char* themeA =
        "A4 - C5 - E5 - D5 C5 | F4 - A4 - C5 - - . | E4 - G4 - C5 - B4 A4 | G#4 - - - B4 - - . | "
        "A4 - C5 - E5 - A5 - | G5 F5 E5 - D5 - C5 - | E5 - D5 C5 B4 - G4 - | B4 - G#4 - E4 - - .";
    const char* themeB =
        "E5 - - D5 C5 - B4 A4 | C5 - - - A4 - F4 - | G4 - C5 - E5 - G5 - | F5 - E5 - D5 - B4 - | "
        "C5 - E5 - A5 - G5 E5 | F5 - - - E5 - D5 C5 | D5 - C5 - B4 - C5 D5 | E5 - - - G#4 - - .";
    melody(song, Voice::Lead, 0.0, 0.5, themeA, 0.5f);
    melody(song, Voice::Lead, 32.0, 0.5, themeB, 0.55f);
    // The delay is three quarters of a beat, about 0.47 s. Being circular, it carries echoes of
    // the last bar into the first.
    echo(song.mix, 60.0f / 96.0f * 0.75f, 0.3f, 0.2f, true);
    saturate(song.mix, 1.2f);
    // Comes last because saturation changes the peak.
    normalise(song.mix, 0.6f);
    return song.mix;
}

// The battle: D minor at 120 beats a minute, twenty-four bars (48 s), driving eighths in the
// bass, a busy kit, the theme twice and a bridge of plucked arpeggios.
Buffer ingame() {
    Song song(120.0f, 96);
    // Keeps the noise apart from the title's, whose seeds start at 1 and end far below this.
    song.seed = 5000;
    const Chord prog[4] = {{{"D4", "F4", "A4"}, "D2"},
                           {{"D4", "F4", "Bb4"}, "Bb1"},
                           {{"E4", "G4", "C5"}, "C2"},
                           {{"E4", "A4", "C#5"}, "A1"}};
    for (int bar = 0; bar < 24; ++bar) {
        const Chord& c = prog[bar % 4];
        double b = bar * 4.0;
        // Beats 64 to 80, the gap between the end of themeB and the theme's return.
        bool bridge = bar >= 16 && bar < 20;
        padChord(song, b, c, bridge ? 0.4f : 0.3f);
        float root = semis(c.root) + 12.0f;
        for (int e = 0; e < 8; ++e) {
            float s = root + (e == 3 || e == 7 ? 12.0f : 0.0f);
            // Each note is held 0.225 s of its 0.25 s step, so its release begins before the next
            // one strikes.
            play(song, Voice::Bass, b + e * 0.5, 0.45, s, e % 2 == 0 ? 0.8f : 0.6f);
        }
        if (bridge) {
            arpeggio(song, b, c, 0.35f);
            drums(song, Voice::Kick, b, "x.......x.......", 0.8f);
            drums(song, Voice::Hat, b, "x.x.x.x.x.x.x.x.", 0.3f);
        } else {
            drums(song, Voice::Kick, b, bar % 4 == 3 ? "x.....x.x.x.x..." : "x.....x.x.......", 0.95f);
            drums(song, Voice::Snare, b, bar % 8 == 7 ? "....x.......x.xx" : "....x.......x...", 0.6f);
            drums(song, Voice::Hat, b, "x.o.x.o.x.o.x.o.", 0.45f);
        }
    }
    const char* themeA =
        "D5 - A4 - D5 E5 F5 - | D5 - Bb4 - F4 - - . | E5 - C5 - G4 - E5 F5 | E5 - - - C#5 - A4 - | "
        "D5 - F5 - A5 - G5 F5 | G5 - F5 - D5 - Bb4 - | C5 - E5 - G5 - F5 E5 | E5 - C#5 - A4 - - .";
    const char* themeB =
        "A5 - - G5 F5 - E5 D5 | F5 - - - D5 - Bb4 - | C5 - E5 G5 - - E5 - | C#5 - E5 - A5 - - . | "
        "D5 F5 A5 - G5 F5 E5 D5 | Bb4 - D5 - F5 - D5 - | C5 E5 G5 - F5 E5 D5 C5 | C#5 - - - - - . .";
    melody(song, Voice::Lead, 0.0, 0.5, themeA, 0.5f);
    melody(song, Voice::Lead, 32.0, 0.5, themeB, 0.5f);
    // after the bridge the theme returns an octave down on the pluck, to lead into the top
    melody(song, Voice::Pluck, 80.0, 0.5,
           "D5 - A4 - D5 E5 F5 - | D5 - Bb4 - F4 - - . | E5 - C5 - G4 - E5 F5 | E5 - - - C#5 - A4 -", 0.5f,
           -12);
    // One token per beat here: 16 steps fill the same last 16 beats as the pluck's 32 half-beat
    // steps.
    melody(song, Voice::Lead, 80.0, 1.0, "A4 - - - | Bb4 - - - | C5 - - - | C#5 - E5 -", 0.3f);
    // Three quarters of a beat at 120 bpm, written in seconds, so it must change with the tempo.
    echo(song.mix, 0.375f, 0.25f, 0.15f, true);
    saturate(song.mix, 1.3f);
    normalise(song.mix, 0.6f);
    return song.mix;
}

} // namespace

// Tempo and beat count repeat what title() and ingame() pass to Song, so change both places
// together.
const std::vector<MusicPiece>& musicPieces() {
    static const std::vector<MusicPiece> pieces = {
        {"Ashen_Rampart_Title", 96.0f, 80, title},
        {"Ashen_Rampart_Ingame", 120.0f, 96, ingame},
    };
    return pieces;
}

} // namespace sfxsynth
