// Byte colours: Color3B for tints, Color4B when alpha matters.
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    // Channels default to 255, so an untouched colour is white and leaves whatever it multiplies
    // unchanged.
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    constexpr bool operator==(const Color3B&) const = default;

    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B YELLOW;
};

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color4B(Color3B c, uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    constexpr bool operator==(const Color4B&) const = default;
};

// The constants are defined down here because a constexpr object needs a complete type, which
// Color3B is not inside its own body. Being inline, they share one definition across all including
// sources.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};

// Multiplies two byte channels as if they were 0..1 values.
constexpr uint8_t multiplyChannel(uint8_t a, uint8_t b) {
    // Adding 127 before dividing rounds to the nearest byte: 128 × 127 = 16256, plus 127 is 16383,
    // and 16383 / 255 gives 64, where plain truncation would give 63.
    return static_cast<uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}

} // namespace engine
