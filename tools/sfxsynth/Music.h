// The two music loops: a calm title theme and a driving battle theme. Each is a whole number
// of beats long and wraps its own tail round to its start, so the loop has no seam.
#pragma once

#include "Synth.h"

#include <vector>

namespace sfxsynth {

struct MusicPiece {
    const char* name; // file stem under sound/music/
    float bpm;
    int beats;
    Buffer (*make)();
};

const std::vector<MusicPiece>& musicPieces();

} // namespace sfxsynth
