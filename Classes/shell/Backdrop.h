// A screen's full-window picture, drawn at the same scale both ways: of the shapes it comes in,
// the one nearest the window's, cut to the window's shape about its middle. Stretched, the moon
// would be an egg on every phone.
#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

struct BackdropPicture {
    std::string name;
    engine::Size size; // as drawn, in design points
};

// A backdrop in the three shapes artgen draws them in: the design's 960 × 640, 1136 × 640 (16:9)
// and 1440 × 640 (9:4, for the longest phones).
std::vector<BackdropPicture> backdropShapes(const std::string& name, const std::string& wideName,
                                            const std::string& extraWideName);
// Of the pictures, the one that loses the least of itself to cover `area`.
const BackdropPicture& nearestBackdrop(const std::vector<BackdropPicture>& pictures, engine::Size area);
// The middle part of a picture of `picture` that, scaled alike both ways, covers `area` exactly.
engine::Rect coverCrop(engine::Size picture, engine::Size area);
// The nearest picture cut and scaled to cover `area`, centred on its own origin.
engine::Sprite* createBackdrop(const std::vector<BackdropPicture>& pictures, engine::Size area);
// What a screen's backdrop covers: the window, or the design area a tablet shows it in.
engine::Size backdropArea();
