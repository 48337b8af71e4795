#include "engine/particles/ParticleRandom.h"

#include <random>

namespace engine {

namespace {

std::minstd_rand& generator() {
    static std::minstd_rand engine(1u);
    return engine;
}

} // namespace

void ParticleRandom::seed(std::uint32_t value) {
    // minstd_rand treats 0 like its default seed; any value is fine.
    generator().seed(value);
}

float ParticleRandom::zeroToOne() {
    std::minstd_rand& g = generator();
    // Not std::uniform_real_distribution: its results differ between standard libraries, and
    // a seed should replay the same effect everywhere.
    auto span = static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
    return static_cast<float>(g() - std::minstd_rand::min()) / span;
}

float ParticleRandom::minusOneToOne() {
    return zeroToOne() * 2.0f - 1.0f;
}

} // namespace engine
