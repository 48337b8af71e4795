// How a frame of fixed size sits in a window of any size: scaled by the largest factor that
// keeps it whole, centred, with bars on the two sides it does not fill. Never stretched: the
// one factor serves both axes. Drawing and the mouse go through the same numbers, so a click
// lands where the button is drawn.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

struct FrameFit {
    // frameW/H: the frame in points. outputW/H: the drawable in pixels. pixelsPerPoint: the
    // window's drawable pixels per window coordinate (1, or 2 on a high-density display).
    static FrameFit compute(int frameW, int frameH, int outputW, int outputH, float pixelsPerPoint = 1.0f);

    // Drawable pixels per frame point.
    float scale = 1.0f;
    // The frame's top-left corner in frame points from the drawable's corner; SDL's viewport
    // is given in those units, so keeping them whole keeps the drawing and the mouse equal.
    int originX = 0;
    int originY = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    float pixelsPerPoint = 1.0f;

    // A position in window coordinates (what mouse events carry) to frame points. Outside
    // the frame (on a bar) the result lies outside 0..frame size.
    Point windowToFrame(Point window) const;
    // The frame's rectangle in drawable pixels.
    Rect frameInOutput() const;
};

} // namespace engine
