// Reading a rendered frame back in tests: pixels by window position (origin top-left) and
// colour comparisons that allow for the rounding of the software blender.
#pragma once

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Color4B& c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace engine

namespace testing_support {

struct FramePixels {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;

    // Empty (width 0) when the renderer does not rasterise.
    static FramePixels read(engine::Renderer& renderer) {
        FramePixels frame;
        if (!renderer.readPixels(frame.rgba, frame.width, frame.height)) frame = {};
        return frame;
    }
    engine::Color4B at(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

// Straight-alpha "source over" of an opaque destination, as the back end should blend.
inline engine::Color4B blendOver(engine::Color4B src, engine::Color4B dst) {
    auto mix = [&](int s, int d) {
        return static_cast<std::uint8_t>((s * src.a + d * (255 - src.a) + 127) / 255);
    };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), 255};
}

inline ::testing::AssertionResult colorNear(engine::Color4B got, engine::Color4B want, int tolerance = 3) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b) || off(got.a, want.a)) {
        return ::testing::AssertionFailure() << "got " << got << ", want " << want;
    }
    return ::testing::AssertionSuccess();
}

} // namespace testing_support
