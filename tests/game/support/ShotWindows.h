// The windows the screenshot tests draw their pictures at: the design, the two phones the game
// is measured on, a wide phone of 720 rows and the double tablet, from 4:3 to 20:9.
#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace testing_support {

const std::vector<engine::Size>& shotWindows();
// "2400x1080": a test's name and a picture's prefix.
std::string windowName(engine::Size window);
// The first two windows are also played without pictures; the others only to be drawn.
bool drawnOnly(engine::Size window);

} // namespace testing_support
