/*
 * Computes one scale and a centring offset for a frame in a drawable, then uses them both to map
 * window positions back to frame points and to give the frame's drawn rectangle.
 */
#include "engine/platform/FrameFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

FrameFit FrameFit::compute(int frameW, int frameH, int outputW, int outputH, float pixelsPerPoint) {
    FrameFit fit;
    fit.frameWidth = frameW;
    fit.frameHeight = frameH;
    fit.pixelsPerPoint = pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f;
    // With an empty frame or drawable, scale stays 1 and the origins 0, so windowToFrame still has
    // a nonzero divisor.
    if (frameW <= 0 || frameH <= 0 || outputW <= 0 || outputH <= 0) return fit;
    fit.scale = std::min(static_cast<float>(outputW) / static_cast<float>(frameW),
                         static_cast<float>(outputH) / static_cast<float>(frameH));
    // A 960x640 frame in 1920x1080 gets scale min(2, 1.6875) = 1.6875, so originX is (1137.78 -
    // 960) / 2, rounded to 89, and originY is 0.
    fit.originX = static_cast<int>(std::lround((static_cast<float>(outputW) / fit.scale - frameW) / 2.0f));
    fit.originY = static_cast<int>(std::lround((static_cast<float>(outputH) / fit.scale - frameH) / 2.0f));
    return fit;
}

Point FrameFit::windowToFrame(Point window) const {
    return {window.x * pixelsPerPoint / scale - static_cast<float>(originX),
            window.y * pixelsPerPoint / scale - static_cast<float>(originY)};
}

Rect FrameFit::frameInOutput() const {
    return {static_cast<float>(originX) * scale, static_cast<float>(originY) * scale,
            static_cast<float>(frameWidth) * scale, static_cast<float>(frameHeight) * scale};
}

} // namespace engine
