// The particles' random numbers: one small deterministic generator for the whole engine, so
// the same seed replays the same effects (tests seed it; the game never needs to).
#pragma once

#include <cstdint>

namespace engine {

class ParticleRandom {
public:
    static void seed(std::uint32_t value);
    // Uniform in [-1, 1].
    static float minusOneToOne();
    // Uniform in [0, 1].
    static float zeroToOne();
};

} // namespace engine
