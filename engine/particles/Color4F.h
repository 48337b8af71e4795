// Float colours (0..1 per channel) for particles, whose colours drift smoothly over a life
// and would band if stepped in bytes.
#pragma once

#include "engine/base/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

struct Color4F {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr bool operator==(const Color4F&) const = default;

    // Channels outside 0..1 are clamped.
    Color4B toColor4B() const {
        auto byte = [](float v) {
            return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        return Color4B(byte(r), byte(g), byte(b), byte(a));
    }
};

} // namespace engine
